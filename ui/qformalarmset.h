// Alarm page of the camera settings: what the camera watches (motion, sound, its alarm input)
// and what it does on an alarm, and below it the hidden panel with the camera's FTP and e-mail
// settings. Each of the three answer records is kept whole and sent back with only the page's
// own fields changed.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "jqp2p_api.h"

namespace Ui {
// Declared here without its definition, so including this header does not pull in the generated ui
// header; a pointer member needs no more.
class QFormAlarmSet;
}

// Handles three separate sets of settings: alarm, FTP and e-mail. Each has its own answer slot,
// save slot, result signal, raw record and arrival flag, so a change to one kind often needs its
// counterpart in the other two.
class QFormAlarmSet : public QWidget {
    Q_OBJECT

public:
    explicit QFormAlarmSet(QWidget* parent = nullptr);
    // Deleting ui takes the complete Ui::QFormAlarmSet, so the body belongs in a source file that
    // includes the generated header.
    ~QFormAlarmSet() override;

    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void ClearAllResource();
    int SetTheDID(const QString& sDID);
    void refreshTheUI();

    // A caller must include the generated ui header to reach the widgets, as the type is only
    // declared here.
    Ui::QFormAlarmSet* form() const { return ui; }
    QString did() const { return m_strDID; }
    bool hasAlarmInfo() const { return m_bHaveAlarmInfo; }
    bool hasFTPInfo() const { return m_bHaveFTPInfo; }
    bool hasEmailInfo() const { return m_bHaveEmailInfo; }

signals:
    // The success signals carry neither the camera id nor the values, so a receiver has to ask the
    // page, for instance through did().
    void signal_SucceedGetAlarmInfo();
    void signal_SucceedGetEmailInfo();
    void signal_SucceedGetFTPInfo();
    void signal_SetAlarmInfoFinished(int nResult);
    void signal_SetEmailInfoFinished(int nResult);
    void signal_SetFTPInfoFinished(int nResult);

public slots:
    // A queued connection copies the pointer and not the record behind it, so the sender must keep
    // the record alive until the slot has run.
    void slot_GetAlarmInfo(QString sDID, const MSG_GET_ALARM_INFO_RESP* pResp);
    void slot_GetFTPInfo(QString sDID, const MSG_GET_FTP_INFO_RESP* pResp);
    void slot_GetEmailInfo(QString sDID, const MSG_GET_EMAIL_INFO_RESP* pResp);
    // Takes the camera id along with the result, unlike slot_SetTheAlarmInfoFinished(int), whose
    // single parameter fits signal_SetAlarmInfoFinished. The near-identical names are easy to mix
    // up in a connect().
    void slot_SetAlarmInfoFinished(QString sDID, int nResult);
    void slot_SetEmailInfoFinished(QString sDID, int nResult);
    void slot_SetFTPInfoFinished(QString sDID, int nResult);
    // The int reaches a direct caller; when a signal starts the slot, Qt drops it.
    int slot_SaveTheCurrentAlarmInfo();
    int slot_SaveTheCurrentFTPInfo();
    int slot_SaveTheCurrentEmailInfo();
    void slot_SetTheAlarmInfoFinished(int nResult);
    void slot_SetTheFTPInfoFinished(int nResult);
    void slot_SetTheEmailInfoFinished(int nResult);
    void slot_ShowTheFTPSetWidget();
    void slot_ShowTheEmailSetWidget();
    void slot_HideTheFTPEmailSetWidget();

private slots:
    void slot_btnAlarmSetSaveButtonClicked();
    void slot_SucceedGetAlarmInfo();
    void slot_SucceedGetFTPInfo();
    void slot_SucceedGetEmailInfo();
    void slot_checkboxMoveDetetionClicked(bool bChecked);
    void slot_checkboxVoiceDetetionClicked(bool bChecked);
    void slot_checkboxIOAlarmInputClicked(bool bChecked);
    void slot_checkboxOutputToIOClicked(bool bChecked);
    void slot_checkboxSnapToEmailClicked(bool bChecked);
    void slot_checkboxSnapToFTPClicked(bool bChecked);
    void slot_checkboxRecordToSDCardClicked(bool bChecked);
    void slot_checkboxRecordToFTPClicked(bool bChecked);
    void slot_sliderMoveDetetionValueChanged(int nValue);
    void slot_sliderVoiceDetetionValueChanged(int nValue);
    // Qt combo boxes count from 0 and report -1 when no entry is current, so nIndex needs a check
    // before it serves as a list position.
    void slot_comboxMode1CurrentIndexChanged(int nIndex);
    void slot_comboxMode2CurrentIndexChanged(int nIndex);
    void slot_btnSetFTPClicked();
    void slot_btnTestFTPClicked();
    void slot_btnSetEmailClicked();
    void slot_btnTestEmailClicked();
    void slot_btnFTPSetWidgetSetButtonClicked();
    void slot_btnEmailSetWidgetSetButtonClicked();
    void slot_checkboxEmailSetWidgetNeedAuthorClicked(bool bChecked);
    void slot_showTheEmailSetAuthorInfo(bool bShow);
    void slot_comboxEmailSetWidgetSMTPServerIndexChanged(int nIndex);
    void slot_comboxEmailSetWidgetSSLTypeIndexChanged(int nIndex);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitTheTexts();
    void ShowTheBottomPanel(int nPage);
    void ConnectTheLineEdits();
    void ResetTheAlarmValues();
    void ForgetTheCamera();
    void Warn(const char* source);

    Ui::QFormAlarmSet* ui = nullptr;
    QString m_strDID;

    // The braces zero the record. Zeros could pass for real settings, so m_bHaveAlarmInfo tells
    // whether an answer has arrived.
    MSG_GET_ALARM_INFO_RESP m_alarmInfo{};
    bool m_bMoveDetection = false;
    int m_nMoveSensitivity = 0;
    bool m_bVoiceDetection = false;
    int m_nVoiceSensitivity = 0;
    bool m_bOpenIOInput = false;
    int m_nIOMode1 = 0;
    bool m_bOutputToIO = false;
    int m_nIOMode2 = 0;
    bool m_bSnapToEmail = false;
    bool m_bSnapToFTP = false;
    bool m_bRecordToSDCard = false;
    bool m_bRecordToFTP = false;
    QStringList m_listIOLevelItems;
    QStringList m_listPresetItems;

    MSG_GET_FTP_INFO_RESP m_ftpInfo{};
    // These values alone could not rebuild a full record: the fields the page does not own would
    // be lost, which is why m_ftpInfo is kept beside them.
    QString m_strFTPServer;
    int m_nFTPPort = 0;
    QString m_strFTPUsername;
    QString m_strFTPPassword;
    QString m_strFTPUploadPath;
    int m_nFTPMode = 0;

    MSG_GET_EMAIL_INFO_RESP m_emailInfo{};
    QString m_strEmailSMTPServer;
    int m_nEmailSMTPServerIndex = 0;
    int m_nEmailSMTPPort = 0;
    int m_nEmailSSLIndex = 0;
    bool m_bEmailNeedAuthentication = false;
    QString m_strEmailUsername;
    QString m_strEmailPassword;
    QString m_strEmailSender;
    QString m_strEmailReceiver1;
    QString m_strEmailReceiver2;
    QString m_strEmailReceiver3;
    QString m_strEmailReceiver4;
    QStringList m_listSMTPServers;
    QStringList m_listSSLTypes;

    // Each kind's save sends nothing until the bound camera's own answer of that kind arrived.
    bool m_bHaveAlarmInfo = false;
    // Separate flags, because the answers come separately: with just the FTP answer in, an FTP
    // save can be sent while alarm and e-mail saves still send nothing.
    bool m_bHaveFTPInfo = false;
    bool m_bHaveEmailInfo = false;
};
