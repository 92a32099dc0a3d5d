// Recordings and snapshots on file systems that refuse them: read-only, and full. ctest starts
// this program in a user and mount namespace of its own (unshare), where it mounts small tmpfs
// file systems; nothing outside the namespace sees them.
#include "recordtest.h"

#include <sys/mount.h>

#include <QFile>
#include <QTemporaryDir>

class QBRQCameraTestPeer {
public:
    static QString RecordPath(QBRQCamera& c) { return c.m_strVideoRecordFilePath; }
};

namespace {

using namespace recordtest;
using Peer = QBRQCameraTestPeer;
const char* const kDid = "TEST-000043-DISKS";

// A tmpfs of the given size at a temporary folder, unmounted at the end.
class SmallDisk {
public:
    explicit SmallDisk(const char* size) {
        if (!m_dir.isValid()) return;
        const std::string options = std::string("size=") + size + ",mode=0755";
        m_mounted = ::mount("none", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool Mounted() const { return m_mounted; }
    QString Path() const { return m_dir.path(); }
    bool MakeReadOnly() {
        return ::mount("none", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

class Disks : public ::testing::Test {
protected:
    void SetUp() override {
        SmallDisk probe("64k");
        if (!probe.Mounted()) GTEST_SKIP() << "no mount namespace: run under unshare -rm";
    }
    CameraFixture f{kDid};
};

TEST_F(Disks, AReadOnlyFolderRefusesRecordingAndSnapshotWithItsReason) {
    ASSERT_TRUE(f.Connect(JQP2P_CODEC_H264));
    for (bool cameraFolderMade : {false, true}) {
        SCOPED_TRACE(cameraFolderMade);
        SmallDisk disk("256k");
        ASSERT_TRUE(disk.Mounted());
        if (cameraFolderMade) {
            ASSERT_TRUE(QDir(disk.Path()).mkdir(kDid));
        }
        ASSERT_TRUE(disk.MakeReadOnly());
        EXPECT_EQ(f.cam->StartRecord(disk.Path(), 600000), -4);
        EXPECT_EQ(f.cam->GetVideoRecordFailure(), static_cast<int>(brq::MediaFailure::FolderNotWritable));
        EXPECT_EQ(f.cam->SnapOnePicture(disk.Path()), cameraFolderMade ? 0 : -3);
        EXPECT_EQ(f.cam->GetSnapFailure(), static_cast<int>(cameraFolderMade ? brq::MediaFailure::NoPicture
                                                                             : brq::MediaFailure::FolderNotWritable));
    }
    EXPECT_EQ(f.cam->GetVideoRecordStatus(), 5);
}

// The disk fills while recording: the recording ends on its own, says so, and what was written
// before plays.
TEST_F(Disks, AFullDiskEndsTheRecordingAndKeepsWhatWasWritten) {
    ASSERT_TRUE(f.Connect(JQP2P_CODEC_H264));
    SmallDisk disk("600k");
    ASSERT_TRUE(disk.Mounted());
    ASSERT_EQ(f.cam->StartVideo(), 1);
    ASSERT_EQ(f.cam->StartRecord(disk.Path(), 600000), 0);
    const QString path = Peer::RecordPath(*f.cam);
    const std::vector<Frame> clip = ClipFrames(JQ_MEDIA_CLIP_720P);
    // About 10 kB a frame: the disk is full long before the loop ends.
    for (int i = 0; i < 20 * static_cast<int>(clip.size()) && f.Failures().empty(); ++i) {
        ASSERT_TRUE(DeliverH264(kDid, clip[static_cast<std::size_t>(i) % clip.size()], static_cast<uint32_t>(i)));
        if (i % 10 == 9) {
            ASSERT_TRUE(f.Idle());
        }
    }
    ASSERT_TRUE(WaitFor([&] { return !f.Failures().empty(); }, 10000));
    EXPECT_EQ(f.Failures(), std::vector<int>({static_cast<int>(brq::MediaFailure::DiskFull)}));
    EXPECT_EQ(f.RecordStatuses(), std::vector<int>({2, 5}));
    EXPECT_EQ(f.cam->GetVideoRecordStatus(), 5);
    EXPECT_EQ(f.cam->GetVideoRecordFailure(), static_cast<int>(brq::MediaFailure::DiskFull));
    EXPECT_EQ(f.cam->StopRecord(), -1);
    EXPECT_GE(ProbeFrames(path), JQ_MEDIA_CLIP_GOP) << "the fragments written before the disk filled play";
    EXPECT_EQ(f.cam->StopVideo(), 1);
}

TEST_F(Disks, ASnapshotOnAFullDiskLeavesNoCutFile) {
    ASSERT_TRUE(f.Connect(JQP2P_CODEC_MJPEG));
    std::atomic<int> pictures{0};
    QObject::connect(f.cam.get(), &QBRQCamera::signal_ReceiveOneQImageNotify, f.cam.get(),
                     [&](QString, const QImage&, int) { ++pictures; });
    // Pictures are made only for receivers that ask: this one takes them whole.
    f.cam->AskForLivePictures(&pictures, QSize());
    ASSERT_EQ(f.cam->StartVideo(), 1);
    ASSERT_TRUE(DeliverJpeg(kDid, Jpeg(0), 1));
    // The camera keeps the picture on its own (the GUI) thread, after the receiver above.
    ASSERT_TRUE(WaitFor([&] { return pictures.load() > 0; }, 10000));
    QCoreApplication::processEvents();
    SmallDisk disk("8k");
    ASSERT_TRUE(disk.Mounted());
    EXPECT_EQ(f.cam->SnapOnePicture(disk.Path()), 0);
    EXPECT_EQ(f.cam->GetSnapFailure(), static_cast<int>(brq::MediaFailure::DiskFull));
    EXPECT_TRUE(FilesOf(QDir(disk.Path()).filePath(kDid), "*").isEmpty());
    // With room the same picture is saved.
    SmallDisk roomy("4m");
    ASSERT_TRUE(roomy.Mounted());
    EXPECT_EQ(f.cam->SnapOnePicture(roomy.Path()), 1);
    EXPECT_EQ(f.cam->GetSnapFailure(), 0);
    const QStringList saved = FilesOf(QDir(roomy.Path()).filePath(kDid), "*.png");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(QImage(saved[0]).width(), JQ_MEDIA_JPEG_WIDTH);
    f.cam->StopLivePictures(&pictures);
    EXPECT_EQ(f.cam->StopVideo(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
