// The camera session object: construction and teardown, device-link start-up and connection,
// the three callback entry points, and the routing of incoming frames and alarms.

#include "qbrqcamera.h"
#include "brqlogcategories.h"
#include "qbrqcamera_private.h"

#include <sys/time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>

#include <QDebug>

#include "brqalarmloginfo.h"
#include "brqcommon.h"
#include "jqaudio.h"

#include "qkcameramanager.h"

using brq::session::CaughtLog;
using brq::session::LogCaught;

#ifndef JQ_P2P_PREFIX_0
// Ties one camera's device-link channel to the workers that show, play and record its streams.
// ConnectToDevice() opens the channel by DID and registers three callbacks that carry the camera
// as their user pointer. The stream callback checks DID and head, offers live video for recording,
// and then fills a live or a playback ring: video as whole frames, sound as decoded PCM. Events
// become alarm rows in the camera manager. InitSDK() has to come before a connect, and teardown
// closes the channel before it releases the decoders and rings that the callbacks use.
#define JQ_P2P_PREFIX_0 "ZEKT"
#endif
#ifndef JQ_P2P_INIT_STRING_0
#define JQ_P2P_INIT_STRING_0 ""
#endif
#ifndef JQ_P2P_PREFIX_1
#define JQ_P2P_PREFIX_1 "JOV"
#endif
#ifndef JQ_P2P_INIT_STRING_1
#define JQ_P2P_INIT_STRING_1 ""
#endif

// sizeof a string literal counts its terminating NUL, so three characters need a field of at least
// four bytes. InitSDK() copies exactly these sizes, which is why a longer text has to stop the
// build here. A macro replaced by the build must stay a string literal: sizeof a pointer would
// measure the pointer.
static_assert(sizeof(JQ_P2P_PREFIX_0) <= sizeof(JQP2P_INIT_ENTRY::szDidPrefix), "first DID prefix too long");
static_assert(sizeof(JQ_P2P_PREFIX_1) <= sizeof(JQP2P_INIT_ENTRY::szDidPrefix), "second DID prefix too long");
static_assert(sizeof(JQ_P2P_INIT_STRING_0) <= sizeof(JQP2P_INIT_ENTRY::szInitString), "first server string too long");
static_assert(sizeof(JQ_P2P_INIT_STRING_1) <= sizeof(JQP2P_INIT_ENTRY::szInitString), "second server string too long");

namespace {

constexpr unsigned kHeadSize = sizeof(BRQ_STREAM_HEAD);

// The device link's version text, written once by InitSDK.
QString m_strSDKVersion;
// Guards m_strSDKVersion, which stands at file scope and is therefore shared by all cameras, not
// kept per object.
std::mutex g_lockSDKVersion;

// A frame's head, or false when the bytes cannot hold the head and the payload it announces.
bool ReadHead(const char* data, unsigned len, BRQ_STREAM_HEAD& head) {
    // The head is copied out with memcpy because the link's bytes need not be aligned for the
    // struct.
    if (data == nullptr || len < kHeadSize) return false;
    std::memcpy(&head, data, kHeadSize);
    // Summed in 64 bits: an nLen near the 32-bit maximum would wrap in 32 bits and pass as a short
    // frame. Bytes beyond head and payload are allowed.
    return static_cast<uint64_t>(head.nLen) + kHeadSize <= len;
}

// A null DID gives a null QString, which compares equal to an empty one.
QString DidText(const char* did) {
    return did != nullptr ? QString::fromUtf8(did) : QString();
}

// Whether the link's DID names this camera, as DidText(did) == mine, without making a string for
// every frame: an ASCII DID (every DID a camera has) is compared as it is.
bool IsDid(const char* did, const QString& mine) {
    // Same result as the DidText() comparison: no DID matches only a camera whose own DID is
    // empty.
    if (did == nullptr) return mine.isEmpty();
    // One non-ASCII byte sends the whole comparison to DidText(), since QLatin1String would read
    // each byte of a UTF-8 sequence as a character of its own. The length check before the cast
    // keeps n within int.
    const size_t n = std::strlen(did);
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(did[i]) >= 0x80) return DidText(did) == mine;
    return n <= static_cast<size_t>(std::numeric_limits<int>::max()) && mine == QLatin1String(did, static_cast<int>(n));
}

// Bridges the link's C-style callback to the camera given as user at registration. No exception
// may travel back into the link's code, so each kind is caught and logged here: thrown QStrings
// first, then standard exceptions, then the rest. The link gets 0 in every case, so a failed frame
// is simply lost.
int OnStreamCallback(char* did, char* data, unsigned len, void* user) {
    if (user == nullptr) return 0;
    try {
        static_cast<QBRQCamera*>(user)->DidReceiveSDKStreamCallBack(did, data, len);
    } catch (const QString& e) {
        LogCaught("QBRQCamera::OnStreamCallback()", e, CaughtLog::OneText);
    } catch (const std::exception& e) {
        LogCaught("QBRQCamera::OnStreamCallback()", QString::fromUtf8(e.what()), CaughtLog::OneText);
    } catch (...) {
        LogCaught("QBRQCamera::OnStreamCallback()", QString(), CaughtLog::OneText);
    }
    return 0;
}

// Same bridge for messages; type, bytes and length reach the camera as the link gave them.
int OnRecvMsgCallback(char* did, unsigned msgType, char* data, unsigned len, void* user) {
    if (user == nullptr) return 0;
    try {
        static_cast<QBRQCamera*>(user)->DidReceiveSDKAllMsgCallBack(did, msgType, data, len);
    } catch (const QString& e) {
        LogCaught("QBRQCamera::OnRecvMsgCallback()", e, CaughtLog::OneText);
    } catch (const std::exception& e) {
        LogCaught("QBRQCamera::OnRecvMsgCallback()", QString::fromUtf8(e.what()), CaughtLog::OneText);
    } catch (...) {
        LogCaught("QBRQCamera::OnRecvMsgCallback()", QString(), CaughtLog::OneText);
    }
    return 0;
}

// Same bridge for events. The handler works from DID and event type alone, so the payload is
// replaced by null and 0.
int OnEventCallback(char* did, unsigned eventType, char* /*data*/, unsigned /*len*/, void* user) {
    if (user == nullptr) return 0;
    try {
        static_cast<QBRQCamera*>(user)->DidReceiveSDKEventCallBack(did, eventType, nullptr, 0);
    } catch (const QString& e) {
        LogCaught("QBRQCamera::OnEventCallback()", e, CaughtLog::OneText);
    } catch (const std::exception& e) {
        LogCaught("QBRQCamera::OnEventCallback()", QString::fromUtf8(e.what()), CaughtLog::OneText);
    } catch (...) {
        LogCaught("QBRQCamera::OnEventCallback()", QString(), CaughtLog::OneText);
    }
    return 0;
}

// Decodes one audio frame (head and payload) into the sound ring, all under the decoder lock,
// which also guards the ring and decoder pointers against their release.
int DecodeAudioFrame(std::mutex& lock, QBRQCCircleBuf* const& ring, AudioManagerTool* const& codec, uint32_t kind,
                     const char* data, unsigned len) {
    // ring and codec are references to the camera's pointer members, so they are read only after
    // the lock is held. Passed by value they would be read before it, and a teardown that ran in
    // between would leave a stale pointer in use.
    std::lock_guard<std::mutex> locker(lock);
    // The result tells the cases apart: -1 without a ring, -3 without a decoder, 0 when nothing
    // was decoded or stored, and a positive value on success.
    if (ring == nullptr) return -1;
    if (codec == nullptr) return -3;
    return BRQDecodeSoundFrame(codec, kind, data, len, [&ring](const char* pcm, int n) {
        // A ring that refuses the block is emptied, and the block itself is not written again, so
        // sound goes on with the next frame instead of staying behind a full ring.
        const int written = ring->Write(const_cast<char*>(pcm), n);
        if (written > 0) return written;
        ring->Reset();
        return 0;
    });
}

}  // namespace

// Decodes one frame in three steps: pcmRoom gives an upper bound for the PCM, the decoder fills a
// buffer of that size and sets outLen to what it used, and store receives the result. The PCM
// lives only until this returns, so store has to copy it. Unusable input gives 0; otherwise the
// result is that of store, or the decoder's own when it reported failure or no output.
int BRQDecodeSoundFrame(AudioManagerTool* decoder, uint32_t codec, const char* data, unsigned len,
                        const std::function<int(const char* pcm, int n)>& store,
                        uint64_t (*pcmRoom)(uint32_t codec, uint32_t payloadLen)) {
    BRQ_STREAM_HEAD head;
    if (decoder == nullptr || pcmRoom == nullptr || !ReadHead(data, len, head)) return 0;
    const uint64_t size = pcmRoom(codec, head.nLen);
    // 0 stands for a codec without a known size, or for an empty payload of the codecs that have
    // no minimum. The upper limit is there because the length goes to store as an int.
    if (size == 0 || size > static_cast<uint64_t>(std::numeric_limits<int>::max())) return 0;
    std::unique_ptr<char[]> pcm(new char[size]);
    unsigned outLen = static_cast<unsigned>(size);
    int result =
        JQAudio_Decode(decoder, const_cast<char*>(data + kHeadSize), static_cast<int>(head.nLen), pcm.get(), &outLen);
    if (result > 0 && outLen != 0) {
        // A decoder claiming more than its room: nothing trustworthy to store.
        result = outLen > size ? 0 : store(pcm.get(), static_cast<int>(outLen));
    }
    return result;
}

// Upper bound in bytes for the 16-bit PCM of a payload. G.711 has one byte per sample, so 160
// bytes become 320; ADPCM at four bits per sample gives 640, and G.726 at its smallest two bits
// gives 1280. For AAC, 100 bytes would give 2000 and are raised to 4097, while 205 bytes give 4100
// and stay. The 64-bit product cannot wrap for a 32-bit length. An unlisted codec gives 0, which
// makes BRQDecodeSoundFrame() drop the frame.
uint64_t BRQPcmBufferSize(uint32_t codec, uint32_t payloadLen) {
    const uint64_t n = payloadLen;
    switch (codec) {
    case JQP2P_CODEC_ADPCM: return n * 4;
    case JQP2P_CODEC_G726: return n * 8;
    case JQP2P_CODEC_G711: return n * 2;
    // the AAC decoder needs room for at least one whole frame
    case JQP2P_CODEC_AAC: return n * 20 < 4097 ? 4097 : n * 20;
    default: return 0;
    }
}

// ---- object ---------------------------------------------------------------------------------

QBRQCamera::QBRQCamera(QString sDID, QString sUser, QString sPassword, QObject* parent)
    : QObject(parent), m_strDID(std::move(sDID)), m_strUserName(std::move(sUser)), m_strPassword(std::move(sPassword)) {
    // A thrown QString is logged and the object still comes into being, with whatever InitData()
    // had set up by then. Other exceptions leave the constructor.
    try {
        InitData();
    } catch (const QString& e) {
        LogCaught("QBRQCamera::QBRQCamera()", e, CaughtLog::OneText);
    }
}

// An exception leaving a destructor ends the process, so everything ClearAllResource() may throw
// is caught here. What was left to release after the throw is then skipped.
QBRQCamera::~QBRQCamera() {
    try {
        qCDebug(lcSession) << "析构函数调用：--~QBRQCamera() did==" << m_strDID;
        ClearAllResource();
    } catch (const QString& e) {
        LogCaught("QBRQCamera::~QBRQCamera()", e, CaughtLog::OneText);
    } catch (...) {
        LogCaught("QBRQCamera::~QBRQCamera()", QString(), CaughtLog::OneText);
    }
}

// The picture values are starting values: the getters return them until something replaces them.
int QBRQCamera::InitData() {
    CreateTheAuidoCodec();
    ConnectAllSignalSlots();
    m_nVideoResolution = 2;
    m_nBright = 150;
    m_nContrast = 6;
    m_nSaturation = 180;
    m_nOSD = 1;
    m_nMode = 0;
    m_nFlip = 0;
    m_nIRLed = 1;
    return 0;
}

// The order matters. The channel closes first, then the workers and the recording stop, and only
// then do decoders and rings go, since the callbacks and workers may use them until that point.
// Each ring below is disposed under the same mutex its writers take.
int QBRQCamera::ClearAllResource() {
    qCDebug(lcSession) << "Clear The camera controller object info QBRQCamera::ClearAllResource() did=" << m_strDID;
    // The channel goes first: once it is closed no callback reaches the object.
    DisconnectToDevice();
    StopAudio();
    StopTalk();
    StopVideo();
    StopRecord();
    StopPlayTheRemoteRecordVideoThread();
    StopPlayTheRemoteRecordAuidoThread();
    DestroyTheAudioCodec();
    {
        std::lock_guard<std::mutex> locker(m_lockRemotePlaybackAudioDecode);
        for (AudioManagerTool** codec :
             {&m_pRemoteG726AudioCodec, &m_pRemoteADPCMAudioCodec, &m_pRemoteG711AudioCodec, &m_pRemoteAACAudioCodec}) {
            // JQAudio_Destroy takes the address of the member. The pointer is null afterwards, so
            // a DecodeAudioFrame() that gets the lock later returns -3 instead of using a
            // destroyed decoder, and a second teardown passes over it.
            if (*codec != nullptr) JQAudio_Destroy(codec);
            *codec = nullptr;
        }
    }
    {
        std::lock_guard<std::mutex> locker(m_lockLiveStreamVideoBuf);
        QBRQCCircleBuf::Dispose(m_pLiveStreamVideoBuf);
    }
    {
        std::lock_guard<std::mutex> locker(m_lockLiveStreamAudioDecode);
        QBRQCCircleBuf::Dispose(m_pLiveStreamAudioBuf);
    }
    QBRQCCircleBuf::Dispose(m_pLiveStreamTalkBuf);
    {
        std::lock_guard<std::mutex> locker(m_lockRemotePlaybackAudioDecode);
        QBRQCCircleBuf::Dispose(m_pRemotePlaybackAudioBuf);
    }
    {
        std::lock_guard<std::mutex> locker(m_lockRemotePlaybackVideoBuf);
        QBRQCCircleBuf::Dispose(m_pRemotePlaybackVideoBuf);
    }
    return 0;
}

// Gives the translated text for a status. A value not listed gives an empty string, so a caller
// that shows the text has to expect that.
QString QBRQCamera::GetDeviceStatusStringByValue(int nStatus) {
    switch (nStatus) {
    case JQP2P_STATUS_UNKNOWN: return tr("Status unknown");
    case JQP2P_STATUS_CONNECTING: return tr("Connecting");
    case JQP2P_STATUS_INITIALING: return tr("Initialing");
    case JQP2P_STATUS_CONNECT_FAILED: return tr("ConnectFailed");
    case JQP2P_STATUS_DISCONNECTED: return tr("Disconnected");
    case JQP2P_STATUS_INVALID_ID: return tr("InvalidID");
    case JQP2P_STATUS_OFFLINE: return tr("offline");
    case JQP2P_STATUS_CONNECT_TIMEOUT: return tr("Connect timeout");
    case JQP2P_STATUS_WRONG_PASSWORD: return tr("wrong password");
    case JQP2P_STATUS_INVALID_APP: return tr("Invalid App");
    case JQP2P_STATUS_EXCEED_MAX_USER: return tr("Exceed max user");
    case JQP2P_STATUS_CONNECTED: return tr("Connected");
    case 0xFFFFFF: return tr("Status unknown");
    default: return QString();
    }
}

// The DID is also the key by which callbacks are matched and the channel is closed. Change it only
// while disconnected: with a channel open, frames of the old DID would be dropped and a disconnect
// would name the new one.
int QBRQCamera::SetDID(QString sDID) {
    std::lock_guard<std::mutex> locker(m_lockLogin);
    m_strDID = std::move(sDID);
    return 0;
}

// Used by the next ConnectToDevice(); a channel that is already open is not affected.
int QBRQCamera::SetAccount(QString sUser) {
    std::lock_guard<std::mutex> locker(m_lockLogin);
    m_strUserName = std::move(sUser);
    return 0;
}

int QBRQCamera::SetPassword(QString sPassword) {
    std::lock_guard<std::mutex> locker(m_lockLogin);
    m_strPassword = std::move(sPassword);
    return 0;
}

int QBRQCamera::GetCameraStatus() {
    return m_nCameraConnectStatus;
}

int QBRQCamera::GetCameraType() {
    return m_nCameraType;
}

// Milliseconds are computed in 32 bits, so the result lies between 0 and 4294967295 and starts
// again from 0 about every 49.7 days. For example, 4294968 seconds give 4294968000, which wraps to
// 704. Use it for short differences, not as a date.
int64_t QBRQCamera::GetSystemCurrentTime() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    const uint32_t ms = static_cast<uint32_t>(tv.tv_sec) * 1000u + static_cast<uint32_t>(tv.tv_usec / 1000);
    return static_cast<int64_t>(ms);
}

// Function and user pointer change under one lock, so a reader that takes the same lock gets a
// matching pair. There is one slot: a new registration replaces the former one.
int QBRQCamera::RegisterVideoFrameCallBack(BRQVideoFrameCallBack fn, void* user) {
    std::lock_guard<std::mutex> locker(m_lockVideoFrameCallBack);
    m_pVideoFrameCallBack = fn;
    m_pVideoFrameCallBackUser = user;
    return 1;
}

QString QBRQCamera::GetAccount() {
    std::lock_guard<std::mutex> locker(m_lockLogin);
    return m_strUserName;
}

QString QBRQCamera::GetPassword() {
    std::lock_guard<std::mutex> locker(m_lockLogin);
    return m_strPassword;
}

QString QBRQCamera::GetDeviceName() {
    return m_strDeviceName;
}

QString QBRQCamera::GetCameraName() {
    return m_strDeviceName;
}

// Returns a copy made under the lock, so the caller never sees a half-updated set of versions.
BRQCameraVersionInfo QBRQCamera::GetCameraVersionInfo() {
    std::lock_guard<std::mutex> locker(m_lockVersionInfo);
    return m_stVersionInfo;
}

int QBRQCamera::GetCameraConnectMode() {
    return m_nConnectMode;
}
int QBRQCamera::GetCameraBrightness() {
    return m_nBright;
}
int QBRQCamera::GetCameraContrast() {
    return m_nContrast;
}
int QBRQCamera::GetCameraIRLed() {
    return m_nIRLed;
}
int QBRQCamera::GetCameraFlip() {
    return m_nFlip;
}

// ---- device link start-up and connection ------------------------------------------------------

int QBRQCamera::InitSDK() {
    char version[256];
    std::memset(version, 0, sizeof version);
    const int packed = JQP2P_GetSDKVersion(version, static_cast<int>(sizeof version));
    version[sizeof version - 1] = '\0';
    // The packed version holds one part per byte, highest first: 0x01020304 reads 1.2.3.4. Each
    // part is taken as a signed byte, so 0xFF shows as -1.
    const int c0 = static_cast<int8_t>((packed >> 24) & 0xFF);
    const int c1 = static_cast<int8_t>((packed >> 16) & 0xFF);
    const int c2 = static_cast<int8_t>((packed >> 8) & 0xFF);
    const int c3 = static_cast<int8_t>(packed & 0xFF);
    std::printf("JQP2P_API ver=%d.%d.%d.%d, %s\n", c0, c1, c2, c3, version);
    std::fflush(stdout);
    const QString text = QString("%1.%2.%3.%4").arg(c0).arg(c1).arg(c2).arg(c3);
    {
        std::lock_guard<std::mutex> locker(g_lockSDKVersion);
        m_strSDKVersion = text;
    }
    qCDebug(lcLink) << "SDK version:" << text;
    qCDebug(lcLink) << "SDK version" << text << "application version"
                    << "1.0.0";

    JQP2P_INIT_ENTRY entries[2];
    // Zeroing first leaves defined bytes behind each copied text. The copies include the
    // terminating NUL, and the static_asserts above guarantee that they fit.
    std::memset(entries, 0, sizeof entries);
    std::memcpy(entries[0].szDidPrefix, JQ_P2P_PREFIX_0, sizeof(JQ_P2P_PREFIX_0));
    std::memcpy(entries[0].szInitString, JQ_P2P_INIT_STRING_0, sizeof(JQ_P2P_INIT_STRING_0));
    std::memcpy(entries[1].szDidPrefix, JQ_P2P_PREFIX_1, sizeof(JQ_P2P_PREFIX_1));
    std::memcpy(entries[1].szInitString, JQ_P2P_INIT_STRING_1, sizeof(JQ_P2P_INIT_STRING_1));
    return JQP2P_Initialize(entries, 2);
}

int QBRQCamera::DeinitSDK() {
    return JQP2P_DeInitialize();
}

// Empty until InitSDK() has stored the text.
QString QBRQCamera::GetSDKVersion() {
    std::lock_guard<std::mutex> locker(g_lockSDKVersion);
    return m_strSDKVersion;
}

// Returns 0 when the channel was opened or the request was put off, -1 when the link is closed for
// good or DID or user name is empty, and otherwise the link's error code. An empty password is
// passed on. An opened channel is only the beginning: the camera's state arrives later through the
// callbacks.
int QBRQCamera::ConnectToDevice() {
    if (m_bLinkClosedForGood.load()) return -1;
    if (m_bWaitingForTheChannel.load()) {
        // The DID still belongs to an older camera's channel. The wish is only noted here;
        // ChannelIsFree() carries it out, and DisconnectToDevice() withdraws it.
        m_bConnectWhenTheChannelIsFree = true;
        return 0;
    }
    QString did;
    QString user;
    QString password;
    {
        // The three values are copied together, so they belong to one login, and the lock is free
        // again before the call into the link.
        std::lock_guard<std::mutex> locker(m_lockLogin);
        did = m_strDID;
        user = m_strUserName;
        password = m_strPassword;
    }
    if (did.isEmpty() || user.isEmpty()) return -1;
    // The password stays out of every log.
    qCDebug(lcLink) << "QBRQCamera::ConnectToDevice() the connect begining, DID =" << did << "username= " << user;
    // The answer gate is left alone: a reconnect from the link's thread may run while the GUI
    // thread is inside DisconnectToDevice, which reopens the gate itself when it ends.
    const int ret = JQP2P_Connect(did.toUtf8().constData(), user.toUtf8().constData(), password.toUtf8().constData());
    switch (ret) {
    // Callbacks are registered only now because the link ties them to a connected DID. In all
    // other cases, an already connected DID included, nothing is registered and the code goes back
    // to the caller.
    case ERR_JQP2P_SUCCESSFUL: RegisterSDKCallbackFunction(); return 0;
    case ERR_JQP2P_ALREADY_CONNECTED:
        qCDebug(lcLink) << "the connect failed, the reason is --->ERR_JQP2P_ALREADY_CONNECTED, DID =" << did;
        break;
    case ERR_JQP2P_EXCEED_MAX_CONNECT_NUM:
        qCDebug(lcLink) << "the connect failed, the reason is --->ERR_JQP2P_EXCEED_MAX_CONNECT_NUM, DID =" << did;
        break;
    case ERR_JQP2P_INVALID_PARAMETER:
        qCDebug(lcLink) << "the connect failed, the reason is --->ERR_JQP2P_INVALID_PARAMETER, DID =" << did;
        break;
    case ERR_JQP2P_NOT_INITIALIZED:
        qCDebug(lcLink) << "the connect failed, the reason is --->ERR_JQP2P_NOT_INITIALIZED, DID =" << did;
        break;
    default:
        qCDebug(lcLink) << "the connect failed, the reason is --->unknown, DID =" << did << "username= " << user;
        break;
    }
    return ret;
}

// Hands this camera to the link as the user pointer of all three callbacks, so the object must
// outlive the channel; ClearAllResource() sees to that by disconnecting first. A registration that
// fails is printed and the next one is still tried, so 0 means only that there was a DID to
// register for.
int QBRQCamera::RegisterSDKCallbackFunction() {
    QString did;
    {
        std::lock_guard<std::mutex> locker(m_lockLogin);
        did = m_strDID;
    }
    if (did.isEmpty()) return -1;
    const QByteArray id = did.toUtf8();
    int ret = JQP2P_SetStreamCallback(id.constData(), OnStreamCallback, this);
    if (ret == 0)
        std::printf("register stream call back ok!\n");
    else if (ret == ERR_JQP2P_NOT_INITIALIZED)
        std::printf("register stream call back error:ERR_JQP2P_NOT_INITIALIZED!\n");
    else
        std::printf("register stream call back failed: ERR_JQP2P_NO_CONNECT_THIS_DID!\n");
    ret = JQP2P_SetRecvMsgCallback(id.constData(), OnRecvMsgCallback, this);
    if (ret == 0)
        std::printf("register receive message call back ok!\n");
    else if (ret == ERR_JQP2P_NOT_INITIALIZED)
        std::printf("register receive message call back error:ERR_JQP2P_NOT_INITIALIZED!\n");
    else
        std::printf("register receive message call back failed: ERR_JQP2P_NO_CONNECT_THIS_DID!\n");
    ret = JQP2P_SetEventCallback(id.constData(), OnEventCallback, this);
    if (ret == 0)
        std::printf("register event call back ok!\n");
    else if (ret == ERR_JQP2P_NOT_INITIALIZED)
        std::printf("register event call back error:ERR_JQP2P_NOT_INITIALIZED!\n");
    else
        std::printf("register event call back failed: ERR_JQP2P_NO_CONNECT_THIS_DID!\n");
    std::fflush(stdout);
    return 0;
}

// Closes the channel in a way that allows a later connect: the gate shuts, answers under way
// drain, the link disconnects, the gate opens again. Meant for the GUI thread, which goes on
// serving queued calls meanwhile. Returns the link's result, or 0 when the link was already closed
// for good or a QString was thrown.
int QBRQCamera::DisconnectToDevice() {
    // Already closed for good: the DID's channel, if any, is a newer camera's.
    if (m_bLinkClosedForGood.load()) return 0;
    try {
        QString did;
        {
            std::lock_guard<std::mutex> locker(m_lockLogin);
            did = m_strDID;
        }
        // The DID's channel is an older camera's, still closing: nothing of this one to close.
        if (m_bWaitingForTheChannel.load()) {
            // Only the noted connect is withdrawn. A disconnect by DID would hit the older
            // camera's channel, so the link is not called, but listeners still hear the new
            // status.
            m_bConnectWhenTheChannelIsFree = false;
            m_nCameraConnectStatus = JQP2P_STATUS_DISCONNECTED;
            emit signal_DeviceStatusChanged(did, JQP2P_STATUS_DISCONNECTED);
            return ERR_JQP2P_NO_CONNECT_THIS_DID;
        }
        // Answers stop while the channel closes; the GUI thread keeps serving the queued calls
        // that link threads may be waiting on until the link has joined them. A status handler
        // that passed the gate before it closed may still reconnect: it ends first, so the
        // disconnect also closes what it opened.
        const QByteArray id = did.toUtf8();
        m_answerGate.SetClosing(true);
        // The lambda borrows id and its result is returned through ret, so the close has ended by
        // the time this line is done.
        const int ret = BRQAnswerGate::RunWhilePumping([this, &id]() { return CloseTheChannel(id); });
        m_answerGate.SetClosing(false);
        qCDebug(lcLink) << "QBRQCamera::DisconnectToDevice() ret=" << ret;
        // Stored before the signal goes out, so a slot that asks GetCameraStatus() already gets
        // the new state.
        m_nCameraConnectStatus = JQP2P_STATUS_DISCONNECTED;
        qCDebug(lcLink) << "QBRQCamera::DisconnectToDevice() device status:\n" << JQP2P_STATUS_DISCONNECTED;
        emit signal_DeviceStatusChanged(did, JQP2P_STATUS_DISCONNECTED);
        return ret;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::DisconnectToDevice()", e, CaughtLog::OneText);
        return 0;
    }
}

// Both callers shut the gate first, so no new answers pass while this waits. The wait is bounded:
// after ten seconds a warning is logged and the channel closes anyway, since one stuck handler
// must not hold up the teardown without end.
int QBRQCamera::CloseTheChannel(const QByteArray& id) {
    if (!m_answerGate.WaitDrained(std::chrono::seconds(10)))
        qCWarning(lcLink) << "QBRQCamera: an answer is still being handled while the channel closes, DID =" << id;
    return JQP2P_Disconnect(id.constData());
}

int QBRQCamera::SendToCamera(int msg, const void* record, unsigned len) const {
    // Closed for good: the DID's channel, if any, is a newer camera's; while waiting, an older one's.
    if (m_bLinkClosedForGood.load() || m_bWaitingForTheChannel.load()) return ERR_JQP2P_NO_CONNECT_THIS_DID;
    // A local copy in UTF-8 supplies the writable pointer for the call and lives until the send
    // has returned.
    QByteArray did = m_strDID.toUtf8();
    // The link copies the record into its own datagram and never writes it.
    return JQP2P_SendMsg(did.data(), msg, const_cast<void*>(record), len);
}

// The final close. Unlike DisconnectToDevice() it does not serve queued calls while it waits,
// emits no status signal and leaves the gate shut. From then on ConnectToDevice() returns -1,
// SendToCamera() reports no connection, and DisconnectToDevice() returns 0 without touching the
// link, so a newer camera can use the same DID.
int QBRQCamera::CloseTheLinkForGood() {
    // Before the gate closes: a status handler past the gate that reconnects finds it set, or its
    // connect ends before the wait below does and is closed with the channel.
    m_bLinkClosedForGood.store(true);
    QString did;
    {
        std::lock_guard<std::mutex> locker(m_lockLogin);
        did = m_strDID;
    }
    const QByteArray id = did.toUtf8();
    // Closed for good: the gate is not opened again.
    m_answerGate.SetClosing(true);
    // A camera still waiting for the DID's channel never had one: the older camera's close ends it.
    const int ret = m_bWaitingForTheChannel.load() ? ERR_JQP2P_NO_CONNECT_THIS_DID : CloseTheChannel(id);
    m_nCameraConnectStatus = JQP2P_STATUS_DISCONNECTED;
    qCDebug(lcLink) << "QBRQCamera::CloseTheLinkForGood() DID =" << id << "ret=" << ret;
    return ret;
}

// To be called before the first connect of a camera whose DID an older camera is still closing.
// Until ChannelIsFree(), connects are put off, sends are refused and disconnects stay local.
void QBRQCamera::WaitForTheChannel() {
    m_bWaitingForTheChannel.store(true);
}

int QBRQCamera::ChannelIsFree() {
    // The exchange ends the waiting and tests it in one step, so of several calls only the first
    // goes on to connect.
    if (!m_bWaitingForTheChannel.exchange(false)) return 0;
    // The wish is taken and cleared before connecting, so it counts once. Without one the result
    // is 0 and the camera stays unconnected until someone calls ConnectToDevice().
    const bool connect = m_bConnectWhenTheChannelIsFree;
    m_bConnectWhenTheChannelIsFree = false;
    return connect ? ConnectToDevice() : 0;
}

// ---- incoming frames and alarms ---------------------------------------------------------------

void QBRQCamera::DidReceiveSDKStreamCallBack(const char* did, const char* data, unsigned len) {
    // One camera's callback may be given any DID; frames that are not this camera's end here,
    // before their bytes are read.
    if (!IsDid(did, m_strDID)) return;
    BRQ_STREAM_HEAD head;
    // A frame whose head announces more than arrived is dropped whole.
    if (!ReadHead(data, len, head)) return;
    // Source 0 is the live stream and 1 the playback of a remote recording; the choice selects
    // worker, ring and decoder below. Higher values are dropped.
    const bool playback = head.bySource == 1;
    if (head.bySource > 1) return;
    // Exactly head and payload go into a video ring, so the ring always holds whole frames.
    const int frameLen = static_cast<int>(kHeadSize + head.nLen);
    // ReadHead() bounds the sum only by len, an unsigned that may exceed the int range. frameLen
    // is used only after this check.
    if (static_cast<uint64_t>(kHeadSize) + head.nLen > static_cast<uint64_t>(std::numeric_limits<int>::max())) return;
    char* frame = const_cast<char*>(data);

    switch (head.nCodec) {
    case 0:
        std::printf("The callback stream is unknown\n");
        std::fflush(stdout);
        return;
    case JQP2P_CODEC_MJPEG:
    case JQP2P_CODEC_H264: {
        // The recording takes every frame as it arrives, before the live ring may drop it.
        if (!playback) OfferRecordFrame(head, data + kHeadSize);
        // Without a running worker nobody would empty the ring, so nothing is stored. Recording
        // was served above and so does not depend on the live view being open.
        const int running = playback ? m_bRemoteRecordVideoThreadRuning.load() : m_bVideoPlayThreadRuning.load();
        if (running != 1) return;
        // The worker's decode loop counts the queue and says when it is so far behind that a key
        // frame should start the ring afresh; before that it catches up by making fewer pictures.
        BRQDecodeLoop& loop = playback ? m_playbackVideoLoop : m_liveVideoLoop;
        // A positive result means stored, 0 no room and -1 no ring. Only stored frames are
        // counted, which keeps the loop's count in step with the ring. The tests for 0 below leave
        // -1 alone, as there is nothing to empty.
        auto add = [&]() {
            const int stored = playback ? AddOneRemotePlaybackVideoFrame(frame, frameLen)
                                        : AddOneLiveStreamVideoFrame(frame, frameLen);
            if (stored > 0) loop.NoteFrameStored();
            return stored;
        };
        // The loop is told after each emptying; otherwise it would go on counting frames that are
        // gone and believe itself behind.
        auto reset = [&]() {
            const int emptied = playback ? ResetRemotePlaybackVideoBuf() : ResetLiveStreamVideoBuf();
            loop.NoteRingEmptied();
            return emptied;
        };
        if (head.nCodec == JQP2P_CODEC_MJPEG) {
            // Each MJPEG picture decodes on its own, so the one that found no room can be given up
            // and the next starts in an empty ring.
            if (add() == 0) reset();
        } else if (head.byFrameType == JQ_AV_FRAME_KEY) {
            // When the worker is too far behind, the queued frames are dropped here and not
            // elsewhere, because decoding can start afresh at a key frame.
            if (loop.EmptyRingAtKeyFrame()) reset();
            // A key frame that does not fit starts a fresh ring.
            if (add() == 0) {
                // The key frame is tried once more in the empty ring, since the predicted frames
                // after it depend on it. One larger than the whole ring is lost.
                reset();
                add();
            }
        } else if (head.byFrameType == JQ_AV_FRAME_PREDICTED) {
            // A predicted frame is not tried again: the frames it refers to have just been dropped
            // with the ring. H.264 frames of other types are ignored.
            if (add() == 0) reset();
        }
        return;
    }
    case JQP2P_CODEC_ADPCM:
    case JQP2P_CODEC_G726:
    case JQP2P_CODEC_G711:
    case JQP2P_CODEC_AAC: {
        // Sound is decoded here on the link's thread, so without a running player the work is
        // skipped altogether.
        const int running = playback ? m_bRemoteRecordAudioThreadRuning.load() : m_bAudioPlayThreadRuning.load();
        if (running != 1) return;
        switch (head.nCodec) {
        case JQP2P_CODEC_ADPCM:
            playback ? DealWithTheRemotePlaybackAudioCallbackADPCMData(data, len)
                     : DealWithTheAudioCallbackADPCMData(data, len);
            break;
        case JQP2P_CODEC_G726:
            playback ? DealWithTheRemotePlaybackAudioCallbackG726Data(data, len)
                     : DealWithTheAudioCallbackG726Data(data, len);
            break;
        case JQP2P_CODEC_G711:
            playback ? DealWithTheRemotePlaybackAudioCallbackG711Data(data, len)
                     : DealWithTheAudioCallbackG711Data(data, len);
            break;
        // Only AAC can get here, because the outer cases admit just four codecs.
        default:
            playback ? DealWithTheRemotePlaybackXSeriesAACAudioCallbackData(data, len)
                     : DealWithTheXSeriesAACAudioCallbackMData(data, len);
            break;
        }
        return;
    }
    default:
        std::printf("The callback stream have some error!\n");
        std::fflush(stdout);
        return;
    }
}

void QBRQCamera::DidReceiveSDKEventCallBack(const char* did, unsigned eventType, const char* /*data*/,
                                            unsigned /*len*/) {
    // Turns one event into an alarm row for the camera manager, holding this camera's DID and the
    // event type. A thrown QString is logged here; other exceptions are left to OnEventCallback().
    try {
        if (DidText(did) != m_strDID) return;
        BRQAlarmLogInfo row;
        row.did = m_strDID;
        row.event_type = static_cast<int>(eventType);
        row.rid = 0;
        row.reserve1 = 0;
        row.reserve2 = 0;
        QKCameraManager::GetInstance()->InsertOneAlarmInfo(row);
    } catch (const QString& e) {
        LogCaught("QBRQCamera::DidReceiveSDKEventCallBack()", e, CaughtLog::OneText);
    }
}

// Stores a whole frame under the ring's lock. Callers rely on the three results: positive for
// stored, 0 for not stored, -1 for no ring.
int QBRQCamera::AddOneLiveStreamVideoFrame(char* data, int len) {
    std::lock_guard<std::mutex> locker(m_lockLiveStreamVideoBuf);
    try {
        if (m_pLiveStreamVideoBuf == nullptr) return -1;
        const int written = m_pLiveStreamVideoBuf->Write(data, len);
        // A negative result of Write() becomes 0, so the caller empties the ring as it does when
        // there is no room, and -1 keeps its one meaning.
        return written < 0 ? 0 : written;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::AddOneLiveStreamVideoFrame()", e, CaughtLog::OneText);
        return 0;
    }
}

// 1 when emptied, -1 without a ring, 0 when a QString was thrown.
int QBRQCamera::ResetLiveStreamVideoBuf() {
    std::lock_guard<std::mutex> locker(m_lockLiveStreamVideoBuf);
    try {
        if (m_pLiveStreamVideoBuf == nullptr) return -1;
        m_pLiveStreamVideoBuf->Reset();
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::ResetLiveStreamVideoBuf()", e, CaughtLog::OneText);
        return 0;
    }
}

// Playback twin of AddOneLiveStreamVideoFrame(), with the same results but its own lock and ring,
// so live view and playback do not hold each other up.
int QBRQCamera::AddOneRemotePlaybackVideoFrame(char* data, int len) {
    std::lock_guard<std::mutex> locker(m_lockRemotePlaybackVideoBuf);
    try {
        if (m_pRemotePlaybackVideoBuf == nullptr) return -1;
        const int written = m_pRemotePlaybackVideoBuf->Write(data, len);
        return written < 0 ? 0 : written;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::AddOneRemotePlaybackVideoFrame()", e, CaughtLog::OneText);
        return 0;
    }
}

// Playback twin of ResetLiveStreamVideoBuf(), with the same results.
int QBRQCamera::ResetRemotePlaybackVideoBuf() {
    std::lock_guard<std::mutex> locker(m_lockRemotePlaybackVideoBuf);
    try {
        if (m_pRemotePlaybackVideoBuf == nullptr) return -1;
        m_pRemotePlaybackVideoBuf->Reset();
        return 1;
    } catch (const QString& e) {
        LogCaught("QBRQCamera::ResetRemotePlaybackVideoBuf()", e, CaughtLog::OneText);
        return 0;
    }
}

// The four live handlers share one lock and one ring and differ in decoder and codec. Results are
// those of DecodeAudioFrame().
int QBRQCamera::DealWithTheAudioCallbackADPCMData(const char* data, unsigned len) {
    return DecodeAudioFrame(m_lockLiveStreamAudioDecode, m_pLiveStreamAudioBuf, m_pADPCMAudioCodec, JQP2P_CODEC_ADPCM,
                            data, len);
}

int QBRQCamera::DealWithTheAudioCallbackG726Data(const char* data, unsigned len) {
    return DecodeAudioFrame(m_lockLiveStreamAudioDecode, m_pLiveStreamAudioBuf, m_pG726AudioCodec, JQP2P_CODEC_G726,
                            data, len);
}

int QBRQCamera::DealWithTheAudioCallbackG711Data(const char* data, unsigned len) {
    return DecodeAudioFrame(m_lockLiveStreamAudioDecode, m_pLiveStreamAudioBuf, m_pG711AudioCodec, JQP2P_CODEC_G711,
                            data, len);
}

int QBRQCamera::DealWithTheXSeriesAACAudioCallbackMData(const char* data, unsigned len) {
    return DecodeAudioFrame(m_lockLiveStreamAudioDecode, m_pLiveStreamAudioBuf, m_pAACAudioCodec, JQP2P_CODEC_AAC, data,
                            len);
}

// The four playback handlers have their own lock, ring and decoders. ADPCM and G.726 decoders
// carry state from one frame to the next, so sharing them with the live stream would mix two
// sounds.
int QBRQCamera::DealWithTheRemotePlaybackAudioCallbackADPCMData(const char* data, unsigned len) {
    return DecodeAudioFrame(m_lockRemotePlaybackAudioDecode, m_pRemotePlaybackAudioBuf, m_pRemoteADPCMAudioCodec,
                            JQP2P_CODEC_ADPCM, data, len);
}

int QBRQCamera::DealWithTheRemotePlaybackAudioCallbackG726Data(const char* data, unsigned len) {
    return DecodeAudioFrame(m_lockRemotePlaybackAudioDecode, m_pRemotePlaybackAudioBuf, m_pRemoteG726AudioCodec,
                            JQP2P_CODEC_G726, data, len);
}

int QBRQCamera::DealWithTheRemotePlaybackAudioCallbackG711Data(const char* data, unsigned len) {
    return DecodeAudioFrame(m_lockRemotePlaybackAudioDecode, m_pRemotePlaybackAudioBuf, m_pRemoteG711AudioCodec,
                            JQP2P_CODEC_G711, data, len);
}

// Differs from the live AAC handler only in lock, ring and decoder; the sizing by codec is the
// same.
int QBRQCamera::DealWithTheRemotePlaybackXSeriesAACAudioCallbackData(const char* data, unsigned len) {
    return DecodeAudioFrame(m_lockRemotePlaybackAudioDecode, m_pRemotePlaybackAudioBuf, m_pRemoteAACAudioCodec,
                            JQP2P_CODEC_AAC, data, len);
}
