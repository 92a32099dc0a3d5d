// The local record library: one camera's snapshots and recordings on disk, as an icon grid or a
// list, narrowed to one day, marked and deleted; a recording is announced for the local player.
#ifndef QKLOCALRECORDLIBRARYWIDGET_H
#define QKLOCALRECORDLIBRARYWIDGET_H

#include <QFileInfo>
#include <QList>
#include <QWidget>

namespace Ui {
class QKLocalRecordLibraryWidget;
}

class QKLocalRecordLibraryWidget : public QWidget {
    Q_OBJECT

public:
    explicit QKLocalRecordLibraryWidget(QWidget* parent = nullptr);
    ~QKLocalRecordLibraryWidget() override;

    void SetTheDID(const QString& DID);
    void UpdateTheTableWidget();
    void UpdateTheTreeWidgetList();
    void LoadAllDataFromDB();
    void FindTheAllFilesByDay(const QString& day);
    void InitTheTableWidget();
    void InitTheTreeWidget();
    void ShowTheIconMode();
    void ShowTheListMode();
    bool SelectAllFiles(bool bSelected);
    void SelectAllTableCellItems(bool bSelected);
    void SelectAllTreeItems(bool bSelected);
    int CheckTheAllIconTableSelectedFiles();
    int CheckTheAllListTreeSelectedFiles();
    void DeleteTheTableWidgetAllSelectItems();
    void DeleteTheTreeWidgetAllSelectItems();
    void DeleteAllSelectedFiles();
    void OpenTheFileDialog(const QString& dir);
    void initData();
    void initUI() {}
    void ConnectAllSlots() {}
    void SetTheStyleSheet() {}
    void ClearAllResource() {}
    void refreshTheUI() {}

    // The camera's folder (record folder and DID); empty when the DID cannot name a folder.
    QString CameraFolder() const;
    const QList<QFileInfo>& ShownFiles() const { return m_shownFiles; }

signals:
    void signal_PlayButtonClicked(const QFileInfo& fileInfo);
    void signal_tableWidgetCellClicked(int row, int column);
    void signal_tableWidgetCellDoubleClicked(int row, int column);
    void signal_hasChooseDevice(const QString& sDID);
    void signal_cellDoubleClicked(const QFileInfo& fileInfo);

public slots:
    void slot_LocalRecordLibraryControlBtnQueryClicked(const QString& sDID, const QString& sYearMonthDay);
    void slot_LocalRecordLibraryControlSelectedShowModeChanged(const QString& sDID, int nIndex);
    void slot_LocalRecordLibraryControlCheckboxChecked(const QString& sDID, bool bChecked);
    void slot_LocalRecordLibraryControlBtnDeleteClicked(const QString& sDID);
    void slot_LocalRecordLibraryControlBtnFindFilesClicked(const QString& sDID);

    void slot_TheItemPlayButtonClicked(const QFileInfo& fileInfo);
    void slot_TheCellPlayButtonClicked(const QFileInfo& fileInfo);
    void slot_TableWidgetCellMouseDoubleClicked(bool bChecked, const QFileInfo& fileInfo);
    void slot_TreeItemMouseDoubleClicked(bool bChecked, const QFileInfo& fileInfo);
    void slot_TableWidgetCellMouseClicked(bool, const QFileInfo&) {}
    void slot_TreeItemMouseClicked(bool, const QFileInfo&) {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Removes the marked files after the user agreed, then lists the folder again.
    bool ConfirmAndRemove(const QList<QFileInfo>& marked);

    Ui::QKLocalRecordLibraryWidget* ui;
    QString m_strDID;
    QList<QFileInfo> m_folderFiles;
    QList<QFileInfo> m_shownFiles;
    QList<QFileInfo> m_tableMarkedFiles;
    QList<QFileInfo> m_treeMarkedFiles;
};

#endif  // QKLOCALRECORDLIBRARYWIDGET_H
