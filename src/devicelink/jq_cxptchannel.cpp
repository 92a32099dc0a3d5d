#include "jq_cxptchannel.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "jq_ccmdcodec.h"
#include "jq_cmediaframe.h"
#include "jq_common.h"
#include "jq_crequestbuilder.h"
#include "xpt_api.h"

namespace {

// the channel whose thread this is (null on other threads)
thread_local const JQ_CXPTChannel* t_channel = nullptr;

struct ThreadStart {
    std::shared_ptr<JQ_CXPTChannel> self;
    void (JQ_CXPTChannel::*body)();
};

void CopyText(char* dst, const char* src) {
    std::memset(dst, 0, JQ_CXPTChannel::kTextSize);
    if (src) std::strncpy(dst, src, JQ_CXPTChannel::kTextSize - 1);
}

// Takes a callback lock unless the channel stops meanwhile, so a thread
// waiting to deliver never holds up the end of its channel.
bool LockUnlessStopped(JQ_Mutex& lock, const std::atomic<int>& stopped) {
    while (!stopped.load())
        if (lock.timedLock(20) == 0) return true;
    return false;
}

}  // namespace

JQ_CXPTChannel::JQ_CXPTChannel(JQ_CCircleBuf* liveRing, JQ_CCircleBuf* playbackRing, const char* did, const char* user,
                               const char* pwd, const char* initString)
    : m_pLiveRing(liveRing), m_pPlaybackRing(playbackRing), m_initString(initString ? initString : "") {
    CopyText(m_szDID, did);
    CopyText(m_szUser, user);
    CopyText(m_szPwd, pwd);
}

JQ_CXPTChannel::~JQ_CXPTChannel() {
    Stop();
    // the credentials leave no copy behind in freed memory
    std::memset(m_szPwd, 0, sizeof m_szPwd);
}

// ---- threads --------------------------------------------------------------------------

void* JQ_CXPTChannel::ThreadEntry(void* arg) {
    std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(arg));
    t_channel = start->self.get();
    ((*start->self).*(start->body))();
    t_channel = nullptr;
    return nullptr;  // the thread's reference goes with `start`
}

bool JQ_CXPTChannel::StartThread(void (JQ_CXPTChannel::*body)(), Thread& t) {
    std::shared_ptr<JQ_CXPTChannel> self = weak_from_this().lock();
    if (!self) return false;
    ThreadStart* start = new ThreadStart{std::move(self), body};
    if (pub_CreateThread(&JQ_CXPTChannel::ThreadEntry, start, 0, 0, nullptr, &t.handle) != 0) {
        delete start;
        t.started = false;
        return false;
    }
    t.started = true;
    return true;
}

void JQ_CXPTChannel::JoinThread(Thread& t) {
    if (!t.started) return;
    t.started = false;
    if (pthread_equal(t.handle, pthread_self()))
        pthread_detach(t.handle);
    else
        pthread_join(t.handle, nullptr);
}

bool JQ_CXPTChannel::OnChannelThread() const {
    return t_channel == this;
}

// ---- life ---------------------------------------------------------------------------------

int JQ_CXPTChannel::Start() {
    m_pCommandBuffer.reset(new JQ_CCircleBuf());
    m_pCommandBuffer->Create(kCommandQueueSize);
    m_pAudioBuf.reset(new JQ_CCircleBuf());
    m_pTalkAudioBuf.reset(new JQ_CCircleBuf());
    m_bCommandDone = 0;
    m_bCommandRunning = 1;
    if (!StartThread(&JQ_CXPTChannel::CommandProcess, m_CommandThread)) {
        m_bCommandRunning = 0;
        m_bCommandDone = 1;
        return 0;
    }
    return 1;
}

void JQ_CXPTChannel::SetStop() {
    m_bCommandRunning = 0;
    m_bCommandRecvRunning = 0;
    ClearMediaFlags();
    m_wake.Notify();
}

void JQ_CXPTChannel::Stop() {
    JQ_MutexLocker hold(m_StopLock);
    m_bStopped = 1;
    SetStop();
    XPTClose(true);
    if (!m_CommandThread.started) return;
    if (OnChannelThread()) {
        // A callback stops its own channel: the command thread winds the
        // others down by itself; nobody waits for it.
        pthread_detach(m_CommandThread.handle);
        m_CommandThread.started = false;
        return;
    }
    // A connect that began just before the break above did not see it. The command thread's end
    // wakes this wait.
    while (!m_bCommandDone.load()) {
        const uint64_t seen = m_wake.Seq();
        Zorvex_Connect_Break_ByDID(m_szDID);
        if (m_bCommandDone.load()) break;
        m_wake.WaitAfter(seen, 10);
    }
    JoinThread(m_CommandThread);
}

void JQ_CXPTChannel::ReconnectImmediately() {
    m_bReconnectImmediately = 1;
    m_wake.Notify();
}

void JQ_CXPTChannel::XPTClose(bool breakConnect) {
    JQ_MutexLocker hold(m_ConnLock);
    // only this camera's connect: the others go on
    if (breakConnect) Zorvex_Connect_Break_ByDID(m_szDID);
    const int h = m_hSessionHandle.exchange(-1);
    if (h >= 0) Zorvex_ForceClose(h);
}

void JQ_CXPTChannel::BrokenStream() {
    XPTClose(false);
    m_wake.Notify();
}

void JQ_CXPTChannel::StopOtherThread() {
    m_bCommandRecvRunning = 0;
    ClearMediaFlags();
    XPTClose(false);  // the command thread itself runs this: no connect of ours to break
    JoinThread(m_CommandRecvThread);
    StopMediaThreads();
    if (m_pCommandBuffer) m_pCommandBuffer->Reset();
}

// ---- callbacks ---------------------------------------------------------------------------

int JQ_CXPTChannel::RegistStreamCallBack(JQP2P_STREAM_CALLBACK fn, void* user) {
    JQ_MutexLocker hold(m_StreamCbLock);
    m_fnStream = fn;
    m_pStreamUser = user;
    return 1;
}

int JQ_CXPTChannel::RegistRecvMsgCallBack(JQP2P_RECV_MSG_CALLBACK fn, void* user) {
    JQ_MutexLocker hold(m_MsgCbLock);
    m_fnRecvMsg = fn;
    m_pRecvMsgUser = user;
    return 1;
}

int JQ_CXPTChannel::RegistEventCallBack(JQP2P_EVENT_CALLBACK fn, void* user) {
    JQ_MutexLocker hold(m_EventCbLock);
    m_fnEvent = fn;
    m_pEventUser = user;
    return 1;
}

bool JQ_CXPTChannel::HasMsgCallback() {
    JQ_MutexLocker hold(m_MsgCbLock);
    return m_fnRecvMsg != nullptr;
}

void JQ_CXPTChannel::funOnStreamCallback(char* frame, unsigned len) {
    if (!LockUnlessStopped(m_StreamCbLock, m_bStopped)) return;
    if (m_fnStream && !m_bStopped) m_fnStream(m_szDID, frame, len, m_pStreamUser);
    m_StreamCbLock.unlock();
}

void JQ_CXPTChannel::funOnRecvMsgCallback(unsigned type, void* data, unsigned len) {
    if (!LockUnlessStopped(m_MsgCbLock, m_bStopped)) return;
    if (m_fnRecvMsg && !m_bStopped)
        m_fnRecvMsg(m_szDID, type, len ? static_cast<char*>(data) : nullptr, len, m_pRecvMsgUser);
    m_MsgCbLock.unlock();
}

void JQ_CXPTChannel::funOnEventCallback(unsigned type, char* data, unsigned len) {
    if (!LockUnlessStopped(m_EventCbLock, m_bStopped)) return;
    if (m_fnEvent && !m_bStopped) m_fnEvent(m_szDID, type, data, len, m_pEventUser);
    m_EventCbLock.unlock();
}

void JQ_CXPTChannel::SendStatus(int status, const char* text) {
    MSG_CONNECT_STATUS s;
    std::memset(&s, 0, sizeof s);
    s.nStatus = status;
    if (text) std::strncpy(s.szText, text, sizeof s.szText - 1);
    funOnRecvMsgCallback(JQP2P_MSG_CONNECT_STATUS, &s, sizeof s);
}

// ---- command queue ----------------------------------------------------------------------

int JQ_CXPTChannel::AddCommand(const void* cmd, int len) {
    if (!m_bOnline.load() || !m_pCommandBuffer || !cmd || len <= 0) return 0;
    const uint8_t* p = static_cast<const uint8_t*>(cmd);
    const std::vector<uint8_t> entry = JQ_CCmdCodec::QueueEntry(std::vector<uint8_t>(p, p + len));
    {
        JQ_MutexLocker hold(m_QueueWriteLock);
        if (m_pCommandBuffer->Write(entry.data(), static_cast<int>(entry.size())) <= 0) return 0;
    }
    m_wake.Notify();
    return 1;
}

int JQ_CXPTChannel::AddPlan(const JQ_RequestPlan& plan) {
    if (!m_bOnline.load() || !m_pCommandBuffer) return 0;
    std::vector<uint8_t> all;
    for (const auto& cmd : plan.commands) {
        const std::vector<uint8_t> entry = JQ_CCmdCodec::QueueEntry(cmd);
        all.insert(all.end(), entry.begin(), entry.end());
    }
    {
        JQ_MutexLocker hold(m_QueueWriteLock);
        // entries are read one by one, so the plan may go in as one write
        if (!all.empty() && m_pCommandBuffer->Write(all.data(), static_cast<int>(all.size())) <= 0) return 0;
    }
    if (!all.empty()) m_wake.Notify();
    if (plan.setMask) m_state.pendingSetMask = plan.setMask;
    if (plan.setDefaultPending) m_state.defaultPending = 1;
    for (int i = 0; i < 2; ++i)
        if (plan.cruise[i] >= 0) m_cruise[i] = static_cast<uint8_t>(plan.cruise[i]);
    return 1;
}

int JQ_CXPTChannel::cgi_get_common(const char* text, int fourthField) {
    if (!m_bOnline.load()) return 0;
    std::vector<uint8_t> cmd;
    if (JQ_CRequestBuilder::CgiCommon(text, m_szUser, m_szPwd, static_cast<uint16_t>(fourthField), cmd) != 0) return 0;
    return AddCommand(cmd.data(), static_cast<int>(cmd.size()));
}

// ---- transport reads ------------------------------------------------------------------------

int JQ_CXPTChannel::XPT_IndeedRead(int session, unsigned char channel, char* buf, int len,
                                   const std::atomic<int>* running) {
    int got = 0;
    while (got < len) {
        int want = len - got;
        if (want > kMaxReadChunk) want = kMaxReadChunk;
        int n = want;
        const int r = Zorvex_Read(session, channel, buf + got, &n, kReadWaitMs);
        if (n > 0 && n <= want) got += n;
        // a silent camera must not keep a stopping reader
        if (running && !running->load()) return XPT_ERR_SESSION_CLOSED_CALLED;
        if (r == XPT_ERR_TIMEOUT) continue;  // the read itself waited
        if (r < 0) return r;
    }
    return 0;
}

// ---- command thread ------------------------------------------------------------------------

bool JQ_CXPTChannel::Pause() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPauseSteps * 100);
    for (;;) {
        const uint64_t seen = m_wake.Seq();
        if (!m_bCommandRunning.load()) return false;
        if (m_bReconnectImmediately.load()) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        m_wake.WaitAfter(seen, static_cast<int>(left.count()));
    }
    m_bReconnectImmediately = 0;
    return m_bCommandRunning.load() != 0;
}

bool JQ_CXPTChannel::Rest(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const uint64_t seen = m_wake.Seq();
        if (!m_bCommandRunning.load()) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return true;
        m_wake.WaitAfter(seen, static_cast<int>(left.count()));
    }
}

int JQ_CXPTChannel::Connect() {
    if (!m_initString.empty()) return Zorvex_ConnectByServer(m_szDID, 1, 0, const_cast<char*>(m_initString.c_str()));
    return Zorvex_Connect(m_szDID, 1, 0);
}

void JQ_CXPTChannel::QueueLogin() {
    if (m_state.productType.load() == CMD_VERSION_UNKNOWN) {
        // the first login of a channel learns the product type: no credentials
        const std::vector<uint8_t> cmd = JQ_CRequestBuilder::FirstLogin();
        AddCommand(cmd.data(), static_cast<int>(cmd.size()));
        return;
    }
    JQ_RequestPlan plan;
    if (JQ_CRequestBuilder::Login(m_szUser, m_szPwd, plan) == 0) AddPlan(plan);
}

void JQ_CXPTChannel::CommandProcess() {
    pthread_setname_np(pthread_self(), "jq-command");
    int failures = 0;
    bool firstCycle = true;
    bool pause = false;
    while (m_bCommandRunning.load()) {
        // 1. a new cycle
        m_bOnline = 0;
        if (!firstCycle) {
            StopOtherThread();
            pause = true;
        }
        firstCycle = false;
        bool retry = true;
        while (retry && m_bCommandRunning.load()) {
            retry = false;
            // 2. the pause between attempts
            if (pause && !Pause()) break;
            pause = false;
            // 3. the receiver of the statuses, if it is coming
            for (int i = 0; i < 100 && !HasMsgCallback() && m_bCommandRunning.load(); ++i) pub_Sleep(2);
            if (!m_bCommandRunning.load()) break;
            SendStatus(JQP2P_STATUS_UNKNOWN);
            if (!m_bCommandRunning.load()) break;

            // 4. connect
            const int h = Connect();
            if (h >= 0) {
                JQ_MutexLocker hold(m_ConnLock);
                m_hSessionHandle = h;
            }
            if (!m_bCommandRunning.load()) break;  // Stop closes what it finds

            // 5. a failed connect
            if (h < 0) {
                int status = JQP2P_STATUS_CONNECT_FAILED;
                if (h == XPT_ERR_TIMEOUT || h == XPT_ERR_USER_CONNECT_BREAK) {
                    if (!Rest(100)) break;
                    if (++failures < kConnectAttempts) {
                        pause = true;
                        retry = true;
                        continue;
                    }
                    status = JQP2P_STATUS_CONNECT_TIMEOUT;
                } else if (h == XPT_ERR_INVALID_ID || h == XPT_ERR_INVALID_PREFIX || h == XPT_ERR_ID_OUT_OF_DATE) {
                    status = JQP2P_STATUS_INVALID_ID;
                } else if (h == XPT_ERR_DEVICE_NOT_ONLINE) {
                    status = JQP2P_STATUS_OFFLINE;
                }
                SendStatus(status);
                m_bCommandRunning = 0;
                break;
            }

            // 6. the session as the transport sees it
            st_Zorvex_Session info;
            const int checked = Zorvex_Check(h, &info);
            if (checked < 0) {
                if (checked != XPT_ERR_SESSION_CLOSED_CALLED) XPTClose(false);
                break;  // next cycle
            }

            // 7. session up
            m_bOnline = 1;
            int32_t mode = info.ConnectionMode ? 1 : 0;
            funOnRecvMsgCallback(JQP2P_MSG_CONNECT_MODE, &mode, sizeof mode);
            SendStatus(JQP2P_STATUS_INITIALING);
            if (!m_bCommandRunning.load()) break;
            m_bCommandRecvRunning = 1;
            if (!StartThread(&JQ_CXPTChannel::CommandRecvProcess, m_CommandRecvThread)) m_bCommandRecvRunning = 0;
            StartMediaThreads(h);

            // 8. log in
            QueueLogin();

            // 9. pump until the session is lost or the channel stops
            Pump(h);

            // 10. a lost session
            if (m_bCommandRunning.load()) {
                failures = 0;
                SendStatus(JQP2P_STATUS_DISCONNECTED);
            }
        }
    }
    m_bOnline = 0;
    StopOtherThread();
    m_bCommandDone = 1;
    m_wake.Notify();
}

void JQ_CXPTChannel::Pump(int h) {
    std::vector<uint8_t> cmd;
    while (m_bCommandRunning.load()) {
        const uint64_t seen = m_wake.Seq();
        // closed meanwhile (a broken stream, the stop): the handle may already
        // belong to another session
        if (m_hSessionHandle.load() != h) return;
        unsigned int unsent = 0, unread = 0;
        int r = Zorvex_Check_Buffer(h, 0, &unsent, &unread);
        if (r < 0) {
            if (r != XPT_ERR_SESSION_CLOSED_CALLED) XPTClose(false);
            return;
        }
        if (unsent >= static_cast<unsigned>(kMaxUnsentCommands)) {
            // acknowledgements drain the transport without telling the pump
            m_wake.WaitAfter(seen, 10);
            continue;
        }
        const int taken = JQ_CCmdCodec::TakeQueued(*m_pCommandBuffer, cmd);
        if (taken == 0) {
            // A queued command, the stop or a reader that found the session
            // ended wakes the pump; without a reply reader nothing would tell
            // it of a lost session, so it looks again now and then.
            m_wake.WaitAfter(seen, m_bCommandRecvRunning.load() ? JQ_CWake::kForever : 1000);
            continue;
        }
        if (taken < 0) {
            // a torn queue cannot be trusted any more: start afresh
            XPTClose(false);
            return;
        }
        if (JQ_CCmdCodec::IsLocalVersionRequest(cmd)) {
            // this product has no version command: the answer is made here
            MSG_GET_DEVICE_VERSION_RESP v = JQ_CCmdCodec::LocalVersionAnswer();
            funOnRecvMsgCallback(JQP2P_MSG_GET_DEVICE_VERSION_RESP, &v, sizeof v);
            continue;
        }
        if (JQ_CCmdCodec::PrepareForSend(cmd, m_state.productType.load()) != 0) continue;  // does not fit: dropped
        r = Zorvex_Write(h, 0, reinterpret_cast<char*>(cmd.data()), static_cast<int>(cmd.size()));
        if (r < 0) {
            if (r != XPT_ERR_SESSION_CLOSED_CALLED) XPTClose(false);
            return;
        }
    }
}

// ---- command-reply thread --------------------------------------------------------------------

bool JQ_CXPTChannel::ProcessReply(JQ_CCgiPacket& parser, JQ_DeviceState& state, const JQ_CMD_HEAD& head,
                                  const uint8_t* payload, JQ_ReplyResult& out) {
    const bool first = JQ_CCmdCodec::OnReplyHead(state, head);
    if (head.nLen == 0 || !payload) return first;
    std::vector<char> text;
    const int n = JQ_CCmdCodec::DecodeReply(head, payload, head.nLen, text);
    parser.ProcessCommand(head.nCmd, text.data(), n, state, out);
    return first;
}

void JQ_CXPTChannel::CommandRecvProcess() {
    pthread_setname_np(pthread_self(), "jq-reply");
    const int h = m_hSessionHandle.load();
    std::vector<uint8_t> payload;
    while (m_bCommandRecvRunning.load()) {
        uint8_t hb[sizeof(JQ_CMD_HEAD)];
        if (XPT_IndeedRead(h, 0, reinterpret_cast<char*>(hb), sizeof hb, &m_bCommandRecvRunning) != 0) break;
        const JQ_CMD_HEAD head = JQ_CCmdCodec::GetHead(hb);
        if (head.nMagic != JQ_CMD_HEAD_MAGIC) break;
        payload.resize(head.nLen);
        if (head.nLen &&
            XPT_IndeedRead(h, 0, reinterpret_cast<char*>(payload.data()), head.nLen, &m_bCommandRecvRunning) != 0)
            break;
        JQ_ReplyResult out;
        if (ProcessReply(m_parser, m_state, head, payload.data(), out)) {
            // the first reply of the channel's life: now the real login
            JQ_RequestPlan plan;
            if (JQ_CRequestBuilder::LoginAfterFirstReply(m_szUser, m_szPwd, plan) == 0) AddPlan(plan);
        }
        // Before the answer goes out: a start it prompts finds a refused request ended.
        Thread refusedTalk;
        if (out.talkResult >= 0) TalkAnswered(out.talkResult, refusedTalk);
        for (JQ_Answer& a : out.answers) {
            if (!m_bCommandRecvRunning.load()) break;
            funOnRecvMsgCallback(a.type, a.data.data(), static_cast<unsigned>(a.data.size()));
        }
        JoinThread(refusedTalk);
        if (out.queueReboot) cgi_get_common("reboot.cgi?", 0);
    }
    // the session may be lost: the pump looks
    m_wake.Notify();
}

// ---- requests -------------------------------------------------------------------------------

int JQ_CXPTChannel::BuildRequest(int type, void* data, unsigned len, JQ_RequestPlan& plan) {
    return JQ_CRequestBuilder::Build(type, data, len, m_state, m_szUser, m_szPwd, plan);
}

int JQ_CXPTChannel::cgi_livestream(int start, int streamId, int selector) {
    JQ_MutexLocker hold(m_MediaLock);
    if (!start) {
        if (m_pLiveRing) m_pLiveRing->Release();
        JQ_RequestPlan plan;
        if (JQ_CRequestBuilder::LiveStream(0, streamId, -1, 0, m_szUser, m_szPwd, plan) != 0) return 0;
        return AddPlan(plan);
    }
    if (!m_bOnline.load() || !m_pLiveRing || !m_pLiveRing->Create(kMediaRingSize)) return 0;
    JQ_RequestPlan plan;
    if (JQ_CRequestBuilder::LiveStream(1, streamId, selector, m_state.firmware.load(), m_szUser, m_szPwd, plan) != 0)
        return 0;
    // the first frame after this start decides the codec anew
    m_nVideoCodecState = JQ_CMediaFrame::kCodecUndecided;
    return AddPlan(plan);
}

// ---- sound and talk -----------------------------------------------------------------------

int JQ_CXPTChannel::StartAudio() {
    JQ_MutexLocker hold(m_MediaLock);
    const unsigned session = m_nSessionGen.load();
    if (m_bAudioStarted.load() && m_nAudioSessionGen == session) {
        std::printf("if (m_bAudioStarted == 1)\n");
        return 1;
    }
    // A start is sent again once per new session: a camera that lost the
    // session does not stream sound to the next one unasked.
    JQ_RequestPlan plan;
    if (JQ_CRequestBuilder::AudioStream(1, m_szUser, m_szPwd, plan) != 0 || !AddPlan(plan)) return 0;
    if (!m_bAudioStarted.load() && m_pAudioBuf) m_pAudioBuf->Create(kMediaRingSize);
    m_nAudioSessionGen = session;
    m_bAudioStarted = 1;
    return 1;
}

int JQ_CXPTChannel::StopAudio() {
    JQ_MutexLocker hold(m_MediaLock);
    if (!m_bAudioStarted.load()) return 1;
    if (m_pAudioBuf) m_pAudioBuf->Release();
    JQ_RequestPlan plan;
    if (JQ_CRequestBuilder::AudioStream(0, m_szUser, m_szPwd, plan) == 0) AddPlan(plan);
    m_bAudioStarted = 0;
    return 1;
}

void JQ_CXPTChannel::StartTalkThread() {
    // nobody would join a thread started after the channel's end
    if (m_bMediaClosed) return;
    const unsigned gen = ++m_nTalkGen;
    m_bTalkRunning = 1;
    if (!StartThread(&JQ_CXPTChannel::TalkProcess, m_TalkThread)) {
        m_bTalkRunning = 0;
        TalkThreadDone(gen);
    }
}

void JQ_CXPTChannel::TalkThreadDone(unsigned gen) {
    // a thread that ends late does not hide the end of a newer one
    unsigned done = m_nTalkDoneGen.load();
    while (done < gen && !m_nTalkDoneGen.compare_exchange_weak(done, gen)) {}
}

void JQ_CXPTChannel::EndTalk(Thread& talk) {
    m_bTalkRunning = 0;
    talk = m_TalkThread;
    m_TalkThread.started = false;
    if (m_pTalkAudioBuf) m_pTalkAudioBuf->Release();
    m_bTalkStarted = 0;
    m_state.talkState = 1;
    m_talkFramer.Stop();
}

int JQ_CXPTChannel::StartTalk() {
    bool busy = false;
    {
        JQ_MutexLocker hold(m_MediaLock);
        if (!m_bTalkStarted.load()) {
            m_talkFramer.Start();
            if (m_pTalkAudioBuf) m_pTalkAudioBuf->Create(kMediaRingSize);
            m_bTalkStarted = 1;
            StartTalkThread();
        } else if (m_nTalkDoneGen.load() == m_nTalkGen.load()) {
            // a lost session ended the talk thread: ask the camera again
            JoinThread(m_TalkThread);
            StartTalkThread();
        } else {
            busy = m_state.productType.load() == JQP2P_PRODUCT_L;
        }
    }
    if (busy) {
        MSG_START_TALK_RESP r;
        std::memset(&r, 0, sizeof r);
        r.result = 1;
        funOnRecvMsgCallback(JQP2P_MSG_START_TALK_RESP, &r, sizeof r);
    }
    return 1;
}

int JQ_CXPTChannel::StopTalk() {
    Thread talk;
    {
        JQ_MutexLocker hold(m_MediaLock);
        if (!m_bTalkStarted.load()) return 1;
        EndTalk(talk);
    }
    // joined without the lock: the talk thread's callback may call in again
    JoinThread(talk);
    return 1;
}

void JQ_CXPTChannel::TalkAnswered(int result, Thread& talk) {
    JQ_MutexLocker hold(m_MediaLock);
    // The camera answers a session's requests in order: only the answer to the last one
    // decides, and one nobody of this session waits for decides nothing.
    if (m_nTalkAsks == 0 || --m_nTalkAsks != 0) return;
    // A grant, or a request whose talk has ended already: nothing to end.
    if (result == 0 || !m_bTalkStarted.load() || m_nTalkAskedGen != m_nTalkGen.load()) return;
    // Refused: this talk ends here, so that the next start asks again. Nothing is sent to the
    // camera: its stop would end the talk of whoever holds the camera now.
    m_nTalkRefusedGen = m_nTalkAskedGen;
    EndTalk(talk);
}

int JQ_CXPTChannel::TalkAudioData(const char* data, int len, unsigned long long timestampMs) {
    JQ_MutexLocker hold(m_MediaLock);
    if (!m_pTalkAudioBuf) return JQ_CTalkFramer::kNotStarted;
    return m_talkFramer.TalkAudioData(data, len, timestampMs, m_state.productType.load(), m_state.aefmt[2].load(),
                                      *m_pTalkAudioBuf);
}

// ---- media threads ----------------------------------------------------------------------------

void JQ_CXPTChannel::StartMediaThreads(int session) {
    m_hMediaSession = session;
    ++m_nSessionGen;
    m_bVideoRunning = 1;
    if (!StartThread(&JQ_CXPTChannel::VideoProcess, m_DataThread)) m_bVideoRunning = 0;
    m_bAlarmRunning = 1;
    if (!StartThread(&JQ_CXPTChannel::AlarmProcess, m_AlarmThread)) m_bAlarmRunning = 0;
    m_bAudioRunning = 1;
    if (!StartThread(&JQ_CXPTChannel::AudioProcess, m_AudioThread)) m_bAudioRunning = 0;
}

void JQ_CXPTChannel::StopMediaThreads() {
    ClearMediaFlags();
    JoinThread(m_DataThread);
    JoinThread(m_AlarmThread);
    Thread talk;
    {
        JQ_MutexLocker hold(m_MediaLock);
        talk = m_TalkThread;
        m_TalkThread.started = false;
    }
    JoinThread(talk);
    JoinThread(m_PlaybackThread);
    JoinThread(m_AudioThread);
    {
        // the lost session's answers never come
        JQ_MutexLocker hold(m_MediaLock);
        m_nTalkAsks = 0;
    }
    if (!m_bCommandRunning.load()) {
        // the channel ends: talk and sound end with it
        {
            JQ_MutexLocker hold(m_MediaLock);
            m_bMediaClosed = true;
        }
        StopTalk();
        StopAudio();
    }
}

void JQ_CXPTChannel::ClearMediaFlags() {
    m_bVideoRunning = 0;
    m_bAudioRunning = 0;
    m_bAlarmRunning = 0;
    m_bTalkRunning = 0;
    m_bPlaybackRunning = 0;
}

void JQ_CXPTChannel::VideoProcess() {
    pthread_setname_np(pthread_self(), "jq-video");
    const int h = m_hMediaSession.load();
    std::vector<char> frame(sizeof(BRQ_STREAM_HEAD));
    JQ_CMediaFrame::Framing framing;
    while (m_bVideoRunning.load()) {
        uint8_t hb[sizeof(JQ_AV_HEAD)];
        const int r = XPT_IndeedRead(h, 1, reinterpret_cast<char*>(hb), sizeof hb, &m_bVideoRunning);
        if (r != 0) {
            // the camera's stream is broken: start a new session
            if (r != XPT_ERR_SESSION_CLOSED_CALLED) XPTClose(false);
            break;
        }
        const JQ_AV_HEAD in = JQ_CMediaFrame::GetAvHead(hb);
        BRQ_STREAM_HEAD out;
        const JQ_CMediaFrame::Action a =
            JQ_CMediaFrame::SameStream(framing, in)
                ? JQ_CMediaFrame::VideoHead(in, m_state.productType.load(), pub_GetTickCount(), out)
                : JQ_CMediaFrame::kBrokenStream;
        if (a == JQ_CMediaFrame::kBrokenStream) {
            // Every later head would be read out of place: a new session
            // brings the video back.
            BrokenStream();
            break;
        }
        if (a == JQ_CMediaFrame::kNext) continue;
        if (a == JQ_CMediaFrame::kDeliverHead) {
            JQ_CMediaFrame::PutStreamHead(reinterpret_cast<uint8_t*>(frame.data()), out);
            funOnStreamCallback(frame.data(), sizeof(BRQ_STREAM_HEAD));
            continue;
        }
        frame.resize(sizeof(BRQ_STREAM_HEAD) + in.nLen);
        if (XPT_IndeedRead(h, 1, frame.data() + sizeof(BRQ_STREAM_HEAD), static_cast<int>(in.nLen), &m_bVideoRunning) !=
            0)
            break;
        int state = m_nVideoCodecState.load();
        const int before = state;
        const bool deliver = JQ_CMediaFrame::VideoCodec(state, in.byType, out);
        // a start of live video meanwhile wins over this frame's decision
        int expected = before;
        if (state != before) m_nVideoCodecState.compare_exchange_strong(expected, state);
        if (!deliver) continue;
        JQ_CMediaFrame::PutStreamHead(reinterpret_cast<uint8_t*>(frame.data()), out);
        funOnStreamCallback(frame.data(), static_cast<unsigned>(frame.size()));
    }
    m_wake.Notify();
}

void JQ_CXPTChannel::AudioProcess() {
    pthread_setname_np(pthread_self(), "jq-sound");
    const int h = m_hMediaSession.load();
    std::vector<char> frame(sizeof(BRQ_STREAM_HEAD) + JQ_CMediaFrame::kMaxAudioLen);
    JQ_CMediaFrame::Framing framing;
    while (m_bAudioRunning.load()) {
        uint8_t hb[sizeof(JQ_AV_HEAD)];
        if (XPT_IndeedRead(h, 2, reinterpret_cast<char*>(hb), sizeof hb, &m_bAudioRunning) != 0) break;
        const JQ_AV_HEAD in = JQ_CMediaFrame::GetAvHead(hb);
        BRQ_STREAM_HEAD out;
        if (!JQ_CMediaFrame::SameStream(framing, in)) {
            BrokenStream();
            break;
        }
        const JQ_CMediaFrame::Action a = JQ_CMediaFrame::AudioHead(in, m_state.productType.load(), out);
        if (a == JQ_CMediaFrame::kBrokenStream) {
            std::printf("JQ_CXPTChannel::AudioProcess(), avhead.len > MAX_AUDIO_DATA_LENGTH\n");
            BrokenStream();
            break;
        }
        if (a != JQ_CMediaFrame::kReadPayload) continue;
        if (XPT_IndeedRead(h, 2, frame.data() + sizeof(BRQ_STREAM_HEAD), static_cast<int>(in.nLen), &m_bAudioRunning) !=
            0)
            break;
        if (!JQ_CMediaFrame::AudioDeliver(out, m_bAudioStarted.load() != 0)) continue;
        JQ_CMediaFrame::PutStreamHead(reinterpret_cast<uint8_t*>(frame.data()), out);
        funOnStreamCallback(frame.data(), static_cast<unsigned>(sizeof(BRQ_STREAM_HEAD) + in.nLen));
    }
    m_wake.Notify();
}

void JQ_CXPTChannel::AlarmProcess() {
    pthread_setname_np(pthread_self(), "jq-alarm");
    const int h = m_hMediaSession.load();
    std::vector<uint8_t> payload;
    while (m_bAlarmRunning.load()) {
        pub_Sleep(10);
        uint8_t hb[sizeof(JQ_CMD_HEAD)];
        if (XPT_IndeedRead(h, 5, reinterpret_cast<char*>(hb), sizeof hb, &m_bAlarmRunning) != 0) break;
        const JQ_CMD_HEAD head = JQ_CCmdCodec::GetHead(hb);
        if (head.nMagic != JQ_CMD_HEAD_MAGIC) break;
        if (head.nLen == 0) continue;
        payload.resize(head.nLen);
        if (XPT_IndeedRead(h, 5, reinterpret_cast<char*>(payload.data()), head.nLen, &m_bAlarmRunning) != 0) break;
        int type;
        if (JQ_CMediaFrame::AlarmEvent(payload.data(), head.nLen, type))
            funOnEventCallback(static_cast<unsigned>(type), nullptr, 0);
    }
    m_wake.Notify();
}

void JQ_CXPTChannel::TalkProcess() {
    pthread_setname_np(pthread_self(), "jq-talk");
    const unsigned gen = m_nTalkGen.load();
    const int h = m_hSessionHandle.load();
    if (m_state.productType.load() == JQP2P_PRODUCT_L) {
        // this product takes talk unasked
        m_state.talkState = 0;
        MSG_START_TALK_RESP r;
        std::memset(&r, 0, sizeof r);
        funOnRecvMsgCallback(JQP2P_MSG_START_TALK_RESP, &r, sizeof r);
    } else {
        m_state.talkState = 1;
        JQ_RequestPlan plan;
        if (JQ_CRequestBuilder::TalkStream(1, m_state.productType.load(), m_state.aefmt[2].load(), m_szUser, m_szPwd,
                                           plan) == 0) {
            // counted under the lock, so that its answer cannot be handled before
            JQ_MutexLocker hold(m_MediaLock);
            if (AddPlan(plan)) {
                ++m_nTalkAsks;
                m_nTalkAskedGen = gen;
            }
        }
    }
    std::vector<uint8_t> frame;
    while (m_bTalkRunning.load() && m_nTalkGen.load() == gen) {
        if (m_state.talkState.load() == 0 || m_state.productType.load() == JQP2P_PRODUCT_L) {
            unsigned int unsent = 0, unread = 0;
            if (Zorvex_Check_Buffer(h, 3, &unsent, &unread) < 0) break;
            if (unsent <= kMaxUnsentTalk && JQ_CTalkFramer::TakeFrame(*m_pTalkAudioBuf, frame) == 1) {
                Zorvex_Write(h, 3, reinterpret_cast<char*>(frame.data()), static_cast<int>(frame.size()));
                continue;
            }
        }
        pub_Sleep(10);
    }
    // A refused request holds nothing: its stop would end the talk of whoever holds the camera.
    JQ_RequestPlan plan;
    if (m_nTalkRefusedGen.load() != gen &&
        JQ_CRequestBuilder::TalkStream(0, m_state.productType.load(), 0, m_szUser, m_szPwd, plan) == 0)
        AddPlan(plan);
    TalkThreadDone(gen);
}
