// Wi-Fi page of the camera settings: the camera's scan of networks, its current network, and a
// new SSID and key written back to it.
//
// Threads: everything runs on the GUI thread; the camera's answers arrive through blocking
// queued connections (the link's thread waits while the slot copies the record). The list lock
// guards the scanned networks while a scan answer replaces them; it is the page's only lock.
#pragma once

#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>
#include <QWidget>

#include <mutex>

#include "brq_wifiinfo.h"
#include "jqp2p_api.h"

class BRQComTipDialog;

namespace Ui {
class QFormWifiSet;
}

class QFormWifiSet : public QWidget {
    Q_OBJECT

public:
    explicit QFormWifiSet(QWidget* parent = nullptr);
    ~QFormWifiSet() override;

    int SetTheDID(const QString& DID);
    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void ClearAllResource();
    void refreshTheUI();
    QString GetTheWifiEncryptType(int nType);
    QString GetTheWifiEncryptMode(int nMode);
    void SendRefreshUINotifiy();

    QStandardItemModel* tableModel() { return &m_model; }
    QString currentSSID() const { return m_strCurrentSSID; }
    bool hasCurrentWifi() const { return m_bHaveCurrentWifi; }

signals:
    void signal_refreshTheTableView();
    void signal_ReceivedOneWifiObjWhenScanWifi(const JQP2P_RESULT_WIFI_INFO* pResp, int nIndex, bool bEnd);
    void signal_SetWifiFinishedReturnResult(int nResult);

public slots:
    void ShowTheAutoHideMsgTip(QString sText);
    void HideTheAutoHideMsgTip();
    void slot_GetDeviceCurrentWifiParams(QString sDID, const MSG_GET_CURRENT_WIFI_RESP* pResp);
    void slot_SetDeviceCurrentWifiFinished(QString sDID, int nResult);
    void slot_GetOneWifiObjWhenScanWifi(QString sDID, const JQP2P_RESULT_WIFI_INFO* pResp, int nIndex, bool bEnd);
    void slot_GetAllScanWifi(QString sDID, const MSG_GET_WIFI_LIST_RESP* pResp);
    void slot_tableViewRowClicked(QModelIndex index);
    void slot_tableViewRowDoubleClicked(QModelIndex index);
    void RefreshTheTableView();
    void slot_ReceivedOneWifiObjWhenScanWifi(const JQP2P_RESULT_WIFI_INFO* pResp, int nIndex, bool bEnd);
    void slot_btnSearchClicked();
    void slot_btnSaveClicked();
    void slot_btnCheckboxChecked(bool bChecked);
    void slot_refreshTheUI();
    void slot_SetWifiFinishedReturnResult(int nResult);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void SetHeaders();

    Ui::QFormWifiSet* ui = nullptr;
    QString m_strDID;
    QStandardItemModel m_model;
    QList<BRQ_WifiInfo> m_listWifi;
    std::mutex m_lockList;
    QString m_strCurrentSSID;
    MSG_GET_CURRENT_WIFI_RESP m_stCurrentWifi{};
    // Save sends the camera's own record only: nothing until this camera's answer arrived.
    bool m_bHaveCurrentWifi = false;
    BRQComTipDialog* m_pAutoHideMsgTip = nullptr;
};
