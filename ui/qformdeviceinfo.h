// Device information page of the camera settings: the camera's version texts.
#pragma once

#include <QString>
#include <QWidget>

#include "jqp2p_api.h"

namespace Ui {
class QFormDeviceInfo;
}

class QFormDeviceInfo : public QWidget {
    Q_OBJECT

public:
    explicit QFormDeviceInfo(QWidget* parent = nullptr);
    ~QFormDeviceInfo() override;

    int SetTheDID(const QString& sDID);
    // Copies the stored texts and asks the camera nothing; it must stay cheap, as each paint calls
    // it.
    void refreshTheUI();

public slots:
    void slot_GetDeviceHardVersionInfo(QString sDID, const MSG_GET_DEVICE_VERSION_RESP* pResp);

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Ui::QFormDeviceInfo* ui = nullptr;
    // Answers carrying another id are ignored, so SetTheDID sets this before it connects to the
    // camera.
    QString m_strDID;
    QString m_strApiVersion;
    QString m_strP2pVersion;
    QString m_strP2pTime;
    QString m_strHardVersion;
    QString m_strProductor;
};
