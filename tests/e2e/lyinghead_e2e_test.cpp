// A camera whose live stream once sends a frame head that lies about the
// frame's length, as a user meets it: the broken session is made anew and the
// pictures come back without anything asked of the user.
#include <gtest/gtest.h>

#include <string>

#include "e2elab.h"

using namespace e2e;

TEST(EndToEnd, AFrameHeadThatLiesCostsOneReconnectAndPicturesComeBack) {
    World& w = TheWorld();
    Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly);
    const QString did = "JQETE-000021-LYING";
    cammedia::MediaOptions media;
    media.lyingHeadAt = 30;
    auto cam = StartCamera(w.lanCamera, did.toStdString(), 0x4D02, media);
    DeleteOnExit cleanup(did);
    std::unique_ptr<Probe> probe;
    QBRQCamera* camera = AddAndConnect(w.lanClient, did, &probe);
    ASSERT_NE(camera, nullptr);
    const size_t before = probe->Statuses().size();
    const int served = cam->SessionsServed();

    ASSERT_EQ(camera->StartVideo(), 1);
    auto reconnected = [&] {
        const std::vector<int> s = probe->Statuses();
        bool lost = false;
        for (size_t i = before; i < s.size(); ++i) {
            if (s[i] == JQP2P_STATUS_DISCONNECTED) lost = true;
            if (lost && s[i] == JQP2P_STATUS_CONNECTED) return true;
        }
        return false;
    };
    ASSERT_TRUE(WaitFor(reconnected, 60000)) << "statuses since the start: " << probe->Statuses().size() - before;
    EXPECT_EQ(cam->SessionsServed(), served + 1);
    const int picturesThen = probe->Pictures();
    EXPECT_TRUE(WaitFor([&] { return probe->Pictures() >= picturesThen + 10; }, 30000))
        << probe->Pictures() - picturesThen << " pictures after the reconnect";
    EXPECT_TRUE(cam->Streaming());

    DeleteAndWaitGone(did, *cam);
}
