// The camera settings host's steps for the date and time page and the alarm page.
#include "pageharness.h"
#include "qformalarmset.h"
#include "qformdevicesetting.h"
#include "qformtimeset.h"
#include "uitest.h"

#include <QPointer>
#include <QScrollArea>

using namespace pagetest;

namespace {
class HostStepsTest : public PageTest {};
}  // namespace

// The test walks one host through its whole page life: neither page exists at first, each Init
// step makes one, a repeated Init keeps the same pointer, and DeInit deletes the page and clears
// what the accessor returns.
TEST_F(HostStepsTest, PagesAreMadeOnceAddedToTheColumnAndDeleted) {
    QFormDeviceSetting host;
    host.resize(1000, 650);
    host.show();
    EXPECT_EQ(host.timePage(), nullptr) << "the running host makes neither page";
    EXPECT_EQ(host.alarmPage(), nullptr);

    host.InitTheTimeSettWidget();
    host.InitTheAlarmSetWidget();
    // A QPointer turns null when its object is destroyed, so the later isNull checks prove real
    // deletion and not just a cleared accessor.
    QPointer<QFormTimeSet> time = host.timePage();
    QPointer<QFormAlarmSet> alarm = host.alarmPage();
    ASSERT_TRUE(time && alarm);
    host.InitTheTimeSettWidget();
    host.InitTheAlarmSetWidget();
    EXPECT_EQ(host.timePage(), time.data()) << "a second call makes no second page";
    EXPECT_EQ(host.alarmPage(), alarm.data());
    QWidget* column = host.findChild<QWidget*>("widget_scrollContentContainer");
    EXPECT_TRUE(column->isAncestorOf(time));
    EXPECT_TRUE(column->isAncestorOf(alarm));
    for (const char* hidden :
         {"pushButton_TimeSet", "pushButton_AlarmSet", "pushButton_SDRecord", "pushButton_DeviceProtect"})
        EXPECT_FALSE(host.findChild<QWidget*>(hidden)->isVisible()) << hidden;

    host.DeInitTheTimeSettWidget();
    host.DeInitTheAlarmSetWidget();
    EXPECT_TRUE(time.isNull());
    EXPECT_TRUE(alarm.isNull());
    EXPECT_EQ(host.timePage(), nullptr);
    host.DeInitTheAlarmSetWidget();  // nothing held: nothing happens
}

TEST_F(HostStepsTest, RequestsGoToTheHostsCamera) {
    QFormDeviceSetting host;
    const struct {
        // Pointers to members let the same four steps run twice, first on a host without a camera
        // and then on a bound one.
        int (QFormDeviceSetting::*step)();
        int request;
    } steps[] = {{&QFormDeviceSetting::GetCameraDatetimeInfo, JQP2P_MSG_GET_DATETIME_REQ},
                 {&QFormDeviceSetting::GetCameraAlarmInfo, JQP2P_MSG_GET_ALARM_INFO_REQ},
                 {&QFormDeviceSetting::GetCameraFTPInfo, JQP2P_MSG_GET_FTP_INFO_REQ},
                 {&QFormDeviceSetting::GetCameraEmailInfo, JQP2P_MSG_GET_EMAIL_INFO_REQ}};
    for (const auto& s : steps) EXPECT_EQ((host.*s.step)(), 0) << "no camera: nothing asked";
    for (const auto& s : steps) EXPECT_EQ(fakelink::CountSendMsg(s.request), 0u);

    AddCamera(kDid);
    host.SetTheDID(kDid);
    for (const auto& s : steps) {
        EXPECT_EQ((host.*s.step)(), 0);
        // Exactly one is expected per request, so this also relies on the connection's own
        // start-up calls including none of these four.
        EXPECT_EQ(fakelink::CountSendMsg(s.request), 1u) << s.request;
    }
}

// A host that shows the pages binds them and asks for their answers; the answers fill them.
TEST_F(HostStepsTest, AHostThatShowsThePagesFillsThem) {
    AddCamera(kDid);
    // The answer is registered before anything asks. It has the full size of the record, with
    // every byte 1.
    fakelink::SetAutoAnswer(JQP2P_MSG_GET_ALARM_INFO_REQ, JQP2P_MSG_GET_ALARM_INFO_RESP,
                            std::vector<char>(sizeof(MSG_GET_ALARM_INFO_RESP), 1));
    QFormDeviceSetting host;
    host.InitTheAlarmSetWidget();
    host.SetTheDID(kDid);
    // Host and page are each given the DID: the host sends the request, while the page takes the
    // answer.
    host.alarmPage()->SetTheDID(kDid);
    EXPECT_EQ(host.GetCameraAlarmInfo(), 0);
    // The answer arrives from a link thread, so the page is polled instead of checked once.
    EXPECT_TRUE(jqtest::WaitFor([&] { return host.alarmPage()->hasAlarmInfo(); }));
}
