#pragma once

// The session object of one registered camera: connection, the device link's
// callbacks, live and SD-card media, talk, pan-tilt and settings requests.
//
// Threads and ownership:
//  - The object lives in the GUI thread: construction, destruction, page calls
//    and every slot run there.
//  - The device link calls the stream, message and event bodies on its own
//    threads (one per kind and channel); they only touch rings, decoders,
//    answer copies and the atomic statuses below.
//  - Up to five workers of the object (live video, live sound, talk, playback
//    video, playback sound) each own one ring read side. Each is held by a
//    brq::WorkerHandle (its running flag, wake and thread), which only the GUI
//    thread starts, stops and joins; a stop clears the flag, wakes the worker
//    and joins it before its ring is released, and the device link's channel
//    is closed (DisconnectToDevice joins its threads) before teardown releases
//    anything; a deleted camera's channel is closed by the registry's closing
//    thread (CloseTheLinkForGood) before the object is deleted. Each worker
//    sleeps on its handle's wake (a leaf lock) until its ring holds something
//    for it or a stop.
//  - While recording, the record writer takes the frames the link's stream
//    thread copies into m_recordQueue and does all MP4 file work; StopRecord
//    ends the queue and joins it before the file is closed. Its handle is
//    m_recordWorker.
//  - At the program's quit every join ends at the quit's deadline
//    (brqquitdeadline.h): a worker still running then is let go, its stop
//    releases nothing it uses, and the object is never deleted
//    (HasWorkerLeftRunning); the process then ends without destroying it.
//
// Locks: each mutex member says what it guards; all are std::mutex, so the thread
// checker follows every hand-over through them. No lock of the object is taken
// while another lock of the object is held. A ring's own mutex may be taken
// inside a camera lock, never the other way round.
//  - m_recordQueue's own lock: a leaf, taken inside m_lockVideoRecord by the
//    start and stop and alone by the stream thread and the record writer.
//  - m_lockTalkAnswer: a leaf, held by the talk answer and the end of a talk the link has lost
//    only while each decides the talk request status.
//  - m_liveVideoLoop / m_playbackVideoLoop hold leaf locks of their own (the
//    pictures asked for, the newest decoded picture); nothing is taken under
//    them. The ring writers' notes to them are atomics.
// Connection status, media statuses, running flags, connection mode, talk
// request status and the image parameters are atomics.

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include "brqanswergate.h"
#include "brqaudiorules.h"
#include "brqbadpicturelog.h"
#include "brqcameraversioninfo.h"
#include "brqdecodehooks.h"
#include "brqdecodeloop.h"
#include "brqrecordqueue.h"
#include "brqrecordrules.h"
#include "brqrefusednotice.h"
#include "brqworkerhandle.h"
#include "jqp2p_api.h"
#include "qbrqccirclebuf.h"

class AudioManagerTool;
class MP4;
class QBRQAudioRecorder;
class QTimer;

// Names of the set answers: each is the 16-byte result record.
typedef MSG_SET_RESULT_RESP MSG_SET_CAMERA_PARAM_RESP;
typedef MSG_SET_RESULT_RESP MSG_SET_CAMERA_PARAM_DEFAULT_RESP;
typedef MSG_SET_RESULT_RESP MSG_SET_CURRENT_WIFI_RESP;
typedef MSG_SET_RESULT_RESP MSG_SET_USER_INFO_RESP;
typedef MSG_SET_RESULT_RESP MSG_SET_DATETIME_RESP;
typedef MSG_SET_RESULT_RESP MSG_SET_FTP_INFO_RESP;
typedef MSG_SET_RESULT_RESP MSG_SET_EMAIL_INFO_RESP;
typedef MSG_SET_RESULT_RESP MSG_SET_ALARM_INFO_RESP;
typedef MSG_SET_RESULT_RESP MSG_SET_SDCARD_REC_PARAM_RESP;
typedef MSG_SET_RESULT_RESP MSG_PTZ_CONTROL_RESP;

// Media status of live video, live sound, talk and recording.
enum BRQ_MEDIA_STATUS {
    BRQ_MEDIA_STATUS_RUNNING = 2,
    BRQ_MEDIA_STATUS_STOPPING = 3,
    BRQ_MEDIA_STATUS_REQUESTED = 4,
    BRQ_MEDIA_STATUS_STOPPED = 5,
};

// Copy of one answer on its way to the answer switch (data from malloc).
struct BRQRecvMsgInfo {
    int nReserved;
    unsigned nMsgType;
    unsigned nLen;
    char* pData;
};

// PCM bytes one sound frame of payloadLen bytes is decoded into (0 for a codec that is no sound).
uint64_t BRQPcmBufferSize(uint32_t codec, uint32_t payloadLen);

// Decodes one sound frame (head and payload, len bytes in all) of the given codec with decoder and
// hands the PCM to store, returning store's result; otherwise the decoder's result (0 or less), or
// 0 when the bytes do not hold the head and the payload it announces. pcmRoom sizes the PCM buffer
// from the codec and the payload length.
int BRQDecodeSoundFrame(AudioManagerTool* decoder, uint32_t codec, const char* data, unsigned len,
                        const std::function<int(const char* pcm, int n)>& store,
                        uint64_t (*pcmRoom)(uint32_t codec, uint32_t payloadLen) = BRQPcmBufferSize);

// Frame callback that can be registered; the object never calls it.
typedef int (*BRQVideoFrameCallBack)(const char*, int, const unsigned char*, int, int, int, int, int, void*);

class QBRQCamera : public QObject {
    Q_OBJECT

    friend class QBRQCameraTestPeer;
    // The decode loops' hooks look whether a receiver is connected to a signal.
    template <class>
    friend class brq::DecodeHooks;

public:
    // ---- members, in the order of the object's table ----
    QString m_strDID;
    QString m_strUserName;
    QString m_strPassword;

private:
    std::atomic<int> m_nVideoStreamType{0};
    std::atomic<int> m_nAudioStreamType{0};

public:
    std::atomic<int> m_nCameraConnectStatus{JQP2P_STATUS_UNKNOWN};

private:
    AudioManagerTool* m_pG726AudioCodec = nullptr;
    AudioManagerTool* m_pADPCMAudioCodec = nullptr;
    AudioManagerTool* m_pG711AudioCodec = nullptr;
    AudioManagerTool* m_pAACAudioCodec = nullptr;
    AudioManagerTool* m_pRemoteG726AudioCodec = nullptr;
    AudioManagerTool* m_pRemoteADPCMAudioCodec = nullptr;
    AudioManagerTool* m_pRemoteG711AudioCodec = nullptr;
    AudioManagerTool* m_pRemoteAACAudioCodec = nullptr;
    MP4* m_hMP4Handle = nullptr;
    QBRQCCircleBuf* m_pLiveStreamVideoBuf = nullptr;
    QBRQCCircleBuf* m_pLiveStreamAudioBuf = nullptr;
    QBRQCCircleBuf* m_pLiveStreamTalkBuf = nullptr;
    QBRQCCircleBuf* m_pRemotePlaybackVideoBuf = nullptr;
    QBRQCCircleBuf* m_pRemotePlaybackAudioBuf = nullptr;
    // The five workers: each one's running flag, wake and thread (brqworkerhandle.h). The live
    // video worker is woken by a frame in its ring, a collected picture, a stop; the live sound
    // worker by a write to its ring, a stop; the talk worker by a write to its ring, a talk
    // answer, a stop; the playback video worker by a frame in its ring, a stop; the playback
    // sound worker by a block in its ring, a stop. The rings notify them as their write wakes.
    brq::WorkerHandle m_videoWorker;
    brq::WorkerHandle m_soundWorker;
    brq::WorkerHandle m_talkWorker;
    brq::WorkerHandle m_playbackVideoWorker;
    brq::WorkerHandle m_playbackSoundWorker;
    // The workers' running flags, threads (0 while none is held) and start identifiers, under
    // the object's own names.
    std::atomic<int>& m_bVideoPlayThreadRuning = m_videoWorker.Running();
    std::atomic<int>& m_bAudioPlayThreadRuning = m_soundWorker.Running();
    std::atomic<int>& m_bTalkThreadRuning = m_talkWorker.Running();
    std::atomic<int>& m_bRemoteRecordVideoThreadRuning = m_playbackVideoWorker.Running();
    std::atomic<int>& m_bRemoteRecordAudioThreadRuning = m_playbackSoundWorker.Running();
    std::atomic<int8_t> m_nTalkRequestStatus{-1};
    std::atomic<int> m_nTalkAudioCodec{0};
    std::atomic<int> m_nVideoStatus{BRQ_MEDIA_STATUS_STOPPED};
    std::atomic<int> m_nAudioStatus{BRQ_MEDIA_STATUS_STOPPED};
    std::atomic<int> m_nTalkStatus{BRQ_MEDIA_STATUS_STOPPED};
    std::atomic<int> m_nVideoRecordStatus{BRQ_MEDIA_STATUS_STOPPED};
    const pthread_t& m_TalkThreadHandle = m_talkWorker.Thread();
    const pthread_t& m_PlayAudioThreadHandle = m_soundWorker.Thread();
    const pthread_t& m_PlayVideoThreadHandle = m_videoWorker.Thread();
    const pthread_t& m_RemoteRecordVideoThreadHandle = m_playbackVideoWorker.Thread();
    const pthread_t& m_RemoteRecordAudioThreadHandle = m_playbackSoundWorker.Thread();
    const unsigned& m_TalkThreadID = m_talkWorker.Id();
    const unsigned& m_PlayAudioThreadID = m_soundWorker.Id();
    const unsigned& m_PlayVideoThreadID = m_videoWorker.Id();
    const unsigned& m_RemoteRecordVideoThreadID = m_playbackVideoWorker.Id();
    const unsigned& m_RemoteRecordAudioThreadID = m_playbackSoundWorker.Id();
    QString m_strVideoRecordFilePath;
    QString m_strVideoRecordDirPath;
    JQP2P_AV_PARAMETER m_stAVParameter{};
    std::atomic<int> m_nVideoResolution{2};

public:
    std::atomic<int> m_nBright{150};
    std::atomic<int> m_nContrast{6};

private:
    std::atomic<int> m_nSaturation{180};
    std::atomic<int> m_nOSD{1};
    std::atomic<int> m_nMode{0};

public:
    std::atomic<int> m_nFlip{0};
    std::atomic<int> m_nIRLed{1};

private:
    std::atomic<int> m_nCameraType{0xFF};
    QBRQAudioRecorder* m_pAudioRecorder = nullptr;
    QTimer* m_pPTZTimer = nullptr;
    BRQVideoFrameCallBack m_pVideoFrameCallBack = nullptr;
    std::mutex m_lockVideoFrameCallBack;  // guards the stored frame callback and its user pointer
    void* m_pVideoFrameCallBackUser = nullptr;
    QElapsedTimer m_timerVideoRecord;
    int m_nEveryRecordFileTime = 1800000;
    std::atomic<int> m_bIsSnapping{0};
    // guards the MP4 writer, the record status, the record file's kind, path and frame count
    // (start, stop, segment change, each write)
    std::mutex m_lockVideoRecord;
    QImage m_imageVideoFrame;
    // The decode loops of the live and the SD-card playback video workers (pictures asked for,
    // the newest decoded picture, the catch-up state the ring writers read).
    BRQDecodeLoop m_liveVideoLoop;
    BRQDecodeLoop m_playbackVideoLoop;
    // Whether a refused, an unreadable or a too costly live picture of the current period has been told.
    brq::RefusedPictureNotice m_refusedNotice;
    brq::RefusedPictureNotice m_unreadableNotice;
    brq::RefusedPictureNotice m_costlyNotice;
    std::mutex m_lockSnap;  // guards m_imageLastFrame (the last picture shown) and one snapshot save at a time
    // The device's own snapshot, the icon last taken from it, and when its bad snapshots are said in
    // the log: on the link's message thread only.
    QImage m_imageDeviceSnap;
    brq::BadPictureLog m_badSnapshots;
    QImage m_imageLastFrame;

public:
    BRQCameraVersionInfo m_stVersionInfo;
    QString m_strDeviceName;
    // The registry's name for the same display-name field.
    QString& m_strCameraName = m_strDeviceName;

private:
    // guards the locked accessors of the live sound ring
    std::mutex m_lockLiveStreamAudioBuf;
    // guards the content of the live video ring (make, add, reset, take one frame into the
    // worker's own buffer, which grows under it for a larger frame, release)
    std::mutex m_lockLiveStreamVideoBuf;
    // guards the content of the playback video ring, as m_lockLiveStreamVideoBuf the live one
    std::mutex m_lockRemotePlaybackVideoBuf;
    // guards the locked accessors of the playback sound ring
    std::mutex m_lockRemotePlaybackAudioBuf;
    // guards the four live decoders while one frame is decoded, and the live sound ring
    // pointer while it is made or released
    std::mutex m_lockLiveStreamAudioDecode;
    // guards the four playback decoders while one frame is decoded, and the playback sound
    // ring pointer while it is made or released
    std::mutex m_lockRemotePlaybackAudioDecode;

public:
    std::atomic<int> m_nConnectMode{2};

private:
    std::atomic<int> m_bPTZRunForLong{0};
    std::atomic<int> m_nPTZRunDirection{0};
    QList<int> m_listSupportVideoResolution;
    MSG_GET_CAMERA_PARAM_RESP m_stCameraParam{};
    MSG_GET_CURRENT_WIFI_RESP m_stCurrentWifi{};
    MSG_GET_WIFI_LIST_RESP m_stWifiList{};
    MSG_GET_USER_INFO_RESP m_stUserInfo{};
    MSG_GET_DATETIME_RESP m_stDatetime{};
    MSG_GET_FTP_INFO_RESP m_stFTPInfo{};
    MSG_GET_EMAIL_INFO_RESP m_stEmailInfo{};
    MSG_GET_ALARM_INFO_RESP m_stAlarmInfo{};
    MSG_GET_SDCARD_REC_PARAM_RESP m_stSDCardRecParam{};
    MSG_GET_DEVICE_VERSION_RESP m_stDeviceVersion{};
    MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP m_stRecordDayByMonth{};

    // Locks beside the object's table (their order: the top of this file).
    std::mutex m_lockLogin;  // guards the login texts (read by a reconnect on the link's thread)
    // guards the AV parameter block, both codec values and the list of supported resolutions
    // (the link's thread and the GUI thread both refill the parameters)
    std::mutex m_lockAVParams;
    std::mutex m_lockVersionInfo;  // guards m_stVersionInfo (written on the link's thread)

public:
    // ---- object (qbrqcamera.cpp) ----
    QBRQCamera(QString sDID, QString sUser, QString sPassword, QObject* parent = nullptr);
    ~QBRQCamera() override;
    QBRQCamera(const QBRQCamera&) = delete;
    QBRQCamera& operator=(const QBRQCamera&) = delete;

    int InitData();
    int ClearAllResource();
    static QString GetDeviceStatusStringByValue(int nStatus);
    int SetDID(QString sDID);
    int SetAccount(QString sUser);
    int SetPassword(QString sPassword);
    int GetCameraStatus();
    int GetCameraType();
    int64_t GetSystemCurrentTime();
    int RegisterVideoFrameCallBack(BRQVideoFrameCallBack fn, void* user);

    // Copies, taken under their lock.
    QString GetAccount();
    QString GetPassword();
    QString GetDeviceName();
    QString GetCameraName();
    BRQCameraVersionInfo GetCameraVersionInfo();
    int GetCameraConnectMode();
    int GetCameraBrightness();
    int GetCameraContrast();
    int GetCameraIRLed();
    int GetCameraFlip();

    // ---- device link start-up and connection (qbrqcamera.cpp) ----
    static int InitSDK();
    static int DeinitSDK();
    static QString GetSDKVersion();
    int ConnectToDevice();
    int RegisterSDKCallbackFunction();
    int DisconnectToDevice();
    // Closes the device link's channel for good, on the calling thread (any thread; the registry
    // calls it off the GUI thread for a deleted camera, since the link may be waiting for a connect
    // attempt to end): answers stop at once, a reconnect on its way ends first and is closed too,
    // and no callback of the link reaches the object once it has returned. From then on
    // ConnectToDevice, DisconnectToDevice and SendToCamera leave the link alone: a camera added
    // again under the same DID owns its channel. JQP2P_Disconnect's result.
    int CloseTheLinkForGood();
    // A worker of the object (media or record writer) was left running at the quit's deadline: the
    // object and what it holds must never be destroyed. GUI thread.
    bool HasWorkerLeftRunning() const;
    // The live video worker is told to stop, or none runs: a receiver of its frames that decodes one
    // on the worker ends that decode. Any thread.
    bool LiveVideoToStop();
    // A camera added again under a DID whose deleted camera still closes the DID's channel: until
    // ChannelIsFree, the object leaves that channel alone (it is not its own). ConnectToDevice
    // only notes that the camera is to connect then (and returns 0), DisconnectToDevice that it is
    // not (and reports the camera disconnected), SendToCamera sends nothing and CloseTheLinkForGood
    // has no channel to close. GUI thread only.
    void WaitForTheChannel();
    // The DID's old channel has gone: connects when the camera is to be connected. The connect's
    // result, or 0 when there was nothing to do.
    int ChannelIsFree();
    // Sends one message to the camera (the record's len bytes, or none when record is null) and
    // returns the device link's result; nothing once the link is closed for good (-203).
    int SendToCamera(int msg, const void* record = nullptr, unsigned len = 0) const;
    template <typename Record>
    int SendRecordToCamera(int msg, const Record& record) const {
        return SendToCamera(msg, &record, static_cast<unsigned>(sizeof(Record)));
    }

    // ---- incoming frames and alarms (qbrqcamera.cpp) ----
    void DidReceiveSDKStreamCallBack(const char* did, const char* data, unsigned len);
    void DidReceiveSDKEventCallBack(const char* did, unsigned eventType, const char* data, unsigned len);
    int AddOneLiveStreamVideoFrame(char* data, int len);
    int ResetLiveStreamVideoBuf();
    int AddOneRemotePlaybackVideoFrame(char* data, int len);
    int ResetRemotePlaybackVideoBuf();
    int DealWithTheAudioCallbackADPCMData(const char* data, unsigned len);
    int DealWithTheAudioCallbackG726Data(const char* data, unsigned len);
    int DealWithTheAudioCallbackG711Data(const char* data, unsigned len);
    int DealWithTheXSeriesAACAudioCallbackMData(const char* data, unsigned len);
    int DealWithTheRemotePlaybackAudioCallbackADPCMData(const char* data, unsigned len);
    int DealWithTheRemotePlaybackAudioCallbackG726Data(const char* data, unsigned len);
    int DealWithTheRemotePlaybackAudioCallbackG711Data(const char* data, unsigned len);
    int DealWithTheRemotePlaybackXSeriesAACAudioCallbackData(const char* data, unsigned len);

    // ---- answer dispatch and answer handlers (qbrqcamera_answers.cpp) ----
    void DidReceiveSDKAllMsgCallBack(const char* did, unsigned msgType, const char* data, unsigned len);
    int DealWithTheReceivedMsg(void* msg);
    int DealWithTheTalkCallbackData(const char* data, unsigned len);
    int DealWithTheGetCameraStatusMsg(const MSG_CONNECT_STATUS* resp);
    int DealWithTheGetOneSnapPictureMsg(const char* data, unsigned len);
    void SayBadSnapshots(const brq::BadPictureLog::Line& line) const;
    int DealWithTheBroadCastDeviceStatusChange(MSG_CONNECT_STATUS* resp);
    int DealWithTheGetCameraParamMsg(const MSG_GET_CAMERA_PARAM_RESP* pResp);
    int DealWithTheGetCameraWifiMsg(const MSG_GET_CURRENT_WIFI_RESP* pResp);
    int DealWithTheGetCameraWifiListmMsg(const MSG_GET_WIFI_LIST_RESP* pResp);
    int DealWithTheGetUserInfoMsg(const MSG_GET_USER_INFO_RESP* pResp);
    int DealWithTheGetDatetimeMsg(const MSG_GET_DATETIME_RESP* pResp);
    int DealWithTheGetFTPInfoMsg(const MSG_GET_FTP_INFO_RESP* pResp);
    int DealWithTheGetEmailInfoMsg(const MSG_GET_EMAIL_INFO_RESP* pResp);
    int DealWithTheGetAlarmInfoMsg(const MSG_GET_ALARM_INFO_RESP* pResp);
    int DealWithTheGetSDCardInfoMsg(const MSG_GET_SDCARD_REC_PARAM_RESP* pResp);
    int DealWithTheGetDeviceHardVersionInfoMsg(const MSG_GET_DEVICE_VERSION_RESP* pResp);
    int DealWithTheSetCameraParamsMsg(const MSG_SET_CAMERA_PARAM_RESP* pResp);
    int DealWithTheSetRecoverDefaultParamsMsg(const MSG_SET_CAMERA_PARAM_DEFAULT_RESP* pResp);
    int DealWithTheSetCurrentWifiMsg(const MSG_SET_CURRENT_WIFI_RESP* pResp);
    int DealWithTheSetUserInfoMsg(const MSG_SET_USER_INFO_RESP* pResp);
    int DealWithTheSetDatetimeInfoMsg(const MSG_SET_DATETIME_RESP* pResp);
    int DealWithTheSetFTPInfoMsg(const MSG_SET_FTP_INFO_RESP* pResp);
    int DealWithTheSetEmailInfoMsg(const MSG_SET_EMAIL_INFO_RESP* pResp);
    int DealWithTheSetAlarmInfoMsg(const MSG_SET_ALARM_INFO_RESP* pResp);
    int DealWithTheSetSDCardInfoMsg(const MSG_SET_SDCARD_REC_PARAM_RESP* pResp);
    int DealWithTheGetRemoteRecordDayByMonthResp(const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP* pResp);
    int DealWithTheGetRemoteRecordFilesByDayResp(const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP* pResp);
    int DealWithTheStartPlayRemoteRecordFileResp(const MSG_START_PLAY_REC_FILE_RESP* pResp);
    int DealWithTheStopPlayRemoteRecordFileResp(const MSG_STOP_PLAY_REC_FILE_RESP* pResp);

    // ---- reconnect and re-request (qbrqcamera_answers.cpp) ----
    int ListenTheCameraStatusChange(int nStatus);
    int ReRequestTheVideoStream();
    int ReConnectToDevice();
    int GetTheCamearaHardVersionInfo();
    const uint8_t* GetTheAVVideoResolutionParams();

    // ---- live video (qbrqcamera_video.cpp) ----
    int StartVideo();
    int StopVideo();
    int StartPlayVideoThread();
    int StopPlayVideoThread();
    int CreateTheLiveStreamVideoBuf();
    int DestroyTheLiveStreamVideoBuf();
    char* GetAndRemoveOneLiveStreamVideoFrame(int& len, BRQ_STREAM_HEAD& head);
    int GetAndRemoveOneLiveStreamVideoFrame(char*& frame);
    bool IsLiveStreamVideoBufCreated();
    int GetTheAVCodeParams();
    int GetVideoStreamType();
    // Pictures are made only for receivers that ask: fitted into box (a pane's size), or at full
    // size for QSize(); nothing is converted while no receiver asks. A receiver asks again when
    // its box changes and stops when it no longer shows the pictures (any thread).
    void AskForLivePictures(const void* receiver, const QSize& box);
    void StopLivePictures(const void* receiver);
    void AskForPlaybackPictures(const void* receiver, const QSize& box);
    void StopPlaybackPictures(const void* receiver);
    static void* PlayVideoThread(void* camera);
    void PlayVideoProcess();
    void StopAllThread();

    // ---- snapshot and MP4 recording (qbrqcamera_video.cpp) ----
    int SnapOnePicture(const QString& sDirPath);
    int StartRecord(const QString& sDirPath, long nEveryFileTime);
    int StopRecord();
    // Tells the record writer to put what has arrived into the file and end, without waiting for
    // it; StopRecord then joins it and closes the file. Frames arriving meanwhile are left out.
    void FinishRecordingSoon();
    int SnapPicture();
    // Why the last StartRecord failed or the last recording ended by itself, and why the last
    // SnapOnePicture saved nothing (brq::MediaFailure values, 0 when nothing failed).
    int GetVideoRecordFailure();
    int GetSnapFailure();

    // ---- live sound (qbrqcamera_audio.cpp) ----
    int StartAudio();
    int StopAudio();
    int StartPlayAudioThread();
    int StopPlayAudioThread();
    int CreateTheAuidoCodec();
    int DestroyTheAudioCodec();
    int CreateTheLiveStreamAudioBuf();
    int DestroyTheLiveStreamAudioBuf();
    int AddOneLiveStreamAudioFrame(char* data, int len);
    int GetAndRemoveOneLiveStreamAudioFrame(char* buf, int len);
    int ResetLiveStreamAudioBuf();
    static void* AudioThread(void* camera);
    void PlayAudioProcess();

    // ---- talk (qbrqcamera_audio.cpp) ----
    int StartTalk();
    int StopTalk();
    int StartGatherSendTalkAudioThread();
    int StopGatherSendTalkAudioThread();
    int StartTalkThread();
    int StopTalkThread();
    // 1 capture started; 0 a capture object exists already, or the input did not start (why
    // then says so when given).
    int StartAudioRecord(brq::TalkFailure* why = nullptr);
    int StopAudioRecord();
    int CreateTheLiveStreamTalkBuf();
    int DestroyTheLiveStreamTalkBuf();
    static void* TalkThread(void* camera);
    void SendTalkDataProcess();

    // ---- pan-tilt and presets (qbrqcamera_ptz.cpp) ----
    int StopAllPTZGo();
    int GoUp();
    int GoDown();
    int GoLeft();
    int GoRight();
    int RunThePTZ(int nDirection);
    int StartKeepPTZRunningForM(int nDirection);
    int StartKeepPTZRunningForX(int nDirection);
    int RunThePTZForLong(int nDirection);
    void StopThePTZForLong();
    int StartGoLeftRight();
    int StartGoUpDown();
    int StopGoLeftRight();
    int StopGoUpDown();
    int SetCameraPresetBit(int n);
    int RunCameraPresetBit(int n);
    int SetPresetBit(int n);
    int GoToThePresetBit(int n);

    // ---- SD-card recordings (qbrqcamera_ptz.cpp) ----
    int GetAllRemoteRecordDayByMonth(int nYear, int nMonth, int nType);
    int GetAllRemoteRecordDayByMonth2(int nYearMonth, int nType);
    int GetAllRemoteRecordFilesInOneDay(int nYear, int nMonth, int nDay, int nType, int nFirst, int nLast);
    int GetAllRemoteRecordFilesInOneDay2(int nYearMonDay, int nType, int nFirst, int nLast);
    int GetAllAlarmRemoteRecordFiles(int nYearMonDay, int nFirst, int nLast);
    int GetAllScheduleRemoteRecordFiles(int nYearMonDay, int nFirst, int nLast);
    int GetAllTypesRemoteRecordFiles(int nYearMonDay, int nFirst, int nLast);
    int StartPlayRemoteRecordFile(const QString& sPath, int nStartSecond);
    int StopPlayRemoteRecordFile(const QString& sPath);
    int StartPlayTheRemoteRecordVideoThread();
    int StopPlayTheRemoteRecordVideoThread();
    int StartRemoteRecordVideoThread();
    int StopRemoteRecordVideoThread();
    int StartPlayTheRemoteRecordAudioThread();
    int StopPlayTheRemoteRecordAuidoThread();
    int StartRemoteRecordAudioThread();
    int StopRemoteRecordAuidoThread();
    int StartPlayTheRemoteRecordThread();
    int StopPlayTheRemoteRecordThread();
    static void* RemoteRecordVideoThread(void* camera);
    static void* RemoteRecordAudioThread(void* camera);
    void RemotePlaybackPlayVideoProcess();
    void RemotePlaybackPlayAudioProcess();
    int CreateTheRemotePlaybackVideoBuf();
    int DestroyTheRemotePlaybackVideoBuf();
    int CreateTheRemotePlaybackAuidoCodec();
    int DestroyTheRemotePlaybackAudioCodec();
    char* GetAndRemoveOneRemotePlaybackVideoFrame(int& len, BRQ_STREAM_HEAD& head);
    int GetAndRemoveOneRemotePlaybackVideoFrame(char*& frame);
    int CreateTheRemotePlaybackAudioBuf();
    int DestroyTheRemotePlaybackAudioBuf();
    int AddOneRemotePlaybackAudioFrame(char* data, int len);
    int GetAndRemoveOneRemotePlaybackAudioFrame(char* buf, int len);
    int ResetRemotePlaybackAudioBuf();
    int RequestTheVideoStream();
    int RequestTheAudioStream();
    int RequestTheTalkStream();

    // ---- settings requests and status getters (qbrqcamera_ptz.cpp) ----
    int GetAllCameraParams();
    int GetCameraCurrentWifiParams();
    int GetCameraScanWifiList();
    int GetCameraUserInfo();
    int GetCameraDatetimeInfo();
    int GetCameraFTPInfo();
    int GetCameraEmailInfo();
    int GetCameraAlarmInfo();
    int GetCameraSDCardInfo();
    int GetCameraHardVersionInfo();
    int SetCameraRecoverDefaultParams();
    int FormatSDCard();
    int SetCameraResolution(int nValue);
    int SetCameraBright(int nValue);
    int SetCameraContrast(int nValue);
    int SetCameraHue(int nValue);
    int SetCameraSaturation(int nValue);
    int SetCameraOSD(int nValue);
    int SetCameraMode(int nValue);
    int SetCameraFlip(int nValue);
    int SetCameraIRLed(int nIRLed);
    int SetCameraParams(const MSG_GET_CAMERA_PARAM_RESP* pParams);
    int SetCamerAllParams(int nResolution, int nBright, int nContrast, int nIRLed, int nOSD, int nMode, int nFlip,
                          int nSaturation, int nHue, int nMask);
    int SetCameraCurrentWifiInfo(const MSG_GET_CURRENT_WIFI_RESP* pWifi);
    int SetCameraUserInfo(const MSG_GET_USER_INFO_RESP* pUser);
    int SetCameraDatetimeInfo(const MSG_GET_DATETIME_RESP* pDatetime);
    int SetCameraFTPInfo(const MSG_GET_FTP_INFO_RESP* pFTP);
    int SetCameraEmailInfo(const MSG_GET_EMAIL_INFO_RESP* pEmail);
    int SetCameraAlarmInfo(const MSG_GET_ALARM_INFO_RESP* pAlarm);
    int SetCameraSDCardInfo(const MSG_GET_SDCARD_REC_PARAM_RESP* pSDCard);
    int SetWifiInfo(QString sSSID, QString sWpaPsk, int nEnable, int nChannel, int nMode, int nAuthtype, int nEncrypt,
                    int nKeyFormat, int nDefKey, QString sKey1, QString sKey2, QString sKey3, QString sKey4,
                    int nKey1Bits, int nKey2Bits, int nKey3Bits, int nKey4Bits);
    int SetUserInfo(QString sAdminName, QString sAdminPassword, QString sVisitorName, QString sVisitorPassword);
    int SetDateTimeInfo(int nSecToNow, int nSecTimeZone, int bEnableNTP, QString sNtpServer);
    int SetFTPInfo(QString sServer, QString sUser, QString sPassword, QString sDir, int nPort, int nMode);
    int SetEmailInfo(QString sServer, QString sSender, QString sUser, QString sPassword, QString sReceiver1,
                     QString sReceiver2, QString sReceiver3, QString sReceiver4, QString sSubject, int nPort,
                     int nSSLAuth);
    int SetAlarmInfo(int bMotionArmed, int nMotionSensitivity, int bInputArmed, int nIoInLevel, int nIoLinkage,
                     int nPreset, int bMail, int bSnapshot, int bRecord, int bFtpSnapshot, int bFtpRecord);
    int SetSDCardInfo(int bRecordCoverEnable, int nRecordTimer, int bRecordTimeEnable);
    int RestartCamera();
    int GetVideoStatus();
    int GetAudioStatus();
    int GetTalkStatus();
    int GetTheRemotePlaybackVideoStatus();
    int GetTheRemotePlaybackAudioStatus();
    int GetTalkRequestStatus();
    // Why the last talk the camera granted could not run on this side (brq::TalkFailure, 0 none).
    int GetTalkFailure();
    int GetVideoRecordStatus();
    int GetCameraConnectStatus();
    int GetVideoStreamResolution();
    int GetAudioStreamType();
    QList<int> GetSupportVideoResolution();
    void ConnectAllSignalSlots();
    void CreateTheTimer();
    void DestroyTheTimer();

signals:
    void signal_videoStatusChanged(int nStatus);
    void signal_audioStatusChanged(int nStatus);
    void signal_talkStatusChanged(int nStatus);
    void signal_talkRequestStatusChanged(QString sDID, int nTalkRequesStatus, int nTalkStatus);
    void signal_videoRecordStatusChanged(int nStatus);
    // A running recording ended because its file could not be written (brq::MediaFailure).
    void signal_videoRecordFailed(int nReason);
    // The camera sends live pictures larger than the client takes (the size one of them
    // declares): sent at the first refused picture of a play, and again at the first after a
    // picture shown; not for the others. A refused snapshot answer (the device's thumbnail) is only
    // logged.
    void signal_videoPicturesRefused(QString sDID, int nWidth, int nHeight);
    // The camera sends live pictures that cannot be read (damaged JPEG pictures, H.264 frames that
    // decode to no picture), or that are refused for their cost (JPEG pictures of more scans than a
    // picture may have): each as often as the refusal above.
    void signal_videoPicturesUnreadable(QString sDID);
    void signal_videoPicturesTooCostly(QString sDID);
    void signal_remotePlabybackVideoStatusChanged(int nStatus);
    void signal_remotePlabybackAudioStatusChanged(int nStatus);
    void signal_broadcastDeviceStatusChanged(QString sDID, int nStatus);
    void signal_DeviceStatusChanged(QString sDID, int nStatus);
    void signal_GetCameraParams(QString sDID, const MSG_GET_CAMERA_PARAM_RESP* pResp);
    void signal_SetCameraParamsFinished(QString sDID, int nResult);
    void signal_SetRecoverDefaultParamsFinished(QString sDID, int nResult);
    void signal_GetUserInfo(QString sDID, const MSG_GET_USER_INFO_RESP* pResp);
    void signal_SetUserInfoFinished(QString sDID, int nResult);
    void signal_GetDeviceCurrentWifiParams(QString sDID, const MSG_GET_CURRENT_WIFI_RESP* pResp);
    void signal_SetDeviceCurrentWifiFinished(QString sDID, int nResult);
    void signal_GetOneWifiObjWhenScanWifi(QString sDID, const JQP2P_RESULT_WIFI_INFO* pResp, int nIndex, bool bEnd);
    void signal_GetAllScanWifi(QString sDID, const MSG_GET_WIFI_LIST_RESP* pResp);
    void signal_GetDateTimeParams(QString sDID, const MSG_GET_DATETIME_RESP* pResp);
    void signal_SetDateTimeFinished(QString sDID, int nResult);
    // After each snapshot answer: the icon taken from it, or a null image for one refused (the stored
    // icon stays as it was).
    void signal_SucceedSnapOnePicture(QString sDID, const QImage& snapImage);
    // Direct connections only: points into the answer the link's thread is reading.
    void signal_SucceedSnapOnePictureData(QString sDID, const char* pSnapImageData, int nDataSize);
    void signal_GetSDCardParams(QString sDID, const MSG_GET_SDCARD_REC_PARAM_RESP* pResp);
    void signal_SetSDCardParamsFinished(QString sDID, int nResult);
    void signal_GetEmailInfo(QString sDID, const MSG_GET_EMAIL_INFO_RESP* pResp);
    void signal_SetEmailInfoFinished(QString sDID, int nResult);
    void signal_GetFTPInfo(QString sDID, const MSG_GET_FTP_INFO_RESP* pResp);
    void signal_SetFTPInfoFinished(QString sDID, int nResult);
    void signal_GetAlarmInfo(QString sDID, const MSG_GET_ALARM_INFO_RESP* pResp);
    void signal_SetAlarmInfoFinished(QString sDID, int nResult);
    void signal_GetDeviceHardVersionInfo(QString sDID, const MSG_GET_DEVICE_VERSION_RESP* pResp);
    void signal_GetTheTalkStatusSucceed(QString sDID, int nResult);
    void signal_ReceiveOneMJPEGImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    // The frame data signals (the JPEG, H.264, YUV and RGB24 data of live and playback, and the
    // taken frames) are for direct connections only (brq::ConnectDirect, brqdirectonly.h): each
    // points into a frame or a picture buffer a worker fills again once the emission returns. Any
    // other connection fails loudly. The picture signals (const QImage&) may be queued.
    // Direct connections only.
    void signal_ReceiveOneMJPEGImageDataNotify(QString sDID, const char* pImage, int nDataSize, int nTimeTamp);
    // Direct connections only.
    void signal_ReceiveOneYUVDataFrameNotify(QString sDID, const char* yuvData, int nLength, int nWidth, int nHeight,
                                             int nTime);
    // Direct connections only.
    void signal_ReceiveOneRGB24DataFrameNotify(QString sDID, const char* rgb24Data, int nLength, int nWidth,
                                               int nHeight, int nTime);
    // Direct connections only.
    void signal_ReceiveOneH264DataFrameNotify(QString sDID, const char* ph264Data, int nDataSize, int nType, int nTime);
    void signal_ReceiveOneQImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    // Direct connections only.
    void signal_ReceiveOneVideoFrameData(QString sDID, const char* pData, int nDataSize, int nDeviceTimeTamp,
                                         int nLocalTimeTamp, int bIsIFrame);
    void signal_ReceiveOneRemotePlaybackMJPEGImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    // Direct connections only, these four.
    void signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify(QString sDID, const char* pImage, int nDataSize,
                                                                int nTimeTamp);
    void signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify(QString sDID, const char* yuvData, int nLength,
                                                              int nWidth, int nHeight, int nTime);
    void signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify(QString sDID, const char* rgb24Data, int nLength,
                                                                int nWidth, int nHeight, int nTime);
    void signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify(QString sDID, const char* ph264Data, int nDataSize,
                                                               int nType, int nTime);
    void signal_ReceiveOneOneRemotePlaybackQImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    void signal_ReceiveGetRemoteRecordDayByMonthResp(QString sDID, const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP* pResp);
    void signal_ReceiveGetAllRemoteRecordFilesByDayResp(QString sDID, int nResult,
                                                        const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP* pResp,
                                                        bool bAllReceivedFinished);
    void signal_ReceiveTheGetOneRemoteRecordFilesByDayResp(QString sDID, int nResult, const REC_FILE_INFO* pResp,
                                                           bool bEnd, bool bAllReceivedFinished);
    void signal_ReceiveTheStartPlayRemoteRecordFileResp(QString sDID, const MSG_START_PLAY_REC_FILE_RESP& resp);
    void signal_ReceiveTheStopPlayRemoteRecordFileResp(QString sDID, const MSG_STOP_PLAY_REC_FILE_RESP& resp);
    void signal_TestThreadSignal();
    void signal_PlayVideoThreadFinished();
    void signal_PlayAudioThreadFinished();
    void signal_TalkThreadFinished();
    void signal_VideoRecordFinished();
    void signal_RecordVideoTimeout();
    void signal_StartGatherSendTalkAudio();
    void signal_startGetCameraParamInfo();
    // From the talk worker: the link refused its sound, the link's talk has ended.
    void signal_TalkLostInLink();

public slots:
    void slot_Test(QString sDID, int time);
    void slot_TestThreadSignal();
    void slot_PlayVideoThreadFinished();
    void slot_PlayAudioThreadFinished();
    void slot_TalkThreadFinished();
    void slot_VideoRecordFinished();
    int slot_RecordVideoTimeout();
    void slot_ReceiveOneQImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    void slot_StartGatherSendTalkAudio();
    void slot_ReceiveOneVideoFrameData(QString sDID, const char* pData, int nDataSize, int nDeviceTimeTamp,
                                       int nLocalTimeTamp, int bIsIFrame);

private slots:
    void slot_ReceiveOneMJPEGImageDataNotify(QString sDID, const char* pImage, int nDataSize, int nTimeTamp);
    void slot_ReceiveOneMJPEGImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    void slot_ReceiveOneYUVDataFrameNotify(QString sDID, const char* yuvData, int nLength, int nWidth, int nHeight,
                                           int nTime);
    void slot_ReceiveOneRGB24DataFrameNotify(QString sDID, const char* rgb24Data, int nLength, int nWidth, int nHeight,
                                             int nTime);
    void slot_ReceiveOneH264DataFrameNotify(QString sDID, const char* ph264Data, int nDataSize, int nType, int nTime);
    void slot_AudioRecordReadyReadAudioData(const char* pData, qlonglong nDataSize);
    void slot_TalkLostInLink();
    void slot_ReconnectDevicePerTime();
    void slot_startGetCameraParamInfoWhenSetParamFinished();
    int slot_StopThePTZRunPerTimeForXSeries();
    void slot_ReStartThePTZRunPerTimeForM();

protected:
    // Refuses a connection to a direct-only frame signal not made by brq::ConnectDirect
    // (qbrqcamera_video.cpp).
    void connectNotify(const QMetaMethod& signal) override;

    // ---- private helpers of the other source files (each owner appends below) ----
private:
    // ---- answers: answer gate, recording and picture helpers (qbrqcamera_answers.cpp,
    // qbrqcamera_video.cpp) ----
    // Answers are dropped while a disconnect is closing the channel (see brqanswergate.h).
    BRQAnswerGate m_answerGate;
    // Length of the answer being dispatched; written and read on the link's message thread.
    unsigned m_nDispatchLen = 0;
    int DealWithTheRemoteRecordFileList(const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP* pResp, unsigned len);
    // Folder of this camera under dir, made when missing: empty when dir is unusable, and
    // error then holds the reason (a brq::MediaFailure value).
    QString MakeCameraMediaFolder(const QString& dir, int& error);

    // ---- recording (qbrqcamera_record.cpp) ----
    // Frames of the running recording on their way from the link's stream thread to the
    // record writer; its own lock is a leaf (see brqrecordqueue.h).
    brq::RecordQueue m_recordQueue;
    // The record writer: started by StartRecord, joined by StopRecord, the next StartRecord and
    // the teardown, all on the GUI thread; it ends by itself when the file cannot be written.
    // Only its thread handle is used (the queue wakes and ends it).
    brq::WorkerHandle m_recordWorker;
    // Kind of the file being written (JQMP4_KIND_*) and the frames it took; m_lockVideoRecord.
    int m_nRecordFileKind = 0;
    int m_nRecordFileFrames = 0;
    // Codec of the last live video frame that arrived (0 before any).
    std::atomic<uint32_t> m_nLastLiveVideoCodec{0};
    // A gap in the recording was logged (link's stream thread).
    std::atomic<bool> m_bRecordGapLogged{false};
    // Why the last recording could not start or ended by itself, and why the last snapshot
    // saved nothing (brq::MediaFailure values, 0 none).
    std::atomic<int> m_nRecordFailure{0};
    std::atomic<int> m_nSnapFailure{0};
    // Hands one live frame (payload of head.nLen bytes) to the running recording.
    void OfferRecordFrame(const BRQ_STREAM_HEAD& head, const char* payload);
    void RecordWriteProcess();
    // Writes one frame, changing the file first when a segment is full or the kind changed.
    void WriteRecordFrame(const brq::RecordFrame& frame);
    // Closes the current file and opens the next one, of the kind (-1: the current kind).
    int RotateRecordFile(int kind);
    // Ends a recording whose file cannot be written; announces it.
    void EndRecordingOnFailure(brq::MediaFailure why);
    // Whether no writer runs any more (false: one was left running at the quit's deadline).
    bool JoinRecordWriter();
    // Opens the next recording file; the caller holds m_lockVideoRecord.
    int OpenRecordFileLocked(int kind, brq::MediaFailure& why);
    // Writes the picture as a new PNG file: 0, or why nothing was written.
    int SaveSnapshotFile(const QImage& image, const QString& file);

    // Set once by CloseTheLinkForGood: the object no longer opens, closes or sends on the DID's
    // channel.
    std::atomic<bool> m_bLinkClosedForGood{false};
    // Set by WaitForTheChannel, cleared by ChannelIsFree (both on the GUI thread); read by the
    // close's thread after the hand-over.
    std::atomic<bool> m_bWaitingForTheChannel{false};
    // While waiting: whether ChannelIsFree connects (GUI thread only).
    bool m_bConnectWhenTheChannelIsFree = false;
    // With the answer gate closing: waits until no answer is being handled, then closes the DID's
    // channel (JQP2P_Disconnect's result).
    int CloseTheChannel(const QByteArray& id);

    // ---- live sound and talk (qbrqcamera_audio.cpp) ----
    // Talk the user asked for and has not stopped: set by StartTalk, cleared by StopTalk and by a
    // talk that ended by itself. A grant that finds it clear is answered with a stop and opens
    // nothing.
    std::atomic<int> m_bTalkWanted{0};
    // Why the last granted talk could not run (brq::TalkFailure); GUI thread.
    std::atomic<int> m_nTalkFailure{0};
    // A refusal that answered a start while talk ran (brq::AnswerToTalkRequest), or
    // brq::kNoTalkRefusal: the link's message thread writes it, the GUI thread takes it.
    std::atomic<int> m_nTalkRefusalAside{brq::kNoTalkRefusal};
    // Orders a talk answer (the link's message thread) and the end of a talk the link has lost
    // (GUI thread): each decides and stores m_nTalkRequestStatus and m_nTalkRefusalAside under it,
    // and the end clears m_bTalkWanted under it, so that an answer after it is kept, not set
    // aside. A leaf: held only for those loads and stores.
    std::mutex m_lockTalkAnswer;
    // Set by the talk worker when the link refused its sound as talk not started (once per talk;
    // the start clears it), taken by slot_TalkLostInLink.
    std::atomic<int> m_bTalkLostInLink{0};
    // The camera granted talk and this side cannot run it: the talk ends at the camera and in the
    // link with a stop, so the camera's talk is free again and the next start asks anew.
    void EndTheGrantedTalk(brq::TalkFailure why);

    // ---- video workers' decode loops (qbrqcamera_video.cpp, qbrqcamera_sdcard.cpp) ----
    // The oldest whole frame of the live / playback ring into the worker's buffer (grown when
    // needed): the payload's length, -1 when there is none; and the bytes the ring still holds
    // afterwards.
    int TakeOneLiveStreamVideoFrame(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued);
    int TakeOneRemotePlaybackVideoFrame(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queued);
    // The loop's hooks that emit the live / playback signals.
    BRQDecodeLoop::Hooks LiveVideoHooks();
    BRQDecodeLoop::Hooks PlaybackVideoHooks();
    // A live picture was refused for its size: the first of the period is told
    // (signal_videoPicturesRefused). The live video worker's thread.
    void TellRefusedPicture(const QSize& declared);
};
