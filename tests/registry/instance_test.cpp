// GetInstance from several threads at once builds the registry once and hands every caller
// the finished one, which is the camera directory of the pages; alarms from the device link's
// threads land in the log meanwhile.

#include "freshprocess.h"
#include "registrytestsupport.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A directory that is not the registry.
class OtherDirectory : public BRQCameraDirectory {
public:
    QBRQCamera* GetCameraControllerObjByID(const QString&) override { return nullptr; }
    QList<CKCameraInfoObj> GetAllCamera() override { return {}; }
    CKCameraInfoObj SelectCameraInfo(const QString&) override { return {}; }
    int GetCameraInfoCountByID(const QString&) override { return 0; }
    bool InsertOneCameraInfo(const CKCameraInfoObj&) override { return false; }
    bool DeleteCameraInfoByDID(const QString&) override { return false; }
    QString GetDatabaseProblemText() override { return {}; }
    BRQAppSettings& AppSettings() override { return settings; }
    bool SaveAppSettings() override { return false; }
    BRQAppSettings settings;
};

TEST(RegistryInstance, ConcurrentFirstCallsBuildOneRegistry) {
    // The first calls of this process, every time the test runs.
    if (jqtest::RanInFreshProcess()) return;
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const RegistryFolders folders = MakeRegistryFolders(tmp.path());
    fakelink::Reset();

    constexpr int kThreads = 6;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<QKCameraManager*> seen(kThreads + 1, nullptr);
    std::vector<int> firstRun(kThreads + 1, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            while (!go.load()) std::this_thread::yield();
            QKCameraManager* registry = QKCameraManager::GetInstance();
            seen[static_cast<size_t>(i)] = registry;
            // Published only when built: the construction's last step has run.
            firstRun[static_cast<size_t>(i)] = registry->m_nAppFirstRun;
        });
    }
    while (ready.load() < kThreads) std::this_thread::yield();
    go = true;
    seen[kThreads] = QKCameraManager::GetInstance();
    firstRun[kThreads] = seen[kThreads]->m_nAppFirstRun;
    for (auto& t : threads) t.join();

    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], seen[0]) << i;
        EXPECT_EQ(firstRun[i], 1) << i;
    }
    EXPECT_EQ(fakelink::Calls(fakelink::Call::Initialize).size(), 1u) << "built more than once";

    // Pages reach this registry through the camera directory, unless a test gives them another.
    EXPECT_EQ(BRQCameraDirectory::Current(), seen[0]);
    OtherDirectory other;
    BRQCameraDirectory::SetCurrent(&other);
    EXPECT_EQ(BRQCameraDirectory::Current(), &other);
    BRQCameraDirectory::SetCurrent(nullptr);
    EXPECT_EQ(BRQCameraDirectory::Current(), seen[0]);
    EXPECT_TRUE(QFile::exists(folders.res + "/Ini/sysconfig.ini"));

    // Alarms from the link's event thread and from this thread at the same time.
    QKCameraManager* registry = QKCameraManager::GetInstance();
    ASSERT_TRUE(registry->InsertOneCameraInfo(Camera("CAMA-000001-AAAAA")));
    ASSERT_TRUE(fakelink::IsConnected("CAMA-000001-AAAAA"));
    constexpr int kAlarms = 20;
    for (int i = 0; i < kAlarms; ++i) ASSERT_TRUE(fakelink::DeliverAlarm("CAMA-000001-AAAAA", 1));
    BRQAlarmLogInfo local;
    local.did = "CAMA-000001-AAAAA";
    local.event_type = 2;
    for (int i = 0; i < kAlarms; ++i) EXPECT_TRUE(registry->InsertOneAlarmInfo(local));
    ASSERT_TRUE(fakelink::WaitIdle("CAMA-000001-AAAAA", 30000, [] { QCoreApplication::processEvents(); }));
    EXPECT_EQ(registry->GetTheEvenTypeAlarmLogInfoForOneDevice("CAMA-000001-AAAAA", 1).size(), kAlarms);
    EXPECT_EQ(registry->GetTheEvenTypeAlarmLogInfoForOneDevice("CAMA-000001-AAAAA", 2).size(), kAlarms);

    // Quit order: camera objects (their link threads joined), the cache, then the link.
    registry->TearDownAtQuit();
    EXPECT_EQ(registry->GetCameraControllerObjByID("CAMA-000001-AAAAA"), nullptr);
    EXPECT_FALSE(fakelink::IsInitialized());
    registry->CloseDB();
    BRQComFunCore::SetMyAppResPathOverride(QString());
    QBRQSqlite3DBManager::SetDataFolderOverride(QString());
}

}  // namespace

int main(int argc, char** argv) {
    return RunRegistryTests(argc, argv);
}
