// A device channel against the simulated camera: connect, login, statuses,
// the connection mode, the first-login sequence, compression per product,
// and what the link learns about the camera.
#include <gtest/gtest.h>

#include "devlinklab.h"

using namespace devlinklab;

namespace {

int gClient = -1, gCamera = -1;

class ConnectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Lab& lab = Lab::Get();
        gClient = lab.net.AddHost("172.30.0.100");
        gCamera = lab.net.AddHost("172.30.0.101");
        ASSERT_GE(gClient, 0);
        ASSERT_GE(gCamera, 0);
        InitLink();
    }
    void SetUp() override { Lab::Get().cluster->SetMode(jqtest::P2PMode::LanOnly); }
};

struct ProductCase {
    const char* did;
    uint16_t product;
    int aefmt2; // in the login answer, -1 none
    int videoCodec;
    int audioCodec;
    uint8_t reso[3];
};

}  // namespace

TEST_F(ConnectTest, LogsInAndReportsStatusesForEveryProductFamily) {
    const ProductCase cases[] = {
        {"JQDLK-000001-AAAAA", JQP2P_PRODUCT_L, -1, JQP2P_CODEC_MJPEG, JQP2P_CODEC_ADPCM, {1, 2, 0xFF}},
        {"JQDLK-000002-AAAAA", 0x4D01, -1, JQP2P_CODEC_H264, JQP2P_CODEC_G726, {1, 2, 4}},
        {"JQDLK-000003-AAAAA", 0x4D02, 0, JQP2P_CODEC_H264, JQP2P_CODEC_G711, {1, 2, 4}},
        {"JQDLK-000004-AAAAA", 0x5803, 2, JQP2P_CODEC_H264, JQP2P_CODEC_AAC, {3, 2, 6}},
    };
    for (const ProductCase& c : cases) {
        SCOPED_TRACE(c.did);
        auto o = CameraOptions(c.did, c.product, "pa ss&=%");
        o.aefmt[2] = c.aefmt2;
        o.chip = "gm8136"; // capabilities: the X series takes its stream codes from them
        o.reso[0] = 3;
        o.reso[1] = 2;
        o.reso[2] = 255;
        auto cam = StartCamera(gCamera, o);
        Recorder rec;
        ASSERT_EQ(Connect(gClient, c.did, "admin", "pa ss&=%", &rec), 0);
        ASSERT_TRUE(rec.WaitStatus(JQP2P_STATUS_CONNECTED));
        EXPECT_EQ(rec.Statuses(), (std::vector<int>{0, 2, 11}));
        EXPECT_EQ(rec.Did(), c.did);
        // the mode comes once, just before status 2: a direct session
        auto msgs = rec.Messages();
        ASSERT_GE(msgs.size(), 3u);
        EXPECT_EQ(msgs[1].type, unsigned(JQP2P_MSG_CONNECT_MODE));
        ASSERT_EQ(msgs[1].data.size(), 4u);
        int32_t mode;
        std::memcpy(&mode, msgs[1].data.data(), 4);
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(msgs[2].Status(), JQP2P_STATUS_INITIALING);

        // first login without credentials, then the real one and a snapshot
        ASSERT_TRUE(rec.WaitFor([&] { return !rec.OfType(JQP2P_MSG_SNAP_PICTURE_RESP).empty(); }));
        auto reqs = cam->Requests();
        ASSERT_GE(reqs.size(), 3u);
        EXPECT_EQ(reqs[0].path, "check_user.cgi");
        EXPECT_EQ(reqs[0].Get("c"), "2");
        EXPECT_FALSE(reqs[0].Has("loginuse"));
        EXPECT_FALSE(reqs[0].Has("loginpas"));
        EXPECT_EQ(reqs[1].path, "check_user.cgi");
        EXPECT_EQ(reqs[1].Get("loginuse"), "admin");
        EXPECT_EQ(reqs[1].Get("loginpas"), "pa ss&=%");
        EXPECT_EQ(reqs[2].path, "snapshot.cgi");
        auto heads = cam->Heads();
        ASSERT_GE(heads.size(), 3u);
        EXPECT_EQ(heads[0].nVersion, 0x4D01);
        const bool compressed = c.product >= 0x4D02;
        EXPECT_EQ(heads[1].nVersion, compressed ? c.product : 0);
        EXPECT_EQ(heads[2].nVersion, compressed ? c.product : 0);
        EXPECT_EQ(rec.OfType(JQP2P_MSG_SNAP_PICTURE_RESP)[0].data.size(), cam->Values().snapshot.size());

        JQP2P_AV_PARAMETER av;
        ASSERT_EQ(JQP2P_GetAVParameterSupported(c.did, &av), 0);
        EXPECT_EQ(av.nVideoCodec, c.videoCodec);
        EXPECT_EQ(av.nAudioCodec, c.audioCodec);
        EXPECT_EQ(std::vector<int>(av.byResolution, av.byResolution + 3),
                  std::vector<int>(c.reso, c.reso + 3));
        EXPECT_EQ(JQP2P_GetAVParameterSupported(c.did, nullptr), 0);

        EXPECT_EQ(JQP2P_Disconnect(c.did), 0);
        const size_t after = rec.Messages().size();
        cam->Stop();
        EXPECT_EQ(rec.Messages().size(), after) << "a callback after the disconnect";
    }
}
