// One line of the local record library's list: check box, the picture's thumbnail or the play
// button of a recording, file name and size.
#ifndef QKLOCALRECORDLIBRARYTREEITEM_H
#define QKLOCALRECORDLIBRARYTREEITEM_H

#include <QFileInfo>
#include <QWidget>

namespace Ui {
class QKLocalRecordLibraryTreeItem;
}

// The tree takes ownership through setItemWidget(), so a pointer to a row must not be kept across
// a rebuild of the list.
class QKLocalRecordLibraryTreeItem : public QWidget {
    Q_OBJECT

public:
    // The library passes the position of the file in its shown list as row, counted from 0.
    QKLocalRecordLibraryTreeItem(const QFileInfo& info, int row, QWidget* parent = nullptr);
    ~QKLocalRecordLibraryTreeItem() override;

    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void SetTheStyleSheet();
    void ClearAllResource() {}
    void refreshTheUI() {}

    void SetFileName(const QString&) {}
    void SetFileInfo(const QFileInfo&) {}
    void SetIConImage(const QImage&) {}
    void SetChecked(bool checked);
    // Reads the check box (checked or partly checked); the mark is left alone.
    bool IsChecked() const;

    int FileKind() const { return m_nFileType; }
    // The reference is only good while the row lives; the library copies the QFileInfo into its
    // list of marked files before it deletes and rebuilds.
    const QFileInfo& FileInfo() const { return m_fileInfo; }

signals:
    void signal_checkboxChecked(bool bChecked, int nRow);
    // The library passes this on without looking at the file's suffix.
    void signal_PlayButtonClicked(const QFileInfo& fileInfo);
    void signal_mouseClicked(bool bChecked, const QFileInfo& fileInfo);
    // The library answers this one by playing, but only for an mp4 file; a double click on a
    // picture ends there.
    void signal_mouseDoubleClicked(bool bChecked, const QFileInfo& fileInfo);
    void signal_cellDoubleClicked(const QFileInfo& fileInfo);

public slots:
    void slot_btnCheckboxChecked(bool bChecked);
    void slot_btnStartRecordPlayClicked();
    void slot_cellClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Position at the time the list was built; a day query or a deletion builds new rows with new
    // numbers.
    int m_nRow;
    bool m_bChecked = false;
    QString m_strAbsoluteFilePath;
    QString m_strFileName;
    double m_dFileSize = 0.0;
    int m_nFileType = 2;
    QFileInfo m_fileInfo;
    Ui::QKLocalRecordLibraryTreeItem* ui;
};

#endif  // QKLOCALRECORDLIBRARYTREEITEM_H
