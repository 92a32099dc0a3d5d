// Camera settings host: the device edit, device information, user accounts and Wi-Fi pages of
// one camera in a scroll column, with the buttons that scroll to each page and ask for its data.
#pragma once

#include <QString>
#include <QWidget>

class QFormAlarmSet;
class QFormDeviceEdit;
class QFormDeviceInfo;
class QFormTimeSet;
class QFormUserSet;
class QFormWifiSet;

namespace Ui {
class QFormDeviceSetting;
}

class QFormDeviceSetting : public QWidget {
    Q_OBJECT

public:
    explicit QFormDeviceSetting(QWidget* parent = nullptr);
    ~QFormDeviceSetting() override;

    int SetTheDID(const QString& sDID);
    int LoadAllDataFromDevice();
    int GetCameraSDCardInfo();

    // This host shows no SD-card recording page and no maintenance page.
    void InitTheSDCardRecordWidget() {}
    void InitTheDeviceMaintainWidget() {}
    void DeInitTheSDCardRecordWidget() {}
    void DeInitTheDeviceMaintainWidget() {}

    // Steps for a host that shows the date and time page and the alarm page: the running host
    // calls none of them and keeps their buttons hidden. A created page is bound by the caller.
    void InitTheTimeSettWidget();
    void InitTheAlarmSetWidget();
    void DeInitTheTimeSettWidget();
    void DeInitTheAlarmSetWidget();
    int GetCameraDatetimeInfo();
    int GetCameraAlarmInfo();
    int GetCameraFTPInfo();
    int GetCameraEmailInfo();

    QString did() const { return m_strDID; }
    QFormDeviceEdit* editPage() const { return m_pDeviceEdit; }
    QFormDeviceInfo* infoPage() const { return m_pDeviceInfo; }
    QFormUserSet* userPage() const { return m_pUserSet; }
    QFormWifiSet* wifiPage() const { return m_pWifiSet; }
    QFormTimeSet* timePage() const { return m_pTimeSet; }
    QFormAlarmSet* alarmPage() const { return m_pAlarmSet; }

signals:
    void signal_CloseTheDeviceSettingTapPage();
    void signal_DidTheUserInfoPageSetUserInfoSucceed(QString sDID, QString sUser, QString sPassword);

public slots:
    void slot_buttonEditDeviceClicked();
    void slot_buttonDeviceInfoClicked();
    void slot_buttonUserSetClicked();
    void slot_buttonTimeSetClicked();
    void slot_buttonAlarmSetClicked();
    void slot_buttonWifiSetClicked();
    void slot_DeviceMaintainClicked() {}
    void MakeVerScrollBarGoTo(int y);
    void slot_CloseTheDeviceSettingTapPage();

private slots:
    void slot_DidTheUserInfoPageSetUserInfoSucceed(QString sDID, QString sUser, QString sPassword);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int ScrollTo(int pageIndex);
    void AddSubPage(QWidget* page);

    Ui::QFormDeviceSetting* ui = nullptr;
    QString m_strDID;
    QFormDeviceEdit* m_pDeviceEdit = nullptr;
    QFormDeviceInfo* m_pDeviceInfo = nullptr;
    QFormUserSet* m_pUserSet = nullptr;
    QFormWifiSet* m_pWifiSet = nullptr;
    QFormTimeSet* m_pTimeSet = nullptr;
    QFormAlarmSet* m_pAlarmSet = nullptr;
};
