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

#include "answerstestsupport.h"
#include "qbrqcamera.h"
#include "waitfor.h"

class QBRQCameraTestPeer {
public:
    static int AnswerWaitGiveUps(const QBRQCamera& c) { return c.m_answerGate.GiveUps(); }
};

namespace {

using jqtest::kTestDid;

class SlowPage : public QObject {
public:
    std::atomic<int> userAnswers{0};
    std::atomic<int> listEntries{0};
    char firstUser[64] = {};

    // The DID is taken by reference, as nothing here keeps it: a copy would be made inside Qt's
    // blocking hand-over, which the thread checker cannot see.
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
    QObject::connect(&cam, &QBRQCamera::signal_GetUserInfo, &page, &SlowPage::OnUserInfo, Qt::BlockingQueuedConnection);
    QObject::connect(&cam, &QBRQCamera::signal_ReceiveTheGetOneRemoteRecordFilesByDayResp, &page, &SlowPage::OnEntry,
                     Qt::BlockingQueuedConnection);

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

    // The thread checker cannot see Qt's blocking hand-over (a futex), so the first time a receiver
    // reads a call's arguments it looks that access up in its suppressions, which loads the debug
    // information of every library: seconds on a busy machine, spent inside that answer's pass.
    // One answer of each kind is handed over before the rounds, so that no round's wait holds
    // the checker's one-time cost.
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
