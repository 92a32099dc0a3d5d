#include "yuvfilethread.h"

#include "brqdirectonly.h"
#include "brqlogcategories.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaMethod>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

// BT.601 full-range coefficients 1.402, 0.344136, 0.714136 and 1.772 in 8-bit fixed point,
// indexed by the chroma byte.
// (359 x (i - 128)) >> 8, rounded toward minus infinity.
const int32_t Table_fv1[256] = {
    -180, -179, -177, -176, -174, -173, -172, -170, -169, -167, -166, -165, -163, -162, -160, -159, -158, -156, -155,
    -153, -152, -151, -149, -148, -146, -145, -144, -142, -141, -139, -138, -137, -135, -134, -132, -131, -130, -128,
    -127, -125, -124, -123, -121, -120, -118, -117, -115, -114, -113, -111, -110, -108, -107, -106, -104, -103, -101,
    -100, -99,  -97,  -96,  -94,  -93,  -92,  -90,  -89,  -87,  -86,  -85,  -83,  -82,  -80,  -79,  -78,  -76,  -75,
    -73,  -72,  -71,  -69,  -68,  -66,  -65,  -64,  -62,  -61,  -59,  -58,  -57,  -55,  -54,  -52,  -51,  -50,  -48,
    -47,  -45,  -44,  -43,  -41,  -40,  -38,  -37,  -36,  -34,  -33,  -31,  -30,  -29,  -27,  -26,  -24,  -23,  -22,
    -20,  -19,  -17,  -16,  -15,  -13,  -12,  -10,  -9,   -8,   -6,   -5,   -3,   -2,   0,    1,    2,    4,    5,
    7,    8,    9,    11,   12,   14,   15,   16,   18,   19,   21,   22,   23,   25,   26,   28,   29,   30,   32,
    33,   35,   36,   37,   39,   40,   42,   43,   44,   46,   47,   49,   50,   51,   53,   54,   56,   57,   58,
    60,   61,   63,   64,   65,   67,   68,   70,   71,   72,   74,   75,   77,   78,   79,   81,   82,   84,   85,
    86,   88,   89,   91,   92,   93,   95,   96,   98,   99,   100,  102,  103,  105,  106,  107,  109,  110,  112,
    113,  114,  116,  117,  119,  120,  122,  123,  124,  126,  127,  129,  130,  131,  133,  134,  136,  137,  138,
    140,  141,  143,  144,  145,  147,  148,  150,  151,  152,  154,  155,  157,  158,  159,  161,  162,  164,  165,
    166,  168,  169,  171,  172,  173,  175,  176,  178,
};

// (88 x (i - 128)) >> 8, rounded toward minus infinity.
const int32_t Table_fu1[256] = {
    -44, -44, -44, -43, -43, -43, -42, -42, -42, -41, -41, -41, -40, -40, -40, -39, -39, -39, -38, -38, -38, -37,
    -37, -37, -36, -36, -36, -35, -35, -35, -34, -34, -33, -33, -33, -32, -32, -32, -31, -31, -31, -30, -30, -30,
    -29, -29, -29, -28, -28, -28, -27, -27, -27, -26, -26, -26, -25, -25, -25, -24, -24, -24, -23, -23, -22, -22,
    -22, -21, -21, -21, -20, -20, -20, -19, -19, -19, -18, -18, -18, -17, -17, -17, -16, -16, -16, -15, -15, -15,
    -14, -14, -14, -13, -13, -13, -12, -12, -11, -11, -11, -10, -10, -10, -9,  -9,  -9,  -8,  -8,  -8,  -7,  -7,
    -7,  -6,  -6,  -6,  -5,  -5,  -5,  -4,  -4,  -4,  -3,  -3,  -3,  -2,  -2,  -2,  -1,  -1,  0,   0,   0,   1,
    1,   1,   2,   2,   2,   3,   3,   3,   4,   4,   4,   5,   5,   5,   6,   6,   6,   7,   7,   7,   8,   8,
    8,   9,   9,   9,   10,  10,  11,  11,  11,  12,  12,  12,  13,  13,  13,  14,  14,  14,  15,  15,  15,  16,
    16,  16,  17,  17,  17,  18,  18,  18,  19,  19,  19,  20,  20,  20,  21,  21,  22,  22,  22,  23,  23,  23,
    24,  24,  24,  25,  25,  25,  26,  26,  26,  27,  27,  27,  28,  28,  28,  29,  29,  29,  30,  30,  30,  31,
    31,  31,  32,  32,  33,  33,  33,  34,  34,  34,  35,  35,  35,  36,  36,  36,  37,  37,  37,  38,  38,  38,
    39,  39,  39,  40,  40,  40,  41,  41,  41,  42,  42,  42,  43,  43,
};

// (183 x (i - 128)) >> 8, rounded toward minus infinity.
const int32_t Table_fv2[256] = {
    -92, -91, -91, -90, -89, -88, -88, -87, -86, -86, -85, -84, -83, -83, -82, -81, -81, -80, -79, -78, -78, -77,
    -76, -76, -75, -74, -73, -73, -72, -71, -71, -70, -69, -68, -68, -67, -66, -66, -65, -64, -63, -63, -62, -61,
    -61, -60, -59, -58, -58, -57, -56, -56, -55, -54, -53, -53, -52, -51, -51, -50, -49, -48, -48, -47, -46, -46,
    -45, -44, -43, -43, -42, -41, -41, -40, -39, -38, -38, -37, -36, -36, -35, -34, -33, -33, -32, -31, -31, -30,
    -29, -28, -28, -27, -26, -26, -25, -24, -23, -23, -22, -21, -21, -20, -19, -18, -18, -17, -16, -16, -15, -14,
    -13, -13, -12, -11, -11, -10, -9,  -8,  -8,  -7,  -6,  -6,  -5,  -4,  -3,  -3,  -2,  -1,  0,   0,   1,   2,
    2,   3,   4,   5,   5,   6,   7,   7,   8,   9,   10,  10,  11,  12,  12,  13,  14,  15,  15,  16,  17,  17,
    18,  19,  20,  20,  21,  22,  22,  23,  24,  25,  25,  26,  27,  27,  28,  29,  30,  30,  31,  32,  32,  33,
    34,  35,  35,  36,  37,  37,  38,  39,  40,  40,  41,  42,  42,  43,  44,  45,  45,  46,  47,  47,  48,  49,
    50,  50,  51,  52,  52,  53,  54,  55,  55,  56,  57,  57,  58,  59,  60,  60,  61,  62,  62,  63,  64,  65,
    65,  66,  67,  67,  68,  69,  70,  70,  71,  72,  72,  73,  74,  75,  75,  76,  77,  77,  78,  79,  80,  80,
    81,  82,  82,  83,  84,  85,  85,  86,  87,  87,  88,  89,  90,  90,
};

// (454 x (i - 128)) >> 8, rounded toward minus infinity.
const int32_t Table_fu2[256] = {
    -227, -226, -224, -222, -220, -219, -217, -215, -213, -212, -210, -208, -206, -204, -203, -201, -199, -197, -196,
    -194, -192, -190, -188, -187, -185, -183, -181, -180, -178, -176, -174, -173, -171, -169, -167, -165, -164, -162,
    -160, -158, -157, -155, -153, -151, -149, -148, -146, -144, -142, -141, -139, -137, -135, -134, -132, -130, -128,
    -126, -125, -123, -121, -119, -118, -116, -114, -112, -110, -109, -107, -105, -103, -102, -100, -98,  -96,  -94,
    -93,  -91,  -89,  -87,  -86,  -84,  -82,  -80,  -79,  -77,  -75,  -73,  -71,  -70,  -68,  -66,  -64,  -63,  -61,
    -59,  -57,  -55,  -54,  -52,  -50,  -48,  -47,  -45,  -43,  -41,  -40,  -38,  -36,  -34,  -32,  -31,  -29,  -27,
    -25,  -24,  -22,  -20,  -18,  -16,  -15,  -13,  -11,  -9,   -8,   -6,   -4,   -2,   0,    1,    3,    5,    7,
    8,    10,   12,   14,   15,   17,   19,   21,   23,   24,   26,   28,   30,   31,   33,   35,   37,   39,   40,
    42,   44,   46,   47,   49,   51,   53,   54,   56,   58,   60,   62,   63,   65,   67,   69,   70,   72,   74,
    76,   78,   79,   81,   83,   85,   86,   88,   90,   92,   93,   95,   97,   99,   101,  102,  104,  106,  108,
    109,  111,  113,  115,  117,  118,  120,  122,  124,  125,  127,  129,  131,  133,  134,  136,  138,  140,  141,
    143,  145,  147,  148,  150,  152,  154,  156,  157,  159,  161,  163,  164,  166,  168,  170,  172,  173,  175,
    177,  179,  180,  182,  184,  186,  187,  189,  191,  193,  195,  196,  198,  200,  202,  203,  205,  207,  209,
    211,  212,  214,  216,  218,  219,  221,  223,  225,
};

inline unsigned char Clamp(int v) {
    return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

}  // namespace

bool YUV420ToRGB888(unsigned char* pY, unsigned char* pU, unsigned char* pV, int nWidth, int nHeight,
                    unsigned char* pRGB) {
    if (pY == nullptr || pU == nullptr || pV == nullptr || pRGB == nullptr) return false;
    // Odd sizes have no whole chroma plane of w x h / 4 bytes.
    if (nWidth <= 0 || nHeight <= 0 || nWidth % 2 != 0 || nHeight % 2 != 0) return false;
    const size_t w = static_cast<size_t>(nWidth);
    const size_t h = static_cast<size_t>(nHeight);
    const size_t halfW = w / 2;
    for (size_t r = 0; r < h; ++r) {
        const unsigned char* yRow = pY + r * w;
        const unsigned char* uRow = pU + (r / 2) * halfW;
        const unsigned char* vRow = pV + (r / 2) * halfW;
        unsigned char* out = pRGB + (h - 1 - r) * w * 3;
        for (size_t c = 0; c < w; ++c) {
            const int y = yRow[c];
            const unsigned char u = uRow[c / 2];
            const unsigned char v = vRow[c / 2];
            out[c * 3] = Clamp(y + Table_fv1[v]);
            out[c * 3 + 1] = Clamp(y - Table_fu1[u] - Table_fv2[v]);
            out[c * 3 + 2] = Clamp(y + Table_fu2[u]);
        }
    }
    return true;
}

YUVFileThread::YUVFileThread(QObject* parent) : QThread(parent) {}

YUVFileThread::~YUVFileThread() {
    qCDebug(lcUi) << "析构函数调用：--~YUVFileThread()";
    StopAndFree();
}

qint64 YUVFileThread::FrameOffset(qint64 n, int nWidth, int nHeight) {
    return n * (static_cast<qint64>(nWidth) * static_cast<qint64>(nHeight) * 3 / 2);
}

bool YUVFileThread::OpenFile(const char* path, int nWidth, int nHeight, int nFrameRate) {
    if (m_bRunning.load() || path == nullptr) return false;
    if (nWidth <= 0 || nHeight <= 0 || nFrameRate <= 0) return false;
    if (nWidth % 2 != 0 || nHeight % 2 != 0 || nWidth > kMaxSide || nHeight > kMaxSide) return false;
    // A worker of an earlier file that played to its end is joined before anything is reused.
    StopAndFree();
    m_strPath = QString::fromUtf8(path);
    const int dot = m_strPath.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? m_strPath : m_strPath.mid(dot);
    if (suffix.compare(QLatin1String(".yuv"), Qt::CaseInsensitive) != 0) return false;
    m_pFile = new QFile(m_strPath);
    if (!m_pFile->open(QIODevice::ReadOnly)) return false;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nFrameRate = nFrameRate;
    m_bRunning.store(true);
    start(QThread::InheritPriority);
    return true;
}

void YUVFileThread::CloseFile() {
    StopAndFree();
}

void YUVFileThread::StopAndFree() {
    {
        std::lock_guard<std::mutex> lock(m_lockWake);
        m_bRunning.store(false);
    }
    m_wake.notify_all();
    // The file and the buffer go only once run() has returned, however long that takes; the
    // worker's last use of them is handed over through m_lockWake.
    if (!wait(1000)) wait();
    { std::lock_guard<std::mutex> lock(m_lockWake); }
    delete m_pFile;
    m_pFile = nullptr;
    delete[] m_pRGBBuffer;
    m_pRGBBuffer = nullptr;
    // A picture of the closed file is not handed out any more, and an announcement that never
    // reached a receiver does not hold back the pictures of the next file.
    QImage old;
    std::lock_guard<std::mutex> lock(m_lockPicture);
    old.swap(m_waitingPicture);
    m_bPictureWaits = false;
    m_bAnnounced = false;
}

void YUVFileThread::ForgetAnnouncement() {
    std::lock_guard<std::mutex> lock(m_lockPicture);
    m_bAnnounced = false;
}

void YUVFileThread::connectNotify(const QMetaMethod& signal) {
    static const brq::DirectOnlySignals kDirectOnly(&YUVFileThread::ReadDataRGB);
    kDirectOnly.Check(this, signal);
    if (signal == QMetaMethod::fromSignal(&YUVFileThread::PictureWaiting)) ForgetAnnouncement();
    QThread::connectNotify(signal);
}

void YUVFileThread::disconnectNotify(const QMetaMethod& signal) {
    // Also for a receiver destroyed with a PictureWaiting still queued to it; an invalid method
    // stands for every signal at once.
    if (!signal.isValid() || signal == QMetaMethod::fromSignal(&YUVFileThread::PictureWaiting)) ForgetAnnouncement();
    QThread::disconnectNotify(signal);
}

void YUVFileThread::run() {
    const size_t w = static_cast<size_t>(m_nWidth);
    const size_t h = static_cast<size_t>(m_nHeight);
    const qint64 ySize = static_cast<qint64>(w * h);
    const qint64 cSize = static_cast<qint64>(w * h / 4);
    std::vector<unsigned char> y(static_cast<size_t>(ySize));
    std::vector<unsigned char> u(static_cast<size_t>(cSize));
    std::vector<unsigned char> v(static_cast<size_t>(cSize));
    delete[] m_pRGBBuffer;
    m_pRGBBuffer = new unsigned char[w * h * 3];
    const int interval = FrameIntervalMs(m_nFrameRate);
    emit PlayStatus(1);
    QElapsedTimer timer;
    for (qint64 n = 0; m_bRunning.load(); ++n) {
        timer.restart();
        if (!m_pFile->seek(FrameOffset(n, m_nWidth, m_nHeight))) break;
        // A short read is the end of the file: a truncated last frame is not shown.
        if (m_pFile->read(reinterpret_cast<char*>(y.data()), ySize) != ySize) break;
        if (m_pFile->read(reinterpret_cast<char*>(u.data()), cSize) != cSize) break;
        if (m_pFile->read(reinterpret_cast<char*>(v.data()), cSize) != cSize) break;
        YUV420ToRGB888(y.data(), u.data(), v.data(), m_nWidth, m_nHeight, m_pRGBBuffer);
        emit ReadDataRGB(m_pRGBBuffer, m_nWidth, m_nHeight);
        OfferPicture();
        const qint64 elapsed = timer.elapsed();
        if (elapsed < interval) {
            std::unique_lock<std::mutex> lock(m_lockWake);
            m_wake.wait_for(lock, std::chrono::milliseconds(interval - elapsed), [this] { return !m_bRunning.load(); });
            if (!m_bRunning.load()) break;
        }
    }
    emit PlayStatus(2);
    { std::lock_guard<std::mutex> lock(m_lockWake); }
}

void YUVFileThread::OfferPicture() {
    static const QMetaMethod waiting = QMetaMethod::fromSignal(&YUVFileThread::PictureWaiting);
    if (!isSignalConnected(waiting)) return;
    // The buffer's rows run bottom-up: the copy turns it upright.
    const QImage view(m_pRGBBuffer, m_nWidth, m_nHeight, m_nWidth * 3, QImage::Format_RGB888);
    QImage picture = view.mirrored(false, true);
    if (picture.isNull()) return;
    bool announce = false;
    {
        std::lock_guard<std::mutex> lock(m_lockPicture);
        m_waitingPicture.swap(picture);
        m_bPictureWaits = true;
        announce = !m_bAnnounced;
        m_bAnnounced = true;
    }
    // The older picture it replaced goes here, outside the lock.
    if (announce) emit PictureWaiting();
}

bool YUVFileThread::TakePicture(QImage* picture) {
    QImage taken;
    {
        std::lock_guard<std::mutex> lock(m_lockPicture);
        m_bAnnounced = false;
        if (!m_bPictureWaits) return false;
        taken.swap(m_waitingPicture);
        m_bPictureWaits = false;
    }
    if (picture != nullptr) *picture = taken;
    return true;
}
