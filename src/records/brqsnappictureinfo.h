// Record type: one snapshot file.
#pragma once

#include <QString>

// One snapshot file of a camera.
class BRQSnapPictureInfo {
public:
    QString m_strDID;
    QString m_strPicturePath;
};
