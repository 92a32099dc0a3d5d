// The add-camera dialog: registers one camera typed in or picked from the LAN search panel on
// its right-hand side.
//
// Threads: everything runs on the GUI thread except the search callback, which the LAN search
// library calls on its receive threads, one call at a time. The callback appends a copy of the
// answer to m_listSearchResp under m_mutexSearchResp and hands only the row index to the GUI
// thread through a queued signal. The lock is held for the list operation only, never while
// calling the search library (its stop joins the threads that may wait for the lock) or emitting.
#pragma once

#include "searchsdk.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>
#include <mutex>

namespace Ui {
class AddDeviceDialog;
}

class AddDeviceDialog : public QDialog {
    Q_OBJECT

public:
    explicit AddDeviceDialog(QWidget* parent);
    ~AddDeviceDialog() override;

    // Save's refusal for a DID that cannot name the camera's folder (see IsDIDSavable).
    static const int kSaveRefusedDIDPath = -6;
    static const int kSaveRefusedTooLong = -7;
    // Save's refusal for a name with a control character or a line break (camsettings::StoredNameAllowed).
    static const int kSaveRefusedNameControl = -8;
    // A DID may be stored when it can be one path component: no '/', '\', control character,
    // and neither "." nor "..". Empty DIDs are refused earlier with their own box.
    static bool IsDIDSavable(const QString& did);
    // Series text of a search kind ("P2P" for 9).
    static QString GetSeriesStringBy(int kind);

    // Takes one answer of the search library; the search thread calls it.
    void OnReceiveSearchOneDevice(const SCH_SEARCH_RESP* record);

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;

signals:
    void signal_SucceedAddOneDevice();
    void singal_ReceiveOneDeviceToUpdateTableViewIndex(int index);

private slots:
    int slot_btnSaveClicked();
    int slot_btnSaveAndQuitClicked();
    void slot_btnCancelClicked();
    void slot_btnLANSearchClicked();
    void slot_btnShowRightWidgetClicked();
    void slot_btnSearchAgainClicked();
    void slot_tableviewRowClicked(QModelIndex index);
    void slot_ReceiveOneDeviceToUpdateTableViewIndex(int index);

private:
    void initUI();
    void InitTheLineEdit();
    void initTheTableWidget();
    void FitTheColumns();
    void FitTheColumnsSoon();
    void FitTheSize();
    void ShowThePanel();
    void SetHeaderTexts();
    void SetPlaceholders();
    void refreshTheUI();
    void ConnectAllSlots();
    void CleanAllTheUI();
    void StartSearch();
    void InsertOneDataToTableViewAtIndex(int index);
    void ShowTheSelectedItemDetailContent(int row);
    void ShowTips(const QString& text);

    static constexpr int kFormWidth = 400;
    static constexpr int kLeftWidth = 358;

    QStandardItemModel m_modelDevices;
    QList<SCH_SEARCH_RESP> m_listSearchResp;
    std::mutex m_mutexSearchResp;  // a standard mutex: the thread checker sees it
    bool m_bFitPending = false;    // a fit of the columns is queued (GUI thread)
    Ui::AddDeviceDialog* ui = nullptr;
};
