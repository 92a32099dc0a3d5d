// The live page's preset drop-down and brightness/contrast drop-down, forwarded to a connected
// camera the way a live pane forwards them, reach the fake device link as the right requests.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

#include "answerstestsupport.h"
#include "qbrqcamera.h"
#include "qkpresetbitcomboxitem.h"
#include "qkvideocolorcomboxitem.h"
#include "qkvideocolorcontrolwidget.h"
#include "qkvideopresetbitcontrolwidget.h"

// Plays user input into two drop-down widgets and compares the bytes that reach the link. The
// fixture opens a channel on the fake link, and this peer then writes the camera's private connect
// status, because the camera never runs its own connect here. Each test wires widget signals to
// camera setters with lambdas, acts on the widgets and reads the recorded calls back. The link's
// state is shared between tests, so the fixture resets it before and after each one.
class QBRQCameraTestPeer {
public:
    static void SetStatus(QBRQCamera& c, int s) { c.m_nCameraConnectStatus.store(s); }
};

namespace {

using jqtest::kTestDid;

// Each pair is a byte offset and a 32-bit value. The rest stays zero, so comparing whole records
// also catches a field that should not have been filled. Offsets are not checked and must leave
// four bytes before size.
std::vector<char> Record(std::size_t size, std::vector<std::pair<std::size_t, int32_t>> fields) {
    std::vector<char> b(size, 0);
    for (const auto& f : fields) std::memcpy(&b[f.first], &f.second, 4);
    return b;
}

std::vector<char> Ptz(uint8_t command, uint8_t arg) {
    std::vector<char> b(16, 0);
    b[0] = static_cast<char>(command);
    b[1] = static_cast<char>(arg);
    return b;
}

class PtzControls : public ::testing::Test {
protected:
    void SetUp() override {
        fakelink::Reset();
        JQP2P_INIT_ENTRY entry{};
        std::strcpy(entry.szDidPrefix, "TEST");
        JQP2P_Initialize(&entry, 1);
        // A fatal failure here leaves cam null; gtest then skips the test body.
        ASSERT_EQ(JQP2P_Connect(const_cast<char*>(kTestDid), const_cast<char*>("admin"), const_cast<char*>("pw")), 0);
        cam = std::make_unique<QBRQCamera>(kTestDid, "admin", "pw");
        QBRQCameraTestPeer::SetStatus(*cam, JQP2P_STATUS_CONNECTED);
    }
    void TearDown() override {
        cam.reset();
        fakelink::Reset();
    }
    std::unique_ptr<QBRQCamera> cam;
};

// Matches on GetIndex(), not on the position in the child list, and gives null after a non-fatal
// failure when no row has that index.
template <typename Row>
Row* RowOf(QWidget* w, int index) {
    for (auto* r : w->findChildren<Row*>())
        if (r->GetIndex() == index) return r;
    ADD_FAILURE() << "no row " << index;
    return nullptr;
}

TEST_F(PtzControls, PresetRowsStoreAndRecallOnTheCamera) {
    QKVideoPresetBitControlWidget w(nullptr);
    QObject::connect(&w, &QKVideoPresetBitControlWidget::signal_ChoosedThePresetBit, cam.get(),
                     [this](int n) { cam->SetCameraPresetBit(n); });
    QObject::connect(&w, &QKVideoPresetBitControlWidget::signal_RunningThePresetBit, cam.get(),
                     [this](int n) { cam->RunCameraPresetBit(n); });
    QKPresetBitComboxItem* row = RowOf<QKPresetBitComboxItem>(&w, 6);
    ASSERT_NE(row, nullptr);
    // Widget and camera live in one thread, so the lambdas run inside the click and the request is
    // recorded before mouseClick returns.
    QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("pushButton_choose_preset")), Qt::LeftButton);
    QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("pushButton_run_preset")), Qt::LeftButton);
    const auto calls = fakelink::Calls(fakelink::Call::SendMsg, JQP2P_MSG_PTZ_CONTROL_REQ);
    ASSERT_EQ(calls.size(), 2u);
    // Row 6 arrives as argument 6, with no shift: 0x40 stores, 0x41 recalls.
    EXPECT_EQ(calls[0].bytes, Ptz(0x40, 6));
    EXPECT_EQ(calls[1].bytes, Ptz(0x41, 6));
}

TEST_F(PtzControls, BrightnessAndContrastSlidersSetAndReReadTheParameters) {
    QKVideoColorControlWidget w(nullptr);
    // Ranges and starting values come before the connects, so these calls cannot send a request.
    w.SetTheBrightnessValueRange(0, 255);
    w.SetTheContrastValueRange(0, 255);
    w.SetTheBrightnessValue(100);
    w.SetTheContrastValue(180);
    QObject::connect(&w, &QKVideoColorControlWidget::signal_cameraBrightnessChanged, cam.get(),
                     [this](int v) { cam->SetCameraBright(v); });
    QObject::connect(&w, &QKVideoColorControlWidget::signal_cameraContrastChanged, cam.get(),
                     [this](int v) { cam->SetCameraContrast(v); });
    for (int index : {0, 1}) {
        QSlider* s =
            RowOf<QKVideoColorComboxItem>(&w, index)->findChild<QSlider*>(QStringLiteral("horizontalSlider_value"));
        // Press, move and release imitate a drag; together they must lead to a single set request
        // per slider.
        s->setSliderDown(true);
        s->setSliderPosition(index == 0 ? 120 : 60);
        s->setSliderDown(false);
    }
    std::vector<int> order;
    for (const auto& c : fakelink::Calls(fakelink::Call::SendMsg)) order.push_back(c.msg);
    // Each set (0x122) is followed by its read-back (0x120) before the next slider's set.
    EXPECT_EQ(order, std::vector<int>({0x122, 0x120, 0x122, 0x120}));
    const auto sets = fakelink::Calls(fakelink::Call::SendMsg, JQP2P_MSG_SET_CAMERA_PARAM_REQ);
    ASSERT_EQ(sets.size(), 2u);
    // The mask at offset 52 names the one field that counts: 0x002 goes with the brightness at
    // offset 4, 0x004 with the contrast at offset 8.
    EXPECT_EQ(sets[0].bytes, Record(56, {{4, 120}, {52, 0x002}}));
    EXPECT_EQ(sets[1].bytes, Record(56, {{8, 60}, {52, 0x004}}));
}

}  // namespace
