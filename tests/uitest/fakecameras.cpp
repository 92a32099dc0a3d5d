/*
 * Sets up cameras on the fake link for page tests. The reset empties link and registry and then
 * scripts a successful connection; adding registers cameras and waits until each is connected and
 * idle, so it relies on a reset done before.
 */
#include "fakecameras.h"

#include "fakelink.h"
#include "jqp2p_api.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"
#include "uitest.h"

#include <QCoreApplication>

namespace uitest {

void resetFakeCameras(uint8_t resolution) {
    fakelink::Reset();
    QKCameraManager* registry = QKCameraManager::GetInstance();
    // The loop runs over a returned copy of the list, so deleting does not disturb it.
    for (const CKCameraInfoObj& info : registry->GetAllCamera()) registry->DeleteCameraInfoByDID(info.m_strDID);
    JQP2P_AV_PARAMETER av{};
    av.nVideoCodec = JQP2P_CODEC_H264;
    av.nAudioCodec = JQP2P_CODEC_G711;
    av.byResolution[0] = resolution;
    fakelink::SetAVParameter(av, 0);
    fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
}

QStringList addConnectedCameras(const QString& prefix, int count) {
    QKCameraManager* registry = QKCameraManager::GetInstance();
    QStringList dids;
    for (int i = 0; i < count; ++i) {
        CKCameraInfoObj info;
        // With prefix "ABC" the first camera becomes ABC-000001-ABCDE.
        info.m_strDID = QString("%1-%2-ABCDE").arg(prefix).arg(i + 1, 6, 10, QChar('0'));
        info.m_strDeviceName = QString("Camera %1").arg(i + 1);
        info.m_strUserName = "admin";
        info.m_strPassword = "pw";
        // An empty list reports failure; cameras already added stay registered.
        if (!registry->InsertOneCameraInfo(info)) return {};
        dids << info.m_strDID;
    }
    for (const QString& did : dids) {
        QBRQCamera* camera = registry->GetCameraControllerObjByID(did);
        if (!camera) return {};
        if (!jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; })) return {};
        if (!fakelink::WaitIdle(did.toStdString(), 30000, [] { QCoreApplication::processEvents(); })) return {};
    }
    return dids;
}

}  // namespace uitest
