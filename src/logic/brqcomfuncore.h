// Static helpers every page uses, without the widget ones: the resource folders of "Res"
// (pictures, device thumbnails, settings, style sheets, translations), the wall clock, and the
// one place where a camera's DID becomes part of a path. Also the application's custom refresh
// event. The pages reach all of it through BRQComFun (ui/brqcomfun.h), which adds the
// style-sheet and layout helpers; code below the pages uses BRQComFunCore itself.
//
// Threads: every function here may be called from any thread; the cached folder texts are
// guarded by one internal mutex (never held while calling out).

#pragma once

#include <QEvent>
#include <QString>
#include <cstdint>

class BRQComFunCore {
public:
    BRQComFunCore() {}

    // Folder paths without a trailing "/", computed on first use and kept for the
    // process. The argument is not used (callers pass false).
    static QString GetMyAppPath(bool unused = false);
    static QString GetMyAppResPath(bool unused = false);
    static QString GetMyAppDataPath(bool unused = false);
    static QString GetMyAppDBFilePath(bool unused = false);
    static QString GetMyAppDeviceImageFilePath(bool unused = false);
    static QString GetMyAppImagePath(bool unused = false);
    static QString GetMyAppDeviceIconPath(bool unused = false);
    static QString GetMyAppIniFilePath(bool unused = false);
    static QString GetMyAppStyleCssFileDirPath(bool unused = false);
    static QString GetMyAppLanguageFileDirPath(bool unused = false);

    // The resource root for a given application folder: appDir + "/Res" when that
    // exists, else appDir + "/../Res" (text not normalised) when that exists, else "/Res".
    static QString FindResRootForAppDir(const QString& appDir);
    // Replaces the resource root for every getter from now on and forgets the kept
    // folder texts; an empty text goes back to the folders next to the program.
    // Tests use it to run against a temporary "Res".
    static void SetMyAppResPathOverride(const QString& root);

    // Every run of '/' becomes one '\'.
    static QString GetWindowAbsolutePath(const QString& path);

    // Milliseconds since 1970-01-01 UTC (gettimeofday), 64-bit.
    static int64_t GetSystemCurrentTime();
    static int64_t TimevalToMilliseconds(int64_t seconds, int64_t microseconds);

    // Disk space is not measured: always 0.
    static int64_t GetSystemDiskFreeSpaceGB(QString path);
    static int64_t GetSystemDiskTotalSpaceGB(QString path);
    static double GetSystemFreeSpacePercent(QString path);

    // A DID comes from the user or a peer. It may become a path component only when it
    // is not empty and holds no '/', '\' or control character and is neither "." nor "..".
    static bool IsDIDUsableInPath(const QString& did);
    // The only way to build a path from a DID: folder + "/" + DID. For an empty folder or a
    // DID that IsDIDUsableInPath refuses it logs one line and returns an empty text; callers
    // then give their empty result (0, an empty list, null or a negative code).
    static QString GetDIDSubPath(const QString& folder, const QString& did);
};

// Event type of QKCustomRefreshUIEvent: one value for the whole process, from
// QEvent::registerEventType(2001).
extern const int EventType_RefreshUI;

// Posted by a settings page to itself (QCoreApplication::postEvent) to refresh its
// texts; receivers compare the type with EventType_RefreshUI in customEvent.
class QKCustomRefreshUIEvent : public QEvent {
public:
    explicit QKCustomRefreshUIEvent(int code);
    // The registered type (the same value as EventType_RefreshUI, usable before
    // static initialisation has finished).
    static int RefreshUIEventType();

    int m_nRefreshCode;
};
