/*
 * Builds the shared world in which the end-to-end tests run, then drives and watches camera
 * sessions in it. Setup brings up the device link, the LAN hosts and the client side in that
 * order, and all helpers reach the result through TheWorld. A test starts a simulated camera, adds
 * it through the registry with AddAndConnect, reads what its Probe recorded, and ends with
 * DeleteAndWaitGone or a DeleteOnExit guard. Probe slots run on the emitting threads, so records
 * are written and read under one mutex.
 */
#include "e2elab.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "brqcomfuncore.h"
#include "brqdirectonly.h"
#include "fakeaudiodevices.h"
#include "mediafixtures.h"
#include "qbrqsqlite3dbmanager.h"

namespace e2e {

// A network namespace belongs to a thread, not to the process, so setns moves only the caller, and
// threads it starts afterwards inherit the new namespace. The path names thread-self for the same
// reason: it gives the calling thread's own namespace, to which the destructor must return.
ClientOn::ClientOn(int host) {
    home_ = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (home_ < 0 || setns(host, CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "e2e: cannot enter the client's namespace\n");
        std::abort();
    }
}

ClientOn::~ClientOn() {
    // Must run on the thread that built the object. Going on in the wrong namespace would put all
    // later network work on the wrong host, so a failure aborts, here as in the constructor.
    if (setns(home_, CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "e2e: cannot leave the client's namespace\n");
        std::abort();
    }
    close(home_);
}

World& TheWorld() {
    static World* world = new World;  // lives until exit, as the registry does
    return *world;
}

namespace {

// Ends the whole program instead of failing one test, so no test runs in a half-built world.
void Die(const char* what) {
    std::fprintf(stderr, "e2e: %s\n", what);
    std::exit(1);
}

}  // namespace

void Setup() {
    World& w = TheWorld();
    // The link on the lab's servers first: the registry's start then leaves it as it is,
    // so the build's own server table is never used here.
    devlinklab::InitLink();
    // A fatal gtest assertion only returns from the function that holds it, so the caller has to
    // look for one before going on.
    if (::testing::Test::HasFatalFailure()) Die("cannot start the device link");
    SetupHosts();
    if (w.lanClient < 0 || w.lanCamera < 0) Die("cannot make the hosts");
    SetupClient();
}

void SetupHosts() {
    World& w = TheWorld();
    // The ids start at -1, so a value of 0 or more means an earlier call has already made the
    // hosts.
    if (w.lanClient >= 0) return;
    Lab& lab = Lab::Get();
    w.lanClient = lab.net.AddHost("172.30.0.100");
    w.lanCamera = lab.net.AddHost("172.30.0.101");
}

// Folders, environment and path overrides come before the registry is first asked for, so whatever
// it reads on creation already points into the temporary root.
void SetupClient() {
    World& w = TheWorld();
    if (!w.root.isValid()) Die("no temporary folder");
    const QString root = w.root.path();
    w.res = root + "/Res";
    w.data = root + "/Data";
    w.home = root + "/home";
    // mkpath also makes missing parents, so these entries create Res itself, and "Data/DB" creates
    // Res/Data on the way.
    for (const char* sub : {"Image", "AppDeviceIcon", "Ini", "Style", "Language", "Data/DB", "Data/AppIcon"})
        QDir().mkpath(w.res + "/" + sub);
    QDir().mkpath(w.data);
    QDir().mkpath(w.home + "/Documents");
    qputenv("HOME", w.home.toUtf8());
    // Set besides HOME because a value inherited from the user's session would take precedence
    // over the default below HOME.
    qputenv("XDG_CONFIG_HOME", (w.home + "/.config").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (w.home + "/Documents").toUtf8());
    BRQComFunCore::SetMyAppResPathOverride(w.res);
    QBRQSqlite3DBManager::SetDataFolderOverride(w.data);

    // Sound goes into the test's output and the microphone is fed by the test.
    audiotest::Install();
    w.registry = QKCameraManager::GetInstance();
    if (w.registry == nullptr) Die("no registry");
}

void SetupNat() {
    World& w = TheWorld();
    if (w.natClient >= 0) return;
    Lab& lab = Lab::Get();
    w.natClient = lab.net.AddNattedHost("172.30.0.50", "192.168.10", jqtest::NatKind::Cone);
    w.natCamera = lab.net.AddNattedHost("172.30.0.60", "192.168.20", jqtest::NatKind::Cone);
    // The assertions here end only SetupNat. A calling test has to check for a fatal failure
    // itself before it uses the hosts or the relay.
    ASSERT_GE(w.natClient, 0);
    ASSERT_GE(w.natCamera, 0);
    ASSERT_TRUE(lab.net.AddLocalAddress("172.30.0.20"));
    jqtest::FakeRelayOptions ro;
    ro.bindAddr = "172.30.0.20";
    ro.port = 32200;
    w.relay = std::make_unique<jqtest::FakeRelay>(ro);
    ASSERT_TRUE(w.relay->Start());
    // The servers are told of the relay only once it has started, and the relay's address was
    // added to the lab before that, since it binds to it.
    lab.cluster->SetRelays({w.relay->Address()}, false);
}

void TearDown() {
    World& w = TheWorld();
    // The registry goes first: its sessions end while the relay still exists, and its database is
    // closed before the folder that holds the data is removed.
    if (w.registry != nullptr) {
        w.registry->TearDownAtQuit();
        w.registry->CloseDB();
    }
    BRQSetAudioDeviceFactories(nullptr, nullptr);
    w.relay.reset();
    // The World object is never destroyed, so neither is its QTemporaryDir member. The folder has
    // to be removed explicitly, as the relay is reset by hand above.
    w.root.remove();
}

std::unique_ptr<cammedia::MediaCamera> StartCamera(int host, const std::string& did, uint16_t product,
                                                   const cammedia::MediaOptions& media,
                                                   const std::function<void(jqtest::SimCameraOptions&)>& edit) {
    // The password must stay equal to the one in CameraInfo, or the registry's login would not
    // match the simulated camera's.
    jqtest::SimCameraOptions o = devlinklab::CameraOptions(did, product, "s3cret pass");
    o.aefmt[2] = 0;  // G.711 sound on the M series
    // A real picture as the snapshot: the client keeps it as the camera's thumbnail.
    char path[512];
    std::snprintf(path, sizeof path, JQ_MEDIA_JPEG_PATTERN, 1);
    QFile jpeg(QString::fromUtf8(path));
    // If the picture cannot be opened, the snapshot keeps the value CameraOptions gave it.
    if (jpeg.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = jpeg.readAll();
        o.values.snapshot.assign(bytes.begin(), bytes.end());
    }
    // Runs last, so a test can override any option set above, the snapshot included. An empty
    // function tests false and is skipped.
    if (edit) edit(o);
    return medialab::StartMediaCamera(host, o, media);
}

CKCameraInfoObj CameraInfo(const QString& did) {
    CKCameraInfoObj info;
    info.m_strDID = did;
    // The last five characters tell the cameras apart by name: a DID ending in "-ABCDE" gives
    // "camera ABCDE". A shorter DID is used whole.
    info.m_strDeviceName = "camera " + did.right(5);
    info.m_strUserName = "admin";
    info.m_strPassword = "s3cret pass";
    info.m_strDeviceType = "1";
    info.m_strGroupName = "home";
    return info;
}

// ---- probe ----

std::mutex& Probe::Lock() {
    static std::mutex lock;
    return lock;
}

Probe::Probe(QBRQCamera* camera) {
    // Built under the lock every slot takes: the link's threads, which may already emit, see
    // the probe whole (and the thread checker sees the hand-over, which Qt's own locks hide).
    std::lock_guard<std::mutex> building(Lock());
    // Pictures are made only for receivers that ask: the probe takes them whole.
    camera->AskForLivePictures(this, QSize());
    camera->AskForPlaybackPictures(this, QSize());
    // A direct connection runs the slot inside the emit, on the emitting thread, so records grow
    // without this thread's event loop, and pointer arguments are used before the emit returns.
    // Slots therefore copy out what they need and keep no pointer.
    connect(
        camera, &QBRQCamera::signal_DeviceStatusChanged, this,
        [this](QString, int s) {
            std::lock_guard<std::mutex> g(Lock());
            statuses_.push_back(s);
        },
        Qt::DirectConnection);
    connect(
        camera, &QBRQCamera::signal_ReceiveOneQImageNotify, this,
        [this](QString, const QImage& image, int) {
            std::lock_guard<std::mutex> g(Lock());
            ++pictures_;
            size_ = image.size();
        },
        Qt::DirectConnection);
    brq::ConnectDirect(camera, &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, this,
                       [this](QString, const char*, int, int, int) {
                           std::lock_guard<std::mutex> g(Lock());
                           ++liveFrames_;
                       });
    connect(
        camera, &QBRQCamera::signal_ReceiveOneOneRemotePlaybackQImageNotify, this,
        [this](QString, const QImage&, int time) {
            std::lock_guard<std::mutex> g(Lock());
            // The post-increment yields 0 only for the first picture: with times 3, 4, 5 the count
            // ends at 3 and the first time stays 3.
            if (playbackPictures_++ == 0) firstPlaybackTime_ = time;
        },
        Qt::DirectConnection);
    connect(
        camera, &QBRQCamera::signal_GetDeviceHardVersionInfo, this,
        [this](QString, const MSG_GET_DEVICE_VERSION_RESP*) {
            std::lock_guard<std::mutex> g(Lock());
            version_ = true;
        },
        Qt::DirectConnection);
    connect(
        camera, &QBRQCamera::signal_talkStatusChanged, this,
        [this](int s) {
            std::lock_guard<std::mutex> g(Lock());
            talk_.push_back(s);
        },
        Qt::DirectConnection);
    // Shared by the camera-parameter and alarm signals, so setResults_ holds both kinds in order
    // of arrival without telling which is which.
    auto setResult = [this](QString, int r) {
        std::lock_guard<std::mutex> g(Lock());
        setResults_.push_back(r);
    };
    connect(camera, &QBRQCamera::signal_SetCameraParamsFinished, this, setResult, Qt::DirectConnection);
    connect(camera, &QBRQCamera::signal_SetAlarmInfoFinished, this, setResult, Qt::DirectConnection);
    connect(
        camera, &QBRQCamera::signal_GetCameraParams, this,
        [this](QString, const MSG_GET_CAMERA_PARAM_RESP* p) {
            std::lock_guard<std::mutex> g(Lock());
            bright_.push_back(p->nBright);
        },
        Qt::DirectConnection);
    connect(
        camera, &QBRQCamera::signal_GetAlarmInfo, this,
        [this](QString, const MSG_GET_ALARM_INFO_RESP* p) {
            std::lock_guard<std::mutex> g(Lock());
            sensitivity_.push_back(p->nMotionSensitivity);
        },
        Qt::DirectConnection);
    connect(
        camera, &QBRQCamera::signal_ReceiveTheGetOneRemoteRecordFilesByDayResp, this,
        [this](QString, int, const REC_FILE_INFO* f, bool, bool) {
            std::lock_guard<std::mutex> g(Lock());
            files_.push_back(*f);
        },
        Qt::DirectConnection);
    connect(
        camera, &QBRQCamera::signal_ReceiveTheStartPlayRemoteRecordFileResp, this,
        [this](QString, const MSG_START_PLAY_REC_FILE_RESP& r) {
            std::lock_guard<std::mutex> g(Lock());
            playStarts_.push_back(r);
        },
        Qt::DirectConnection);
    connect(
        camera, &QBRQCamera::signal_ReceiveGetRemoteRecordDayByMonthResp, this,
        [this](QString, const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP* r) {
            std::lock_guard<std::mutex> g(Lock());
            // The length is capped at the array's size because a list that fills it would have no
            // terminating zero.
            days_.emplace_back(r->szDayList, strnlen(r->szDayList, sizeof r->szDayList));
        },
        Qt::DirectConnection);
}

// Each getter returns a copy made while the lock is held, so a test can walk it as the slots go on
// appending. Two getters are two separate locks: a picture may arrive between Pictures and
// LastPictureSize.
#define E2E_GETTER(type, name, member)         \
    type Probe::name() {                       \
        std::lock_guard<std::mutex> g(Lock()); \
        return member;                         \
    }
E2E_GETTER(std::vector<int>, Statuses, statuses_)
E2E_GETTER(int, Pictures, pictures_)
E2E_GETTER(int, LiveFrames, liveFrames_)
E2E_GETTER(QSize, LastPictureSize, size_)
E2E_GETTER(int, PlaybackPictures, playbackPictures_)
E2E_GETTER(int, FirstPlaybackTime, firstPlaybackTime_)
E2E_GETTER(bool, HaveVersion, version_)
E2E_GETTER(std::vector<int>, TalkStatuses, talk_)
E2E_GETTER(std::vector<int>, SetResults, setResults_)
E2E_GETTER(std::vector<int>, Brightness, bright_)
E2E_GETTER(std::vector<int>, AlarmSensitivity, sensitivity_)
E2E_GETTER(std::vector<REC_FILE_INFO>, Files, files_)
E2E_GETTER(std::vector<MSG_START_PLAY_REC_FILE_RESP>, PlayStarts, playStarts_)
E2E_GETTER(std::vector<std::string>, DayLists, days_)
#undef E2E_GETTER

// ---- adding and deleting ----

QBRQCamera* AddAndConnect(int clientHost, const QString& did, std::unique_ptr<Probe>* probe) {
    QKCameraManager* registry = TheWorld().registry;
    QBRQCamera* camera = nullptr;
    {
        // The add connects at once: the link's threads start in the client's namespace.
        std::optional<ClientOn> client;
        // The optional enters the namespace only for a real host and leaves it at the end of this
        // block, so the waiting below happens back in the thread's own namespace.
        if (clientHost >= 0) client.emplace(clientHost);
        EXPECT_TRUE(registry->InsertOneCameraInfo(CameraInfo(did)));
        camera = registry->GetCameraControllerObjByID(did);
    }
    // ASSERT macros need a function returning void, so this one uses EXPECT and returns null by
    // hand.
    EXPECT_NE(camera, nullptr);
    if (camera == nullptr) return nullptr;
    *probe = std::make_unique<Probe>(camera);
    Probe* p = probe->get();
    // Polls the camera itself, not the probe's Statuses: the connection began before the probe
    // existed, so early status changes may be absent from its record.
    const bool up = WaitFor([&] { return camera->GetCameraStatus() == JQP2P_STATUS_CONNECTED; }, 15000);
    EXPECT_TRUE(up) << "status " << camera->GetCameraStatus();
    // The camera stays in the registry on this path. A DeleteOnExit in the calling test is what
    // removes it.
    if (!up) return nullptr;
    EXPECT_TRUE(WaitFor([&] { return p->HaveVersion(); }));
    return camera;
}

DeleteOnExit::~DeleteOnExit() {
    QKCameraManager* registry = TheWorld().registry;
    // A test that already deleted its camera leaves nothing to find here, so no second delete is
    // made.
    if (registry->GetCameraControllerObjByID(did_) != nullptr) registry->DeleteCameraInfoByDID(did_);
}

void DeleteAndWaitGone(const QString& did, cammedia::MediaCamera& cam) {
    QKCameraManager* registry = TheWorld().registry;
    // A QPointer turns null when the object is destroyed, which lets the wait below see the
    // deletion without owning the camera.
    QPointer<QBRQCamera> object = registry->GetCameraControllerObjByID(did);
    QElapsedTimer held;
    held.start();
    ASSERT_TRUE(registry->DeleteCameraInfoByDID(did));
    std::printf("%s: the delete held the GUI thread %lld ms\n", did.toUtf8().constData(),
                static_cast<long long>(held.elapsed()));
    // The registry must forget the camera as soon as the delete returns, although the object
    // itself may live on until its link has closed.
    EXPECT_EQ(registry->GetCameraControllerObjByID(did), nullptr);
    EXPECT_EQ(registry->GetCameraInfoCountByID(did), 0);
    // The camera sees its session end and its streams stop; once the link has closed (off the GUI
    // thread) the object goes and the link keeps no channel.
    EXPECT_TRUE(WaitFor([&] { return cam.Session() < 0 && !cam.Streaming(); }));
    EXPECT_TRUE(WaitFor([&] { return object.isNull(); }));
    const QByteArray id = did.toUtf8();
    // Checked only after the object is gone. Both calls must answer that the DID is unknown, which
    // shows that the link kept no entry for it.
    EXPECT_EQ(JQP2P_SetRecvMsgCallback(id.constData(), nullptr, nullptr), ERR_JQP2P_NO_CONNECT_THIS_DID);
    EXPECT_EQ(JQP2P_Disconnect(id.constData()), ERR_JQP2P_NO_CONNECT_THIS_DID);
}

}  // namespace e2e
