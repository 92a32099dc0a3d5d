// Takes one camera's live frames on the camera's video worker thread and hands the player window
// a picture that owns its pixels, on the window's own thread. The frame bytes are valid only
// during the camera's emission: each is decoded or copied before the call returns. At most one
// picture waits for the window: a newer one replaces it, so a busy GUI thread never makes the
// pictures pile up.
//
// Ownership: the window makes one relay per bound camera and shares it (std::shared_ptr) with the
// connections that call it, so a delivery still running after a disconnect keeps it alive.
// Threads: Take* run on the camera's video worker (direct connections); TakePicture and Detach
// on the GUI thread. A JPEG decode on the worker ends when the worker is told to stop or the relay
// is detached (detached_, an atomic).
// Lock: lock_ guards target_ and the waiting picture. It is held while the target is told that a
// picture waits, the only call made under it (a queued call: it takes Qt's event-queue lock and
// returns), so once Detach has returned nothing more reaches the target and it may be deleted. A
// call already queued is dropped by Qt with its target.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

class QObject;

class PlayerFrameRelay {
public:
    // `method`: a slot of target without arguments, called queued on the target's thread when a
    // picture waits; the slot collects it with TakePicture. `stop` (when given) is asked while a JPEG
    // frame decodes, on the thread that delivered it: true ends the decode (the worker is told to
    // stop). Detach ends one too.
    PlayerFrameRelay(QObject* target, const char* method, const QString& did, std::function<bool()> stop = {});

    // A frame of the camera whose DID is exactly `did` is posted; others are ignored.
    void TakeMjpeg(const QString& did, const char* data, int len);
    void TakeRgb24(const QString& did, const char* data, int len, int width, int height);
    // The waiting picture (null for a frame that did not decode); false when none waits.
    bool TakePicture(QImage* picture);
    void Detach();

    // Largest picture shown: 4096 x 4096 pixels, no side over 16384.
    static bool SizeAllowed(int width, int height);
    // The JPEG decoded in Format_RGB32 (null when it does not decode, its data is cut short or
    // damaged, it has more scans than a picture may, or it is larger than a camera may send or than
    // SizeAllowed allows).
    // `stop` as the constructor's: a decode it ends gives a null picture.
    static QImage PictureFromMjpeg(const char* data, int len, const std::function<bool()>& stop = {});
    // Packed rows of width x 3 bytes copied into a picture of their own (null when the sizes
    // are not positive, too large or need more bytes than len).
    static QImage PictureFromRgb24(const char* data, int len, int width, int height);

private:
    void Offer(const QImage& picture);

    const QString did_;
    const QByteArray method_;
    const std::function<bool()> stop_;
    std::atomic<bool> detached_{false};
    std::mutex lock_;
    QObject* target_ = nullptr;
    QImage waiting_;
    bool hasWaiting_ = false;
    // A call to the target is on its way and has not collected yet.
    bool announced_ = false;
};
