// One tile of the local record library's icon grid: the file's picture (or the default picture of a
// recording), a check box, a play button for a recording, the file name and size.
#ifndef QKLOCALRECORDLIBRARYTABLECELL_H
#define QKLOCALRECORDLIBRARYTABLECELL_H

#include <QFileInfo>
#include <QImage>
#include <QWidget>

namespace Ui {
class QKLocalRecordLibraryTableCell;
}

class QKLocalRecordLibraryTableCell : public QWidget {
    Q_OBJECT

public:
    QKLocalRecordLibraryTableCell(QFileInfo info, int row, int column, QWidget* parent = nullptr);
    ~QKLocalRecordLibraryTableCell() override;

    void InitData();
    void InitUI();
    void InitTheButtonStyle();
    void SetTheStyleSheet();
    void ClearAllResource() {}
    void refreshTheUI() {}

    void SetName(const QString& name);
    void SetBgImage(const QImage& image);
    void SetMiddleImage(const QPixmap&) {}
    void SetChecked(bool checked);
    // Reads the check box (checked or partly checked) and keeps the answer as the mark.
    bool IsChecked();

    // 1 picture, 2 recording.
    int FileKind() const { return m_nFileType; }
    const QFileInfo& FileInfo() const { return m_fileInfo; }

signals:
    void signal_checkboxChecked(bool bChecked, int nRow, int nCol);
    void signal_PlayButtonClicked(const QFileInfo& fileInfo);
    void signal_mouseClicked(bool bChecked, const QFileInfo& fileInfo);
    void signal_mouseDoubleClicked(bool bChecked, const QFileInfo& fileInfo);
    void signal_cellDoubleClicked(const QFileInfo& fileInfo);

public slots:
    void slot_btnCheckboxChecked(bool bChecked);
    void slot_btnStartRecordPlayClicked();
    void slot_cellClicked();
    void slot_tableWidgetCellClicked(int, int) {}
    void slot_tableWidgetCellDoubleClicked(int, int) {}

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
    QImage m_thumbnail;
    int m_nRow;
    int m_nColumn;
    bool m_bChecked = false;
    Ui::QKLocalRecordLibraryTableCell* ui;
    QString m_strAbsoluteFilePath;
    QString m_strFileName;
    qint64 m_nFileSize = 0;
    int m_nFileType = 2;
    QFileInfo m_fileInfo;
};

#endif  // QKLOCALRECORDLIBRARYTABLECELL_H
