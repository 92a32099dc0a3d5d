// User accounts page of the camera settings: the camera's administrator and visitor accounts.
#pragma once

#include <QString>
#include <QWidget>

#include "jqp2p_api.h"

class BRQComTipDialog;

namespace Ui {
class QFormUserSet;
}

// The m_str account texts hold what the camera last reported or accepted; the edits may differ
// from them until a save succeeds.
class QFormUserSet : public QWidget {
    Q_OBJECT

public:
    explicit QFormUserSet(QWidget* parent = nullptr);
    ~QFormUserSet() override;

    // Returns -1 and changes nothing for an empty DID, otherwise 1, even if no camera with that
    // DID is found.
    int SetTheDID(const QString& sDID);
    void refreshTheUI();

    QString adminUser() const { return m_strAdminUser; }
    QString adminPassword() const { return m_strAdminPassword; }
    QString visitorUser() const { return m_strVisitorUser; }
    QString visitorPassword() const { return m_strVisitorPassword; }

signals:
    void signal_GetUserInfoSucceed();
    void signal_SetUserInfoCallbackReturn(int nResult);
    void signal_CloseTheDeviceSettingTapPage();
    // Sent after the new login has been stored on this computer, and with the administrator pair,
    // not the visitor's.
    void signal_SetUserInfoSucceed(QString sDID, QString sUser, QString sPassword);

public slots:
    void ShowTheAutoHideMsgTip(QString sText);
    void HideTheAutoHideMsgTip();
    void slot_btnSaveClicked();
    void slot_GetUserInfo(QString sDID, const MSG_GET_USER_INFO_RESP* pResp);
    void slot_SetUserInfoFinished(QString sDID, int nResult);
    void slot_GetUserInfoSucceed();
    void slot_SetUserInfoCallbackReturn(int nResult);

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Ui::QFormUserSet* ui = nullptr;
    QString m_strDID;
    QString m_strAdminUser;
    QString m_strAdminPassword;
    QString m_strVisitorUser;
    QString m_strVisitorPassword;
    // Created at the first tip and reused by later ones. HideTheAutoHideMsgTip deletes it, and the
    // next tip makes a new one.
    BRQComTipDialog* m_pAutoHideMsgTip = nullptr;
    // The texts of the save whose answer is awaited; current only when the camera takes them.
    bool m_bPending = false;
    QString m_pendingAdminUser;
    QString m_pendingAdminPassword;
    QString m_pendingVisitorUser;
    QString m_pendingVisitorPassword;
};
