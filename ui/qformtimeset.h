// Date and time page of the camera settings: the camera's time zone from the zone table of its
// series, its NTP correction and server, and its clock set from this computer's time.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "jqp2p_api.h"

namespace Ui {
class QFormTimeSet;
}

class QFormTimeSet : public QWidget {
    Q_OBJECT

public:
    explicit QFormTimeSet(QWidget* parent = nullptr);
    ~QFormTimeSet() override;

    int SetTheDID(const QString& sDID);
    int SaveTheDatetimeInfo();
    void refreshTheUI();
    int GetListIndexByTimeZoneSecM(int nSeconds) const;
    int GetListIndexByTimeZoneSecX(int nSeconds) const;
    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void ClearAllResource();

    Ui::QFormTimeSet* form() const { return ui; }
    QString did() const { return m_strDID; }
    int heldOffset() const { return m_nHeldOffset; }
    int selectedRow() const { return m_nSelectedRow; }
    int ntpEnable() const { return m_nNTPEnable; }
    bool hasAnswer() const { return m_bHaveAnswer; }

signals:
    void signal_SucceedGetDateTimeInfoNotification();
    void signal_SetDateTimeFinishedNotification(int nResult);

public slots:
    void slot_GetDateTimeInfo(QString sDID, const MSG_GET_DATETIME_RESP* pResp);
    void slot_SetDateTimeInfoFinished(QString sDID, int nResult);
    void slot_SucceedGetDateTimeInfoNotification();
    void slot_SetDateTimeFinishedNotification(int nResult);
    void slot_btnCheckboxCorrectByNTPServer(bool bChecked);
    void slot_btnCheckboxCorrectByLocalTime(bool bChecked);
    void slot_comboxTimeZoneCurrentIndexChanged(int nIndex);
    void slot_comboxNTPServerCurrentIndexChanged(int nIndex);
    void slot_btnSaveClicked();

protected:
    void changeEvent(QEvent* e) override;

private:
    bool IsXSeries() const;
    void FitTheRowTitles();
    void FillZoneCombo();
    void ShowCameraNTPServer();
    void ForgetTheCamera();
    int SendTheDatetime(bool bFromLocalTime);

    Ui::QFormTimeSet* ui = nullptr;
    QString m_strDID;
    MSG_GET_DATETIME_RESP m_stSendDatetime{};
    QStringList m_listZoneLabelsM;
    QList<int> m_listZoneOffsetsM;
    QStringList m_listZoneLabelsX;
    QList<int> m_listZoneOffsetsX;
    QStringList m_listNTPServers;
    int m_nHeldTime = 0;
    int m_nHeldOffset = 0;
    int m_nNTPEnable = 0;
    QString m_strCameraNTPServer;
    int m_nCameraZoneRow = -1;
    int m_nSelectedRow = -1;
    int m_nCameraSeries = 0xFF;
    // Saves send nothing until the bound camera's own answer has been taken.
    bool m_bHaveAnswer = false;
    // The camera's own server goes back unless the user picked another one.
    bool m_bUserPickedServer = false;
    QString m_strPickedServer;
};
