// A disconnect on the GUI thread while the link's message thread hands answers to slow
// receivers connected with blocking queued connections: it must never deadlock, its wait for
// the answers in hand never gives up, and no answer reaches a receiver after the disconnect has
// returned.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#define JQ_TELL_THE_THREAD_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#include <sanitizer/tsan_interface.h>
#define JQ_TELL_THE_THREAD_CHECKER 1
#endif
#endif

#include "answerstestsupport.h"
#include "qbrqcamera.h"
#include "waitfor.h"

class QBRQCameraTestPeer {
public:
    static int AnswerWaitGiveUps(const QBRQCamera& c) { return c.m_answerGate.GiveUps(); }
};

namespace {

using jqtest::kTestDid;

// A blocking queued call is handed to the page under a lock and a semaphore of Qt's own, out of
// the thread checker's sight: Qt's slot-call template on the GUI thread reads the call's arguments
// where the link's thread keeps them, on its stack (the signal's argument array and its copies),
// and the link's thread reuses that stack once the page is done. The hand-over is told to the
// checker at both ends: the link's thread releases once the arguments are in place (a direct
// receiver connected ahead of the page) and acquires once the call has returned (one connected
// behind it); the page acquires before Qt reads the arguments and releases once its slot is done.
#ifdef JQ_TELL_THE_THREAD_CHECKER
char g_handOver = 0;
void HandOverRelease() {
    __tsan_release(&g_handOver);
}
void HandOverAcquire() {
    __tsan_acquire(&g_handOver);
}
#else
void HandOverRelease() {}
void HandOverAcquire() {}
#endif

class SlowPage : public QObject {
public:
    std::atomic<int> userAnswers{0};
    std::atomic<int> listEntries{0};
    char firstUser[64] = {};

    // The page's end of the hand-over, around every event it gets: each is one of the blocking calls.
    bool event(QEvent* e) override {
        HandOverAcquire();
        const bool handled = QObject::event(e);
        HandOverRelease();
        return handled;
    }

    // The DID is taken by reference, as nothing here keeps it.
    void OnUserInfo(const QString&, const MSG_GET_USER_INFO_RESP* p) {
        // A page copying what it keeps, slowly.
        std::memcpy(firstUser, p->szUser1, sizeof firstUser);
        QThread::usleep(300);
        ++userAnswers;
    }
    void OnEntry(const QString&, int, const REC_FILE_INFO* e, bool, bool) {
        EXPECT_EQ(e->nTimeLenSec, 7);
        QThread::usleep(200);
        ++listEntries;
    }
};

TEST(CameraDisconnect, NeverDeadlocksWithBlockingReceivers) {
    fakelink::Reset();
    JQP2P_INIT_ENTRY entry{};
    std::strcpy(entry.szDidPrefix, "TEST");
    JQP2P_Initialize(&entry, 1);

    QBRQCamera cam(kTestDid, "admin", "secret");
    SlowPage page;
    // The link's end of the hand-over around each blocking connection: receivers run in the order
    // they were connected, the direct ones on the link's thread.
    QObject::connect(&cam, &QBRQCamera::signal_GetUserInfo, HandOverRelease);
    QObject::connect(&cam, &QBRQCamera::signal_GetUserInfo, &page, &SlowPage::OnUserInfo, Qt::BlockingQueuedConnection);
    QObject::connect(&cam, &QBRQCamera::signal_GetUserInfo, HandOverAcquire);
    QObject::connect(&cam, &QBRQCamera::signal_ReceiveTheGetOneRemoteRecordFilesByDayResp, HandOverRelease);
    QObject::connect(&cam, &QBRQCamera::signal_ReceiveTheGetOneRemoteRecordFilesByDayResp, &page, &SlowPage::OnEntry,
                     Qt::BlockingQueuedConnection);
    QObject::connect(&cam, &QBRQCamera::signal_ReceiveTheGetOneRemoteRecordFilesByDayResp, HandOverAcquire);

    MSG_GET_USER_INFO_RESP user{};
    std::strcpy(user.szUser1, "admin");
    std::vector<char> list(24 + 200 * 5, 0);
    MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP head{};
    head.nFileTotal = 5;
    head.nEndNo = 4;
    std::memcpy(list.data(), &head, sizeof head);
    for (int i = 0; i < 5; ++i) {
        REC_FILE_INFO e{};
        e.nTimeLenSec = 7;
        std::memcpy(list.data() + 24 + 200 * i, &e, sizeof e);
    }

    // One answer of each kind is handed over whole before the rounds: both kinds reach the page
    // before any disconnect races them.
    ASSERT_EQ(cam.ConnectToDevice(), 0);
    ASSERT_TRUE(fakelink::DeliverAnswer(kTestDid, JQP2P_MSG_GET_USER_INFO_RESP, &user, sizeof user));
    ASSERT_TRUE(fakelink::DeliverAnswer(kTestDid, JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, list.data(),
                                        static_cast<unsigned>(list.size())));
    ASSERT_TRUE(fakelink::DeliverStatus(kTestDid, JQP2P_STATUS_DISCONNECTED));
    ASSERT_TRUE(fakelink::WaitIdle(kTestDid, 10000, [] { QCoreApplication::processEvents(); }));
    ASSERT_EQ(page.userAnswers.load(), 1);
    ASSERT_EQ(page.listEntries.load(), 5);
    cam.DisconnectToDevice();
    const int warmUpAnswers = page.userAnswers.load();
    const int warmUpEntries = page.listEntries.load();
    std::memset(page.firstUser, 0, sizeof page.firstUser);

    QElapsedTimer total;
    total.start();
    qint64 slowest = 0;
    const int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_EQ(cam.ConnectToDevice(), 0) << round;
        for (int i = 0; i < 15; ++i) {
            ASSERT_TRUE(fakelink::DeliverAnswer(kTestDid, JQP2P_MSG_GET_USER_INFO_RESP, &user, sizeof user));
            ASSERT_TRUE(fakelink::DeliverAnswer(kTestDid, JQP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, list.data(),
                                                static_cast<unsigned>(list.size())));
            // Lost-connection statuses on the way: none may reconnect once the disconnect began.
            if (i % 5 == 0) {
                ASSERT_TRUE(fakelink::DeliverStatus(kTestDid, JQP2P_STATUS_DISCONNECTED));
            }
        }
        // Let a varying share of them through before the disconnect comes.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < round % 5) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const int giveUps = QBRQCameraTestPeer::AnswerWaitGiveUps(cam);
        QElapsedTimer d;
        d.start();
        cam.DisconnectToDevice();
        slowest = std::max(slowest, d.elapsed());
        // Its wait ended because the answers in hand were done, not at its bound.
        EXPECT_EQ(QBRQCameraTestPeer::AnswerWaitGiveUps(cam), giveUps) << "round " << round << " gave up waiting";
        const int after = page.userAnswers.load() + page.listEntries.load();
        QCoreApplication::processEvents();
        // Nothing arrives once the disconnect has returned.
        EXPECT_EQ(page.userAnswers.load() + page.listEntries.load(), after) << round;
        EXPECT_FALSE(fakelink::IsConnected(kTestDid));
        EXPECT_EQ(cam.GetCameraStatus(), JQP2P_STATUS_DISCONNECTED);
    }
    EXPECT_EQ(QBRQCameraTestPeer::AnswerWaitGiveUps(cam), 0);
    EXPECT_LT(total.elapsed(), jqtest::Scaled(60000));
    EXPECT_GT(page.userAnswers.load(), warmUpAnswers);
    EXPECT_STREQ(page.firstUser, "admin");
    std::printf("%d rounds, %d answers and %d entries delivered, slowest disconnect %lld ms\n", rounds,
                page.userAnswers.load() - warmUpAnswers, page.listEntries.load() - warmUpEntries,
                static_cast<long long>(slowest));
    fakelink::Reset();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
