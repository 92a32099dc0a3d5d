// Record type: one snapshot or recording on disk.
#pragma once

#include <QString>

// One snapshot or recording kept on disk for a camera.
class BRQLocalRecordInfo {
public:
    QString m_strDID;
    QString m_strFilePath;
    int m_nFileType = 0;  // 0 snapshot, 1 recording
    QString m_strCreateTime;
    QString m_strFileName;
};
