// MP4 recording of the camera session on the fake device link, read back with ffprobe and
// ffmpeg: the kind of file follows the frames that arrive, every frame that arrives is
// recorded however far the decoder lags, a stop is never lost to a segment change, and a
// recording or snapshot that cannot be written says why.
#include "brqdirectonly.h"
#include "recordtest.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <thread>

class QBRQCameraTestPeer {
public:
    static QString RecordPath(QBRQCamera& c) { return c.m_strVideoRecordFilePath; }
    static const brq::RecordQueue& Queue(QBRQCamera& c) { return c.m_recordQueue; }
};

namespace {

using namespace recordtest;
using Peer = QBRQCameraTestPeer;
const char* const kDid = "TEST-000042-RECRD";

class Recording : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString CameraFolder() const { return QDir(dir.path()).filePath(kDid); }

    QTemporaryDir dir;
    CameraFixture f{kDid};
};

// A camera whose parameters name one codec and whose frames carry another: the file follows the
// frames, plays with every frame, starts on a key frame and marks only key frames.
TEST_F(Recording, TheFileFollowsTheFramesNotTheParameters) {
    struct Case {
        int paramCodec;
        int frameCodec;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {JQP2P_CODEC_MJPEG, JQP2P_CODEC_H264, "h264"},
        {JQP2P_CODEC_H264, JQP2P_CODEC_H264, "h264"},
        {JQP2P_CODEC_H264, JQP2P_CODEC_MJPEG, "mjpeg"},
    };
    const std::vector<Frame> clip = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        QTemporaryDir folder;
        ASSERT_TRUE(f.Connect(c.paramCodec));
        ASSERT_EQ(f.cam->StartVideo(), 1);
        ASSERT_EQ(f.cam->StartRecord(folder.path(), 600000), 0);
        const QString path = Peer::RecordPath(*f.cam);
        std::vector<bool> expectedKeys;
        if (c.frameCodec == JQP2P_CODEC_H264) {
            for (std::size_t i = 0; i < clip.size(); ++i) {
                ASSERT_TRUE(DeliverH264(kDid, clip[i], 40u * static_cast<uint32_t>(i)));
                expectedKeys.push_back(clip[i].key);
            }
        } else {
            for (int i = 0; i < JQ_MEDIA_JPEG_COUNT; ++i) {
                ASSERT_TRUE(DeliverJpeg(kDid, Jpeg(i), 40u * static_cast<uint32_t>(i)));
                expectedKeys.push_back(true);
            }
        }
        ASSERT_TRUE(f.Idle());
        EXPECT_EQ(f.cam->StopRecord(), 1);
        EXPECT_EQ(f.cam->StopVideo(), 1);
        EXPECT_EQ(ProbeCodec(path), c.expected);
        EXPECT_EQ(ProbeFrames(path), static_cast<int>(expectedKeys.size()));
        EXPECT_EQ(ProbeKeyFlags(path), expectedKeys);
        EXPECT_EQ(DecodeErrors(path), "");
        EXPECT_EQ(FilesOf(QDir(folder.path()).filePath(kDid), "*.mp4").size(), 1);
        f.cam->DisconnectToDevice();
    }
}

// Frames that come in while the decoder is stuck are lost to the live picture, never to the file.
TEST_F(Recording, ASlowDecoderLosesNoRecordedFrame) {
    ASSERT_TRUE(f.Connect(JQP2P_CODEC_H264));
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> taken{0};
    brq::ConnectDirect(f.cam.get(), &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, f.cam.get(),
                       [&](QString, const char*, int, int, int) {
                           ++taken;
                           std::unique_lock<std::mutex> hold(gate);
                           opened.wait_for(hold, jqtest::Scaled(std::chrono::milliseconds(30000)),
                                           [&] { return open; });
                       });
    ASSERT_EQ(f.cam->StartVideo(), 1);
    ASSERT_EQ(f.cam->StartRecord(dir.path(), 600000), 0);
    const QString path = Peer::RecordPath(*f.cam);
    // More than the live ring holds while the worker is stuck on the first frame.
    const std::vector<Frame> clip = ClipFrames(JQ_MEDIA_CLIP_1080P);
    const int loops = 3;
    for (int l = 0; l < loops; ++l)
        for (std::size_t i = 0; i < clip.size(); ++i)
            ASSERT_TRUE(DeliverH264(kDid, clip[i], static_cast<uint32_t>(l * 1000 + static_cast<int>(i))));
    ASSERT_TRUE(f.Idle());
    {
        std::lock_guard<std::mutex> hold(gate);
        open = true;
    }
    opened.notify_all();
    const int delivered = loops * static_cast<int>(clip.size());
    EXPECT_EQ(f.cam->StopVideo(), 1);
    EXPECT_LT(taken.load(), delivered) << "the decoder kept up: the case shows nothing";
    EXPECT_EQ(f.cam->StopRecord(), 1);
    EXPECT_EQ(ProbeFrames(path), delivered);
    EXPECT_EQ(DecodeErrors(path), "");
}

// A recording's frames travel in the buffers the writer gives back: each frame that comes after
// the writer is done with the one before is copied into that one's buffer, not a new block.
TEST_F(Recording, FramesTravelInTheBuffersTheWriterGivesBack) {
    ASSERT_TRUE(f.Connect(JQP2P_CODEC_H264));
    ASSERT_EQ(f.cam->StartRecord(dir.path(), 600000), 0);
    const QString path = Peer::RecordPath(*f.cam);
    const brq::RecordQueue& queue = Peer::Queue(*f.cam);
    const std::vector<Frame> clip = ClipFrames(JQ_MEDIA_CLIP_SMALL);
    ASSERT_GT(clip.size(), 10u);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        ASSERT_EQ(queue.Spares(), i == 0 ? 0u : 1u) << "frame " << i;
        ASSERT_TRUE(DeliverH264(kDid, clip[i], 40u * static_cast<uint32_t>(i)));
        ASSERT_TRUE(f.Idle());
        // Written, and its buffer back with the writer's next wait for a frame.
        ASSERT_TRUE(WaitFor([&] { return queue.Spares() == 1; }, 5000)) << "frame " << i;
    }
    EXPECT_EQ(queue.Reused(), clip.size() - 1);
    EXPECT_EQ(f.cam->StopRecord(), 1);
    EXPECT_EQ(ProbeFrames(path), static_cast<int>(clip.size()));
}

// A file at every frame: a stop that comes while a segment changes stops the recording, and
// nothing turns it on again.
TEST_F(Recording, AStopDuringASegmentChangeIsNeverLost) {
    // The recording takes the frames as they arrive, live video or not.
    ASSERT_TRUE(f.Connect(JQP2P_CODEC_MJPEG));
    std::atomic<bool> feeding{true};
    std::atomic<int> sent{0};
    std::thread feeder([&] {
        const Bytes jpeg = Jpeg(0);
        while (feeding.load()) {
            DeliverJpeg(kDid, jpeg, static_cast<uint32_t>(sent.load()));
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir folder;
        f.ClearAnnouncements();
        ASSERT_EQ(f.cam->StartRecord(folder.path(), 0), 0);
        const std::size_t changes = static_cast<std::size_t>(1 + round % 4);
        ASSERT_TRUE(WaitFor([&] { return f.RecordStatuses().size() > changes; }, 10000));
        ASSERT_EQ(f.cam->StopRecord(), 1);
        EXPECT_EQ(f.cam->GetVideoRecordStatus(), 5);
        const std::vector<int> atStop = f.RecordStatuses();
        ASSERT_FALSE(atStop.empty());
        EXPECT_EQ(atStop.back(), 5);
        // More frames, and nothing comes back on.
        const int before = sent.load();
        ASSERT_TRUE(WaitFor([&] { return sent.load() > before + 5; }, 10000));
        EXPECT_EQ(f.RecordStatuses(), atStop);
        EXPECT_EQ(f.cam->GetVideoRecordStatus(), 5);
        if (HasFailure()) break;
    }
    feeding = false;
    feeder.join();
}

TEST_F(Recording, ARecordingThatCannotStartSaysWhy) {
    ASSERT_TRUE(f.Connect(JQP2P_CODEC_H264));
    struct Case {
        QString folder;
        int result;
        brq::MediaFailure why;
    };
    // A plain file where the camera's folder should be.
    QTemporaryDir blocked;
    QFile blocker(QDir(blocked.path()).filePath(kDid));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::vector<Case> cases = {
        {QString(), -2, brq::MediaFailure::FolderMissing},
        {dir.filePath("missing"), -3, brq::MediaFailure::FolderMissing},
        {blocked.path(), -4, brq::MediaFailure::WriteFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(f.cam->StartRecord(c.folder, 600000), c.result);
        EXPECT_EQ(f.cam->GetVideoRecordFailure(), static_cast<int>(c.why));
        EXPECT_EQ(f.cam->GetVideoRecordStatus(), 5);
    }
    EXPECT_TRUE(f.RecordStatuses().empty());
    // A good folder clears the reason.
    EXPECT_EQ(f.cam->StartRecord(dir.path(), 600000), 0);
    EXPECT_EQ(f.cam->GetVideoRecordFailure(), 0);
    EXPECT_EQ(f.cam->StopRecord(), 1);
    EXPECT_EQ(f.cam->StopRecord(), -1);
    EXPECT_EQ(f.RecordStatuses(), std::vector<int>({2, 5}));
}

TEST_F(Recording, ASnapshotThatSavesNothingSaysWhy) {
    QTemporaryDir blocked;
    QFile blocker(QDir(blocked.path()).filePath(kDid));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        QString folder;
        int result;
        brq::MediaFailure why;
    };
    const std::vector<Case> cases = {
        {QString(), -1, brq::MediaFailure::FolderMissing},
        {dir.filePath("missing"), -2, brq::MediaFailure::FolderMissing},
        {blocked.path(), -3, brq::MediaFailure::WriteFailed},
        {dir.path(), 0, brq::MediaFailure::NoPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(f.cam->SnapOnePicture(c.folder), c.result);
        EXPECT_EQ(f.cam->GetSnapFailure(), static_cast<int>(c.why));
    }
    EXPECT_TRUE(FilesOf(CameraFolder(), "*").isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
