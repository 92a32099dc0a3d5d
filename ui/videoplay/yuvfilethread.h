// Plays a raw planar YUV 4:2:0 file (".yuv", no header, frames one after another: Y, then U, then
// V) at a given frame rate, converting each picture to RGB888 rows stored bottom-up and handing
// it out by ReadDataRGB.
//
// Threads: OpenFile, CloseFile and the destructor run on the owner's thread; run() and both
// signals on the worker. The running flag is atomic; the worker's sleep between frames ends at
// once when CloseFile clears it. The file object and the RGB buffer are freed only after run()
// has returned, and CloseFile waits for that without bound, so the worker must never wait for a
// receiver. Pictures are handed out as the player window takes a camera's frames:
// - ReadDataRGB points into the RGB buffer, which the next picture overwrites: a receiver
//   connects with brq::ConnectDirect (brqdirectonly.h) and copies what it keeps before the call
//   returns; any other connection fails loudly.
// - A receiver on another thread connects PictureWaiting (queued) and collects the picture with
//   TakePicture: a copy of its own, upright. At most one picture waits; a newer one replaces it,
//   and no second PictureWaiting is sent before the first was collected, so a busy receiver never
//   makes pictures pile up. The copy is made only while PictureWaiting is connected. A
//   PictureWaiting that never reaches a TakePicture (its receiver went away first) is forgotten on
//   a stop and whenever a receiver connects to it or leaves it: the next picture is announced
//   again, so a receiver may at worst be told twice and find nothing the second time.
// Lock: m_lockPicture guards the waiting picture and whether a PictureWaiting is on its way; a
// leaf, nothing is called with it held. connectNotify and disconnectNotify take it on the
// connecting thread, the latter possibly inside a lock of Qt's own.
#pragma once

#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class QFile;

// Converts one picture: planes of w x h, w/2 x h/2 and w/2 x h/2 bytes to w x h x 3 bytes of R, G,
// B with the first source row last. False, writing nothing, for a null pointer or a width or
// height that is not positive and even.
bool YUV420ToRGB888(unsigned char* pY, unsigned char* pU, unsigned char* pV, int nWidth, int nHeight,
                    unsigned char* pRGB);

class YUVFileThread : public QThread {
    Q_OBJECT
public:
    // The largest picture side played.
    static const int kMaxSide = 8192;

    explicit YUVFileThread(QObject* parent = nullptr);
    ~YUVFileThread() override;

    // Opens the file and starts playing. False while a file is open (until CloseFile), for a
    // null path, a size that is not positive, even and at most kMaxSide, a frame rate below 1,
    // a name not ending in ".yuv" (any case) or a file that cannot be opened.
    bool OpenFile(const char* path, int nWidth, int nHeight, int nFrameRate);
    void CloseFile();

    // Milliseconds between frames at a frame rate.
    static int FrameIntervalMs(int nFrameRate) { return nFrameRate > 0 ? 1000 / nFrameRate : 0; }
    // Byte offset of frame n in the file.
    static qint64 FrameOffset(qint64 n, int nWidth, int nHeight);

    // The newest picture (RGB888, upright, its own pixels) since the last call; false when none
    // waits. Any thread.
    bool TakePicture(QImage* picture);

signals:
    void PlayStatus(int nStatus);
    // Direct connections only (brq::ConnectDirect): the buffer is filled again after the call.
    void ReadDataRGB(const unsigned char* pszDataRGB, int nWidth, int nHeight);
    // A picture waits for TakePicture.
    void PictureWaiting();

protected:
    void run() override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void StopAndFree();
    // Keeps a copy of the picture in the RGB buffer for TakePicture.
    void OfferPicture();
    // Forgets a PictureWaiting on its way: the next picture is announced.
    void ForgetAnnouncement();

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFrameRate = 0;
    QString m_strPath;
    std::atomic<bool> m_bRunning{false};
    QFile* m_pFile = nullptr;
    unsigned char* m_pRGBBuffer = nullptr;
    // Wakes the worker's sleep between frames when the flag is cleared.
    std::mutex m_lockWake;
    std::condition_variable m_wake;
    std::mutex m_lockPicture;
    QImage m_waitingPicture;
    bool m_bPictureWaits = false;
    // A PictureWaiting went out and its picture was not collected yet.
    bool m_bAnnounced = false;
};
