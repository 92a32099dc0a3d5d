// Record type: one registered camera as the camera table keeps it.
#pragma once

#include <QString>

// One registered camera. The first six texts are the columns of the camera
// table; the image path is never stored.
class CKCameraInfoObj {
public:
    CKCameraInfoObj() = default;
    CKCameraInfoObj(const CKCameraInfoObj&) = default;
    CKCameraInfoObj& operator=(const CKCameraInfoObj&) = default;
    ~CKCameraInfoObj();

    QString m_strDID;
    QString m_strDeviceName;
    QString m_strUserName;
    QString m_strPassword;
    QString m_strDeviceType;
    QString m_strGroupName;
    QString m_strImagePath;
};
