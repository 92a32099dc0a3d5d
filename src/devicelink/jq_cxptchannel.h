// One camera's session above the P2P transport. The command thread connects
// by DID, logs in, pumps queued commands to transport channel 0 and
// reconnects by itself after a lost session; while a session is up the
// command-reply thread turns the camera's replies into answers on the message
// callback, and the media threads (video 1, sound 2, alarms 5, talk 3) carry
// the streams. Progress is reported as connection-status messages (0x100)
// and the connection mode (0x101) on the message callback.
//
// Lifetime: the channel table holds the channel through a shared pointer and
// every thread of the channel holds a reference too, so a callback may
// disconnect its own channel: Stop() called on one of the channel's threads
// does not wait for the channel's threads; the command thread then winds the
// others down and the last reference deletes the channel.
//
// Thread ownership: the command thread starts the reply and media threads
// when a session comes up and joins them (StopOtherThread) before the next
// attempt and when it ends; Stop() from outside joins the command thread.
// The talk thread is started by a talk start and joined by whoever ends the
// talk: a stop, the command thread at the end of a session, or the
// command-reply thread when the camera refuses the talk request. Each takes
// the thread's handle under the media lock and joins it without the lock.
//
// Locks: the media lock (m_MediaLock) guards the sound and talk starts and
// stops, the talk framing, the talk thread's handle and the count of talk
// requests not answered yet. The queue lock may be taken inside it (a start
// or stop queues its request); no callback lock is taken and no thread is
// joined with it held, except a talk thread that has already ended.
//
// Waking: no thread of a channel polls while it waits, but the talk thread
// while talk runs (it watches the transport drain). The readers wait in
// the transport until their bytes come or the session ends (every stop closes
// the session). The command pump and the pauses between attempts wait on
// m_wake, which queued commands, a reconnect request, the stop and a reader
// that ended (a lost or broken session) notify; Stop() waits on it for the
// command thread's end, which notifies it too.
#pragma once

#include <pthread.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "jq_ccgipacket.h"
#include "jq_ccirclebuf.h"
#include "jq_ctalkframer.h"
#include "jq_cwake.h"
#include "jq_devicestate.h"
#include "jq_mutex.h"
#include "jqp2p_api.h"

struct JQ_RequestPlan;

class JQ_CXPTChannel : public std::enable_shared_from_this<JQ_CXPTChannel> {
public:
    enum {
        kTextSize = 64,  // DID, user and password fields (63 characters kept)
        kCommandQueueSize = 32768,
        kMaxUnsentCommands = 1048576,  // unsent bytes on channel 0 before the pump waits
        kMaxReadChunk = 0x60000,       // bytes asked of one transport read
        kReadWaitMs = 86400000,        // a read waits for its bytes or the end of the session
        kConnectAttempts = 7,          // time-outs and breaks in a row before status 7
        kPauseSteps = 29,              // x 100 ms between attempts
        kMediaRingSize = 1048576,      // live, sound and talk rings while their stream runs
        kMaxUnsentTalk = 32767,        // unsent bytes on channel 3 before talk waits
    };

    // A joinable thread of the channel.
    struct Thread {
        pthread_t handle{};
        bool started = false;
    };

    // initString: the servers of a matching DID prefix, or null / empty to
    // connect through the servers the transport was started with. Texts are
    // copied (at most 63 characters each); null user or password are empty.
    JQ_CXPTChannel(JQ_CCircleBuf* liveRing, JQ_CCircleBuf* playbackRing, const char* did, const char* user,
                   const char* pwd, const char* initString = nullptr);
    virtual ~JQ_CXPTChannel();
    JQ_CXPTChannel(const JQ_CXPTChannel&) = delete;
    JQ_CXPTChannel& operator=(const JQ_CXPTChannel&) = delete;

    // Makes the command queue and the sound and talk rings and starts the
    // command thread (on the caller's network namespace). 1, or 0 when the
    // thread cannot be made. The channel must be owned by a shared pointer.
    int Start();
    // Ends the channel: no callback is made once it has begun. From another
    // thread it returns after every thread of the channel has ended; from
    // one of the channel's own threads (inside a callback) it only stops them.
    void Stop();
    // Clears every running flag without waiting.
    void SetStop();
    // Ends the pause before the next connection attempt.
    void ReconnectImmediately();

    // One command (JQ_CMD_HEAD + payload) into the queue, whole: 1, or 0 when
    // no session is up, there is no queue or it lacks room.
    int AddCommand(const void* cmd, int len);
    // Every command of a plan, all or nothing and kept together, then the
    // plan's side effects (pending set mask, default pending, cruise flags).
    // 1, or 0 as AddCommand.
    int AddPlan(const JQ_RequestPlan& plan);
    // "GET /<text>loginuse=..&loginpas=..&user=..&pwd=..&manuf=quorvale&"
    // with the stored credentials: 1 queued, 0 offline, no room or too long.
    int cgi_get_common(const char* text, int fourthField);

    // Exactly len bytes of a transport channel of the session: 0, a negative
    // transport code, or -14 once *running is found cleared. It waits as long
    // as the bytes take; closing the session ends the wait.
    int XPT_IndeedRead(int session, unsigned char channel, char* buf, int len, const std::atomic<int>* running);

    int RegistStreamCallBack(JQP2P_STREAM_CALLBACK fn, void* user);
    int RegistRecvMsgCallBack(JQP2P_RECV_MSG_CALLBACK fn, void* user);
    int RegistEventCallBack(JQP2P_EVENT_CALLBACK fn, void* user);
    // Call the registered callback (when there is one and the channel is not
    // stopped) under its lock, with the channel's DID first. The data is the
    // caller's own buffer, handed on as it is: the receiver may write into it.
    void funOnStreamCallback(char* frame, unsigned len);
    void funOnRecvMsgCallback(unsigned type, void* data, unsigned len);
    void funOnEventCallback(unsigned type, char* data, unsigned len);

    // One reply as the command-reply thread handles it: the product type is
    // taken from the head and a payload (head.nLen bytes) is decoded and
    // parsed into answers. True on the first reply of the channel's life,
    // when the real login is due.
    static bool ProcessReply(JQ_CCgiPacket& parser, JQ_DeviceState& state, const JQ_CMD_HEAD& head,
                             const uint8_t* payload, JQ_ReplyResult& out);

    const char* DID() const { return m_szDID; }
    JQ_DeviceState& State() { return m_state; }
    int IsOnline() const { return m_bOnline.load(); }
    // ---- requests and media (JQP2P_SendMsg, JQP2P_SendTalkData) ----
    // The commands of a message, built with the stored credentials: 0, or
    // the builder's refusal (-5, -203, -204, -205).
    int BuildRequest(int type, void* data, unsigned len, JQ_RequestPlan& plan);
    // Live video: a start (1) queues its texts, makes the video codec
    // undecided and gives the live ring its storage; a stop (0) releases it
    // and queues the stop text. 1 queued, 0 refused (offline, no room).
    int cgi_livestream(int start, int streamId, int selector);
    // Sound: 1 started (or already running on this session), 0 refused.
    int StartAudio();
    int StopAudio();  // 1
    // Talk: the talk thread asks the camera and sends the talk ring; the
    // camera's refusal ends the talk again (TalkAnswered). 1.
    int StartTalk();
    int StopTalk();  // 1
    // Talk sound into the talk ring: 1 handled, 2 too long, 3 bad size,
    // 4 talk not started.
    int TalkAudioData(const char* data, int len, unsigned long long timestampMs);

    // True on the threads this channel started.
    bool OnChannelThread() const;

private:
    // ---- command side ----
    void CommandProcess();
    void CommandRecvProcess();
    // 1 when the pause ran out or was cut short, 0 when the channel stops
    bool Pause();
    // Waits ms unless the channel stops first: false then.
    bool Rest(int ms);
    int Connect();
    void QueueLogin();
    void Pump(int session);
    void SendStatus(int status, const char* text = nullptr);
    // closes the session; breakConnect also ends a connect of this DID
    void XPTClose(bool breakConnect);
    // A media head that cannot be right: the session is closed, so that the
    // command thread reconnects as after a lost session.
    void BrokenStream();
    // Between attempts and at the end of the command thread: the reply and
    // media threads stopped and joined, the session closed, the queue emptied.
    void StopOtherThread();
    bool HasMsgCallback();

    // ---- threads ----
    bool StartThread(void (JQ_CXPTChannel::*body)(), Thread& t);
    // joins, or detaches when called on that very thread
    void JoinThread(Thread& t);
    static void* ThreadEntry(void* arg);

    // ---- media threads ----
    // Called by the command thread once a session is up and the reply thread
    // runs: starts the video (channel 1), alarm (5) and sound (2) threads,
    // each with its running flag set first.
    void StartMediaThreads(int session);
    // Clears the media running flags (video, sound, alarm, talk, playback),
    // stops talk and sound and joins the media threads. Called by the
    // command thread only (StopOtherThread); the session is closed by then.
    void StopMediaThreads();
    // Clears the media running flags without waiting (SetStop, Stop).
    void ClearMediaFlags();
    void VideoProcess();  // channel 1
    void AudioProcess();  // channel 2
    void AlarmProcess();  // channel 5
    void TalkProcess();   // channel 3
    // a new talk thread; media lock held
    void StartTalkThread();
    // the talk thread of this start has ended
    void TalkThreadDone(unsigned gen);
    // Talk no longer started: flag, ring and frame buffer gone, the talk thread told to end and
    // its handle moved into `talk` for the caller to join without the lock. Media lock held.
    void EndTalk(Thread& talk);
    // The camera's answer to a talk request (result 0 granted), from the command-reply thread
    // before the answer is handed on: a refusal of the last request ends its talk, without a
    // stop to the camera, and moves its thread into `talk`, which the caller joins once the
    // answer is out (so the session hears the refusal before it sees the talk end).
    void TalkAnswered(int result, Thread& talk);

    std::atomic<int> m_bOnline{0};
    std::atomic<int> m_bCommandRunning{0};
    std::atomic<int> m_bCommandRecvRunning{0};
    std::atomic<int> m_bCommandDone{0};
    std::atomic<int> m_bStopped{0};  // no callback once set
    Thread m_CommandThread;
    Thread m_CommandRecvThread;
    std::atomic<int> m_hSessionHandle{-1};
    std::atomic<int> m_bReconnectImmediately{0};
    JQ_CWake m_wake;  // the command pump and the pause between attempts

    JQ_CCircleBuf* m_pLiveRing;
    JQ_CCircleBuf* m_pPlaybackRing;

    JQ_Mutex m_ConnLock;        // closing the session
    JQ_Mutex m_StopLock;        // Stop
    JQ_Mutex m_QueueWriteLock;  // keeps a plan's commands together
    JQ_Mutex m_StreamCbLock{2, "stream"};
    JQ_Mutex m_MsgCbLock{2, "msg"};
    JQ_Mutex m_EventCbLock{2, "event"};

    char m_szDID[kTextSize];
    char m_szUser[kTextSize];
    char m_szPwd[kTextSize];
    std::string m_initString;

    std::unique_ptr<JQ_CCircleBuf> m_pCommandBuffer;
    std::unique_ptr<JQ_CCircleBuf> m_pAudioBuf;
    std::unique_ptr<JQ_CCircleBuf> m_pTalkAudioBuf;

    JQ_CCgiPacket m_parser;
    JQ_DeviceState m_state;
    std::atomic<uint8_t> m_cruise[2] = {{0}, {0}};

    JQP2P_STREAM_CALLBACK m_fnStream = nullptr;
    void* m_pStreamUser = nullptr;
    JQP2P_RECV_MSG_CALLBACK m_fnRecvMsg = nullptr;
    void* m_pRecvMsgUser = nullptr;
    JQP2P_EVENT_CALLBACK m_fnEvent = nullptr;
    void* m_pEventUser = nullptr;

    // ---- media threads (state of the video, sound, alarm, talk and playback code) ----
    std::atomic<int> m_bVideoRunning{0};
    std::atomic<int> m_bAudioRunning{0};
    std::atomic<int> m_bAlarmRunning{0};
    std::atomic<int> m_bTalkRunning{0};
    std::atomic<int> m_bPlaybackRunning{0};
    Thread m_DataThread;  // video
    Thread m_AudioThread;
    Thread m_AlarmThread;
    Thread m_TalkThread;
    Thread m_PlaybackThread;
    std::atomic<int> m_hMediaSession{-1};    // the session the media threads read
    std::atomic<unsigned> m_nSessionGen{0};  // sessions begun so far
    std::atomic<int> m_nVideoCodecState{2};  // JQ_CMediaFrame: undecided at each start of live video
    JQ_Mutex m_MediaLock;                    // sound and talk starts and stops, talk framing, the talk thread handle
    std::atomic<int> m_bAudioStarted{0};
    unsigned m_nAudioSessionGen = 0;  // the session the sound start was sent in
    std::atomic<int> m_bTalkStarted{0};
    std::atomic<unsigned> m_nTalkGen{0};         // a talk thread runs only while its own start is the last
    std::atomic<unsigned> m_nTalkDoneGen{0};     // the newest start whose talk thread has ended
    unsigned m_nTalkAsks = 0;                    // talk requests of this session not answered yet (media lock)
    unsigned m_nTalkAskedGen = 0;                // the start whose thread sent the last of them (media lock)
    std::atomic<unsigned> m_nTalkRefusedGen{0};  // a start the camera refused: its thread sends no stop
    bool m_bMediaClosed = false;                 // the channel has ended: no talk thread is started any more
    JQ_CTalkFramer m_talkFramer;
};
