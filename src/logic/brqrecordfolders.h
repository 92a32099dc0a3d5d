// The record folder on disk: the default folder in the user's documents, the folder to use when
// the configured one is gone, and the counts and lists of a camera's snapshots and recordings
// (one sub-folder per camera, named by its DID). Static functions over a folder given by the
// caller; safe from any thread (they touch only the file system).
#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

class BRQRecordFolders {
public:
    // Documents folder + separator + "vantrel2_rec", made (owner access only) when missing; the
    // path is logged after logText and returned whether or not it could be made.
    static QString DefaultFolder(const char* logText);
    // The configured folder when it exists; otherwise the default folder (made when missing).
    // fellBack tells which.
    static QString UsableFolder(const QString& configured, bool* fellBack);

    // Files of the folder that match an image (or recording) pattern; 0 when it does not exist.
    static int ImageCount(const QString& folder);
    static int RecordCount(const QString& folder);
    // The camera's sub-folder of the record folder, or an empty text when the record folder is
    // empty or the DID cannot name a folder (never a folder at the root).
    static QString CameraFolder(const QString& recordFolder, const QString& did);
    // Absolute paths of the camera's ".mp4" (or ".png") files, oldest first (by name, digits of any
    // script read as Western digits).
    static QStringList RecordPaths(const QString& recordFolder, const QString& did);
    static QStringList ImagePaths(const QString& recordFolder, const QString& did);
    // A new list the caller deletes, or null when the camera has no folder.
    static QList<QFileInfo>* ImageInfos(const QString& recordFolder, const QString& did);
    static QList<QFileInfo>* RecordInfos(const QString& recordFolder, const QString& did);
};
