// A camera added through the registry connects where no LAN search finds it:
// by hole punching through two cone NATs, and through the relay when the
// servers send the client there. Pictures arrive either way, and the delete
// ends the session.
#include <gtest/gtest.h>

#include "e2elab.h"
#include "mediafixtures.h"

using namespace e2e;

namespace {

// Adds a camera behind the given client host in the given server mode, shows
// that pictures arrive and deletes it; the connection mode it reports.
int ConnectAndWatch(jqtest::P2PMode mode, int clientHost, int cameraHost, const QString& did) {
    Lab::Get().cluster->SetMode(mode);
    auto cam = StartCamera(cameraHost, did.toStdString());
    DeleteOnExit cleanup(did);
    std::unique_ptr<Probe> probe;
    QBRQCamera* camera = AddAndConnect(clientHost, did, &probe);
    if (camera == nullptr) return -1;
    EXPECT_EQ(probe->Statuses().back(), JQP2P_STATUS_CONNECTED);
    EXPECT_EQ(camera->StartVideo(), 1);
    EXPECT_TRUE(WaitFor([&] { return probe->Pictures() >= 5; })) << probe->Pictures() << " pictures";
    EXPECT_EQ(probe->LastPictureSize(), QSize(JQ_MEDIA_CLIP_SMALL_WIDTH, JQ_MEDIA_CLIP_SMALL_HEIGHT));
    const int connectMode = camera->GetCameraConnectMode();
    DeleteAndWaitGone(did, *cam);
    return connectMode;
}

}  // namespace

TEST(EndToEnd, HolePunchingThroughTwoConeNatsGivesADirectSession) {
    ASSERT_NO_FATAL_FAILURE(SetupNat());
    World& w = TheWorld();
    const uint64_t relayed = w.relay->Forwarded();
    EXPECT_EQ(ConnectAndWatch(jqtest::P2PMode::Punch, w.natClient, w.natCamera, "JQETE-000002-PUNCH"), 0);
    EXPECT_EQ(w.relay->Forwarded(), relayed) << "nothing went through the relay";
}

TEST(EndToEnd, TheRelayCarriesTheSessionWhenTheServersSaySo) {
    ASSERT_NO_FATAL_FAILURE(SetupNat());
    World& w = TheWorld();
    const uint64_t relayed = w.relay->Forwarded();
    EXPECT_EQ(ConnectAndWatch(jqtest::P2PMode::Relay, w.natClient, w.natCamera, "JQETE-000003-RELAY"), 1);
    EXPECT_GT(w.relay->Forwarded(), relayed);
}
