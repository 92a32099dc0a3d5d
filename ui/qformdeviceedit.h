// Device edit page of the camera settings: the stored name and login of one camera.
#pragma once

#include <QString>
#include <QWidget>

#include "jqp2p_api.h"

namespace Ui {
class QFormDeviceEdit;
}

// Keeps three logins apart: the loaded one that Save compares with, the entered one from the
// fields, and the accounts the camera reports.
class QFormDeviceEdit : public QWidget {
    Q_OBJECT

public:
    explicit QFormDeviceEdit(QWidget* parent = nullptr);
    ~QFormDeviceEdit() override;

    int SetTheDID(const QString& sDID);

    // The camera's accounts as last reported (not shown).
    QString adminUser() const { return m_strAdminUser; }
    QString visitorUser() const { return m_strVisitorUser; }
    // Set at the start of each Save, before the checks, so it can hold a text that was then
    // refused; empty until the first Save or account change.
    QString enteredUser() const { return m_strEnteredUser; }
    QString enteredPassword() const { return m_strEnteredPassword; }

signals:
    // Emitted after the registry accepted the values; a refused save leaves the page open.
    void signal_CloseTheDeviceSettingTapPage();

public slots:
    void slot_btnSaveClicked();
    void slot_GetUserInfo(QString sDID, const MSG_GET_USER_INFO_RESP* pResp);
    void slot_DidTheUserInfoPageSetUserInfoSucceed(QString sDID, QString sUser, QString sPassword);

protected:
    void changeEvent(QEvent* e) override;

private:
    static QString Limit(int bytes);
    void FillTheForm();

    Ui::QFormDeviceEdit* ui = nullptr;
    QString m_strDID;
    QString m_strDeviceName;
    QString m_strLoadedName;
    QString m_strLoadedUser;
    QString m_strLoadedPassword;
    QString m_strEnteredUser;
    QString m_strEnteredPassword;
    QString m_strAdminUser;
    QString m_strAdminPassword;
    QString m_strVisitorUser;
    QString m_strVisitorPassword;
};
