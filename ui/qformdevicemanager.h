// The device library page: every registered camera as an icon cell in a grid or as a row of a
// list, and the panel with the view buttons and Add, Delete and Set.
//
// GUI thread only. The page reaches cameras only through the registry; the cells and rows
// follow their camera objects themselves. A grid build keeps its cells in their places, each showing
// and following the camera now there, and deletes those left over at once; a list build keeps the
// rows of unchanged cameras and deletes the others at once. No cell or row follows a camera it no
// longer shows.
#pragma once

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>
#include <QWidget>

#include "ckcamerainfoobj.h"

class AddDeviceDialog;
class QFormDeviceSetTableWidgetCellItem;
class QFormDeviceSetTreeItem;
class QTreeWidgetItem;

namespace Ui {
class QFormDeviceManager;
}

class QFormDeviceManager : public QWidget {
    Q_OBJECT
public:
    explicit QFormDeviceManager(QWidget* parent = nullptr);
    ~QFormDeviceManager() override;

    // Re-reads the registry's cameras (a rename shows at once) and rebuilds the grid, and the
    // list when it is on show; the main window calls it each time it shows the page.
    void UpdateTheTableWidget();

    // ---- state the main window and the tests read ----
    QString CurrentDID() const { return m_strCurrentDID; }
    QList<CKCameraInfoObj> Cameras() const { return m_listCameras; }
    QList<QFormDeviceSetTableWidgetCellItem*> Cells() const;
    QList<QFormDeviceSetTreeItem*> Rows() const;
    AddDeviceDialog* AddDialog() const { return m_pAddDeviceDialog; }
    Ui::QFormDeviceManager* form() const { return ui; }

signals:
    void signal_hasChooseDevice(QString sDID);
    void signal_gotoCameraManagerLocalRecordLibraryPage(QString sDID);
    void signal_deleteoneCameraFromDBChanged(QString sDID);
    void signal_dbCamerasChanged();
    void signal_succeedDeleteCamera();
    void signal_succeedAddOneCamera();
    void signal_goToCamearSettingPage(int selectRow);
    void signal_goToCamearSettingPage(CKCameraInfoObj cameraInfo);
    void signal_tableWidgetCellClicked(int row, int column);
    void signal_tableWidgetCellDoubleClicked(int row, int column);

public slots:
    void slot_SucceedAddOneDevice();
    void slot_btnAddClicked();
    void slot_btnDeleteClicked();
    void slot_btnSetClicked();
    void slot_btnShowIConsClicked();
    void slot_btnShowListClicked();
    void slot_btnSynchronizedClicked();
    void slot_tableviewRowClicked(QModelIndex index);
    void slot_tableviewRowDoubleClicked(QModelIndex index);
    void slot_tableWidgetCellClicked(int row, int column);
    void slot_tableWidgetCellDoubleClicked(int row, int column);
    void slot_TableWidgetCellMouseClicked(bool bChecked, QString sDID);
    void slot_TableWidgetCellMouseDoubleClicked(bool bChecked, QString sDID);
    void slot_ListTreeItemClicked(QTreeWidgetItem* item, int column);
    void slot_ListTreeItemDoubleClicked(QTreeWidgetItem* item, int column);
    void slot_DeviceTreeListLocalPhotoClicked(QString sDID);
    void slot_DeviceTreeListLocalPhotoDoubleClicked(QString sDID);
    void slot_DeviceTreeListLocalVideoClicked(QString sDID);
    void slot_DeviceTreeListLocalVideoDoubleClicked(QString sDID);
    void slot_hideTheMsgTip();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    // A layout change can resize the grid without resizing the page: then the grid is built
    // again when its shape no longer fits its width.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadAllDataFromDB();
    void InitTheTableWidget();
    void InitTheTreeWidget();
    void ClearTheTableWidget();
    void ConnectAllSlots();
    void SetTheStyleSheet();
    void ClearAllResource();

    void CheckTheAllIconTableSelectedCamera();
    void CheckTheAllListTableSelectedCamera();
    void DeleteAllSelectedCameras();
    void DeleteTheTableWidgetAllSelectItems();
    void DeleteTheTreeWidgetAllSelectItems();
    void DeleteTheCheckedCameras(bool grid);
    void DealTheSetButtonClickedForIconTablePage();
    void DealTheSetButtonClickedForListTablePage();
    void ShowDeleteFailures(const QStringList& dids);

    Ui::QFormDeviceManager* ui = nullptr;
    AddDeviceDialog* m_pAddDeviceDialog = nullptr;
    QStandardItemModel m_modelTable;
    int m_nTableRow = 0;
    QList<CKCameraInfoObj> m_listCameras;
    QList<CKCameraInfoObj> m_listCheckedCells;
    QList<CKCameraInfoObj> m_listCheckedRows;
    QString m_strCurrentDID;
    // The grid's cells in camera order, and the list's rows in list order.
    QList<QPointer<QFormDeviceSetTableWidgetCellItem>> m_listCells;
    QList<QPointer<QFormDeviceSetTreeItem>> m_listRows;
};
