// Deleting a camera never waits on the GUI thread for its link to close: the fake link holds a
// camera's connect attempt until the test lets it go, as the transport holds one it has not ended
// yet. The delete returns meanwhile; once the attempt has ended the link is closed and the object
// deleted, and nothing of the camera is left.

#include "freshprocess.h"
#include "registrytestsupport.h"
#include "waitfor.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using fakelink::Call;

const QString kDid = "CAMA-000001-AAAAA";
const QString kOther = "CAMB-000002-BBBBB";

std::string S(const QString& did) {
    return did.toStdString();
}

// Lets the held attempts go if the GUI thread has not come back from `what` within the bound, so
// a delete that waits for them fails the test instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(std::vector<QString> held) : held_(std::move(held)) {
        thread_ = std::thread([this]() {
            std::unique_lock<std::mutex> hold(lock_);
            if (!cond_.wait_for(hold, jqtest::Scaled(std::chrono::milliseconds(3000)), [this] { return back_; })) {
                fired_ = true;
                for (const QString& did : held_) fakelink::ReleaseConnect(S(did));
            }
        });
    }
    ~Watchdog() { Back(); }
    // The GUI thread is back; true when it came back by itself.
    bool Back() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            back_ = true;
        }
        cond_.notify_all();
        if (thread_.joinable()) thread_.join();
        return !fired_;
    }

private:
    std::vector<QString> held_;
    std::mutex lock_;
    std::condition_variable cond_;
    bool back_ = false;
    bool fired_ = false;
    std::thread thread_;
};

// Index of the first call of the kind for the DID (SendMsg: of msg), -1 when none.
int IndexOf(const std::vector<Call>& calls, Call::Kind kind, const QString& did, int msg = -1) {
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == kind && calls[i].did == S(did) && (msg < 0 || calls[i].msg == msg))
            return static_cast<int>(i);
    return -1;
}

int CountOf(const std::vector<Call>& calls, Call::Kind kind, const QString& did) {
    int n = 0;
    for (const Call& c : calls) n += c.kind == kind && c.did == S(did);
    return n;
}

using CameraDeleteTest = RegistryTest;

TEST_F(CameraDeleteTest, ADeleteReturnsWhileTheConnectAttemptIsHeldAndCleansUpWhenItEnds) {
    RegistryPtr registry = Start();
    ASSERT_TRUE(registry->InsertOneCameraInfo(Camera(kDid)));
    QPointer<QBRQCamera> camera = registry->GetCameraControllerObjByID(kDid);
    ASSERT_FALSE(camera.isNull());
    ASSERT_TRUE(fakelink::IsConnected(S(kDid)));
    fakelink::HoldConnect(S(kDid));

    Watchdog watchdog({kDid});
    EXPECT_TRUE(registry->DeleteCameraInfoByDID(kDid));
    ASSERT_TRUE(watchdog.Back()) << "the delete waited for the connect attempt";

    // Gone for the pages at once.
    EXPECT_EQ(registry->GetCameraControllerObjByID(kDid), nullptr);
    EXPECT_EQ(registry->GetCameraInfoByID(kDid), nullptr);
    EXPECT_EQ(registry->GetCameraInfoCountByID(kDid), 0);
    // The attempt is told to end; the object lives on while the link has not closed, and its
    // callbacks still reach a live object, which no longer reconnects on a lost status.
    EXPECT_TRUE(fakelink::WaitConnectToldToEnd(S(kDid), 5000));
    ASSERT_FALSE(camera.isNull());
    EXPECT_TRUE(fakelink::IsConnected(S(kDid)));
    EXPECT_TRUE(fakelink::DeliverStatus(S(kDid), JQP2P_STATUS_DISCONNECTED));
    EXPECT_TRUE(fakelink::WaitIdle(S(kDid), 5000));
    EXPECT_EQ(fakelink::CallbacksOf(S(kDid)).msgUser, camera.data());

    fakelink::ReleaseConnect(S(kDid));
    EXPECT_TRUE(jqtest::WaitFor([&] { return camera.isNull(); })) << "the object outlives its closed link";
    EXPECT_FALSE(fakelink::IsConnected(S(kDid)));
    EXPECT_FALSE(fakelink::DeliverStatus(S(kDid), JQP2P_STATUS_CONNECTED)) << "a channel is left to call back";
    const std::vector<Call> calls = fakelink::Calls();
    EXPECT_EQ(CountOf(calls, Call::Disconnect, kDid), 1);
    EXPECT_EQ(CountOf(calls, Call::Connect, kDid), 1) << "a reconnect on the way was not closed";
    // Nothing of the object reaches the DID's channel once it is closed, not even its end's stops.
    for (size_t i = static_cast<size_t>(IndexOf(calls, Call::Disconnect, kDid)) + 1; i < calls.size(); ++i)
        EXPECT_NE(calls[i].did, S(kDid)) << "call " << calls[i].kind << " after the close";
}

// The stops go to a camera that has a session before its channel closes.
TEST_F(CameraDeleteTest, APlayingCameraIsToldToStopBeforeItsChannelCloses) {
    fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
    RegistryPtr registry = Start();
    ASSERT_TRUE(registry->InsertOneCameraInfo(Camera(kDid)));
    QPointer<QBRQCamera> camera = registry->GetCameraControllerObjByID(kDid);
    ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }));
    ASSERT_EQ(camera->StartVideo(), 1);

    EXPECT_TRUE(registry->DeleteCameraInfoByDID(kDid));
    EXPECT_TRUE(jqtest::WaitFor([&] { return camera.isNull(); }));
    EXPECT_FALSE(fakelink::IsConnected(S(kDid)));
    const std::vector<Call> calls = fakelink::Calls();
    const int stop = IndexOf(calls, Call::SendMsg, kDid, JQP2P_MSG_STOP_VIDEO);
    const int close = IndexOf(calls, Call::Disconnect, kDid);
    ASSERT_GE(stop, 0);
    ASSERT_GE(close, 0);
    EXPECT_LT(stop, close);
    EXPECT_EQ(calls[static_cast<size_t>(stop)].result, 0) << "the stop went nowhere";
    EXPECT_EQ(calls[static_cast<size_t>(close)].result, 0);
}

// A camera added again under its DID while the old one still closes: the add returns at once and
// the GUI thread's event loop turns while the close is held; the page's connect and disconnect
// leave the old channel alone; the new camera connects once the old channel has gone, and keeps its
// own channel when the old object is deleted.
TEST_F(CameraDeleteTest, ACameraAddedAgainWhileItsOldLinkClosesConnectsWhenItHasClosed) {
    RegistryPtr registry = Start();
    ASSERT_TRUE(registry->InsertOneCameraInfo(Camera(kDid)));
    QPointer<QBRQCamera> old = registry->GetCameraControllerObjByID(kDid);
    fakelink::HoldConnect(S(kDid));
    {
        Watchdog watchdog({kDid});
        EXPECT_TRUE(registry->DeleteCameraInfoByDID(kDid));
        ASSERT_TRUE(watchdog.Back()) << "the delete waited for the connect attempt";
    }
    ASSERT_TRUE(fakelink::WaitConnectToldToEnd(S(kDid), 5000));

    bool fired = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&fired] { fired = true; });
    timer.start(1);
    QPointer<QBRQCamera> renewed;
    {
        Watchdog watchdog({kDid});
        EXPECT_TRUE(registry->InsertOneCameraInfo(Camera(kDid)));
        renewed = registry->GetCameraControllerObjByID(kDid);
        // What a page does with a camera: nothing of it may reach the old channel or wait for it.
        ASSERT_FALSE(renewed.isNull());
        EXPECT_EQ(renewed->DisconnectToDevice(), ERR_JQP2P_NO_CONNECT_THIS_DID);
        EXPECT_EQ(renewed->ConnectToDevice(), 0);
        ASSERT_TRUE(watchdog.Back()) << "the add waited for the old link to close";
    }
    EXPECT_TRUE(jqtest::WaitFor([&] { return fired; })) << "no timer fired while the close was held";
    EXPECT_FALSE(old.isNull());
    EXPECT_TRUE(registry->GetCameraInfoByID(kDid) != nullptr);
    std::vector<Call> calls = fakelink::Calls();
    EXPECT_EQ(CountOf(calls, Call::Connect, kDid), 1) << "the new camera connected before the old channel had gone";
    EXPECT_EQ(fakelink::CallbacksOf(S(kDid)).msgUser, old.data()) << "the old channel was taken over";

    fakelink::ReleaseConnect(S(kDid));
    EXPECT_TRUE(jqtest::WaitFor([&] { return old.isNull() && fakelink::CallbacksOf(S(kDid)).msgUser != nullptr; }))
        << "the new camera did not connect once the old channel had gone";
    ASSERT_EQ(registry->GetCameraControllerObjByID(kDid), renewed.data());
    EXPECT_TRUE(fakelink::IsConnected(S(kDid)));
    EXPECT_EQ(fakelink::CallbacksOf(S(kDid)).msgUser, renewed.data());
    calls = fakelink::Calls();
    EXPECT_EQ(CountOf(calls, Call::Disconnect, kDid), 1);
    ASSERT_EQ(CountOf(calls, Call::Connect, kDid), 2);
    int lastConnect = -1;
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == Call::Connect && calls[i].did == S(kDid)) lastConnect = static_cast<int>(i);
    EXPECT_GT(lastConnect, IndexOf(calls, Call::Disconnect, kDid));
    EXPECT_EQ(calls[static_cast<size_t>(lastConnect)].result, 0);
}

// The teardown closes every link side by side and returns once every object is gone.
TEST_F(CameraDeleteTest, TheTeardownClosesTheLinksSideBySide) {
    StoreCameras({Camera(kDid), Camera(kOther)});
    RegistryPtr registry = Start();
    QPointer<QBRQCamera> a = registry->GetCameraControllerObjByID(kDid);
    QPointer<QBRQCamera> b = registry->GetCameraControllerObjByID(kOther);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    fakelink::HoldConnect(S(kDid));
    fakelink::HoldConnect(S(kOther));
    std::atomic<bool> sideBySide{false};
    // Both attempts are told to end before either is let go.
    std::thread release([&] {
        sideBySide = fakelink::WaitConnectToldToEnd(S(kDid), 10000) && fakelink::WaitConnectToldToEnd(S(kOther), 10000);
        fakelink::ReleaseConnect(S(kDid));
        fakelink::ReleaseConnect(S(kOther));
    });
    registry->ClearAllCameraControls();
    release.join();
    EXPECT_TRUE(sideBySide.load());
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_FALSE(fakelink::IsConnected(S(kDid)));
    EXPECT_FALSE(fakelink::IsConnected(S(kOther)));
}

// The teardown at quit waits for a link that does not close no longer than its bound, and leaves
// the device link up under that close; the other links close and their objects go.
TEST_F(CameraDeleteTest, TheTeardownAtQuitWaitsForAHeldCloseNoLongerThanItsBound) {
    StoreCameras({Camera(kDid), Camera(kOther)});
    RegistryPtr registry = Start();
    QPointer<QBRQCamera> held = registry->GetCameraControllerObjByID(kDid);
    QPointer<QBRQCamera> other = registry->GetCameraControllerObjByID(kOther);
    ASSERT_FALSE(held.isNull());
    ASSERT_FALSE(other.isNull());
    fakelink::HoldConnect(S(kDid));
    const auto bound = std::chrono::milliseconds(300);
    {
        Watchdog watchdog({kDid});
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(registry->TearDownAtQuit(bound)) << "the held link counted as closed";
        EXPECT_GE(std::chrono::steady_clock::now() - start, bound);
        ASSERT_TRUE(watchdog.Back()) << "the teardown waited for the held close";
    }
    // The other link closes side by side with the held one (on a busy machine perhaps after the bound).
    EXPECT_TRUE(jqtest::WaitFor([&] { return other.isNull(); })) << "the link that closed left its object";
    EXPECT_FALSE(held.isNull());
    EXPECT_TRUE(fakelink::IsInitialized()) << "the device link was shut down under a close";
    EXPECT_TRUE(registry->GetAllCamera().isEmpty());
    EXPECT_FALSE(fakelink::IsConnected(S(kOther)));

    fakelink::ReleaseConnect(S(kDid));
    EXPECT_TRUE(jqtest::WaitFor([&] { return held.isNull(); }));
    EXPECT_FALSE(fakelink::IsConnected(S(kDid)));
}

// As a program that returns from main while a close's thread is still inside the link (the registry
// is never destroyed, as in the program): prints "held" once the close waits, then returns 7.
int RunExitingChild(int argc, char** argv, const QString& root) {
    QCoreApplication app(argc, argv);
    MakeRegistryFolders(root);
    QKCameraManager* registry = QKCameraManagerTestAccess::Make();
    if (!registry->InsertOneCameraInfo(Camera(kDid))) return 2;
    fakelink::HoldConnect(S(kDid));
    if (!registry->DeleteCameraInfoByDID(kDid)) return 3;
    if (!fakelink::WaitConnectToldToEnd(S(kDid), 5000)) return 4;
    std::printf("held\n");
    std::fflush(stdout);
    return 7;
}

// The exit waits for a close's thread still inside the link no longer than the quit's bound, then
// ends the process with main's status, with nothing destroyed under the thread.
TEST(ExitWhileALinkCloses, TheProcessEndsWithinTheBoundWithMainsStatus) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess child;
    ASSERT_TRUE(jqtest::StartThisProgram(child, folder.path(), {"--exit-while-a-link-closes", folder.path()}));
    QByteArray out;
    ASSERT_TRUE(jqtest::WaitFor(
        [&] {
            child.waitForReadyRead(20);
            out += child.readAllStandardOutput();
            return out.contains("held\n") || child.state() == QProcess::NotRunning;
        },
        30000))
        << out.toStdString();
    const auto start = std::chrono::steady_clock::now();
    const auto bound = BRQClosingCameras::kQuitWait + jqtest::Scaled(std::chrono::milliseconds(3000));
    ASSERT_TRUE(child.waitForFinished(static_cast<int>(bound.count()))) << "the exit waited for the close";
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("the exit took %lld ms\n", static_cast<long long>(took.count()));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 7);
    QFile errors(folder.filePath("child-stderr.txt"));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    const QByteArray said = errors.readAll();
    EXPECT_TRUE(said.contains("still closing at the exit")) << said.toStdString();
    for (const char* complaint : {"Sanitizer", "runtime error", "terminate called", "Abort"})
        EXPECT_FALSE(said.contains(complaint)) << said.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--exit-while-a-link-closes") == 0)
        return RunExitingChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    return RunRegistryTests(argc, argv);
}
