// A camera that does not behave, over the real transport and device link on the LAN: its video
// frames and its snapshot are JPEGs of a couple of hundred bytes declaring 20000 x 20000 pixels.
// The client measures them and decodes none: its memory stays put, no picture and no icon come of
// them, and a stop returns at once.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <future>

#include "brqdeviceicon.h"
#include "e2elab.h"
#include "jpegdeclaring.h"
#include "waitfor.h"

class QBRQCameraTestPeer {
public:
    static BRQDecodeStats LiveStats(QBRQCamera& c) { return c.m_liveVideoLoop.Stats(); }
};

using namespace e2e;

namespace {

long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

TEST(EndToEnd, AHostileJpegCameraGetsNothingDecodedAndItsStopReturnsAtOnce) {
    World& w = TheWorld();
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const QString did = "JQETE-000031-HOSTL";
    cammedia::MediaOptions media;
    media.video = cammedia::MediaOptions::Video::kHostileJpeg;
    auto cam = StartCamera(w.lanCamera, did.toStdString(), JQP2P_PRODUCT_L, media, [](jqtest::SimCameraOptions& o) {
        o.values.snapshot = jqtest::JpegDeclaring(20000, 20000);
    });
    DeleteOnExit cleanup(did);
    const long peakBefore = PeakRssKb();
    std::unique_ptr<Probe> probe;
    QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
    ASSERT_NE(camera, nullptr);

    // The snapshot answer: nothing decoded, no icon stored. Counted on this thread: the link's
    // threads already run, and a slot of ours they ran would reach what this thread made only
    // through Qt's own lock on the connections, which the thread checker cannot see.
    std::atomic<int> snapshots{0};
    QObject::connect(
        camera, &QBRQCamera::signal_SucceedSnapOnePicture, camera, [&](QString, const QImage&) { ++snapshots; },
        Qt::QueuedConnection);
    ASSERT_EQ(camera->SnapPicture(), 0);
    ASSERT_TRUE(WaitFor([&] { return snapshots.load() > 0; }));
    EXPECT_FALSE(QFileInfo::exists(brq::DeviceIconPath(did)));

    // Live video: every frame measured and refused.
    ASSERT_EQ(camera->StartVideo(), 1);
    ASSERT_TRUE(WaitFor([&] { return QBRQCameraTestPeer::LiveStats(*camera).refused >= 50; }, 20000))
        << QBRQCameraTestPeer::LiveStats(*camera).refused << " refused";
    EXPECT_EQ(probe->Pictures(), 0);
    EXPECT_EQ(QBRQCameraTestPeer::LiveStats(*camera).decoded, 0u);
    EXPECT_LT(PeakRssKb() - peakBefore, 150 * 1024) << "kB more at the peak";

    auto stop = std::async(std::launch::async, [camera] { return camera->StopVideo(); });
    ASSERT_EQ(stop.wait_for(jqtest::Scaled(std::chrono::milliseconds(10000))), std::future_status::ready)
        << "the stop did not return";
    EXPECT_EQ(stop.get(), 1);
    DeleteAndWaitGone(did, *cam);
}
