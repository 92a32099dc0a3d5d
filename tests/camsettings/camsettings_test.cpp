// The camera settings page and its sub-pages offscreen, with real camera sessions registered in
// the registry and connected over the fake device link.
#include "camsettingsrules.h"
#include "fakelink.h"
#include "qbrqcamera.h"
#include "qformdeviceedit.h"
#include "qformdeviceinfo.h"
#include "qformdevicesetting.h"
#include "qformuserset.h"
#include "qformwifiset.h"
#include "qkcameramanager.h"
#include "teardownwatch.h"
#include "uitest.h"
#include "verboselog.h"

#include "ui_qformdeviceedit.h"
#include "ui_qformdeviceinfo.h"
#include "ui_qformuserset.h"
#include "ui_qformwifiset.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

namespace {

// Two ids, so tests can check that a page bound to one camera ignores answers of the other.
// TearDown removes exactly these two.
const char kDid[] = "CSET-000001-ABCDE";
const char kOtherDid[] = "CSET-000002-FGHIJ";

// Looks a widget up by object name and type, at any depth below the page. findChild gives null
// when either does not match, and callers use the result at once, so renaming a widget in a form
// means changing the name here too.
template <typename T>
T* Child(QWidget* page, const char* name) {
    return page->findChild<T*>(QString::fromLatin1(name));
}

// Fixture around the process-wide camera registry and the fake link. SetUp empties both, AddCamera
// gives a connected camera, and the Deliver helpers play the camera's side of the protocol. A
// message counts as handled by the page once Idle has returned.
class CamSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakelink::Reset();
        registry = QKCameraManager::GetInstance();
        // The registry outlives each test, and many checks read GetAllCamera().first(), so an
        // entry left by another test would be taken for this test's camera.
        for (const CKCameraInfoObj& info : registry->GetAllCamera()) registry->DeleteCameraInfoByDID(info.m_strDID);
        // Must be set before a camera is added: AddCamera waits for the connected status that this
        // list makes the link report.
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
    }
    void TearDown() override {
        for (const QString& did : {QString(kDid), QString(kOtherDid)}) registry->DeleteCameraInfoByDID(did);
        fakelink::Reset();
    }

    // Registers a camera and returns it once it is connected and its link is idle, so later
    // message counts do not mix with the login traffic. The checks are EXPECT because gtest's
    // ASSERT macros need a function returning void.
    QBRQCamera* AddCamera(const char* did, const char* user = "admin", const char* pw = "pw") {
        CKCameraInfoObj info;
        info.m_strDID = did;
        info.m_strDeviceName = "Front door";
        info.m_strUserName = user;
        info.m_strPassword = pw;
        EXPECT_TRUE(registry->InsertOneCameraInfo(info));
        QBRQCamera* camera = registry->GetCameraControllerObjByID(did);
        EXPECT_NE(camera, nullptr);
        EXPECT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED; }));
        Idle(did);
        return camera;
    }
    // Events are processed while waiting, since answers reach the pages through this thread's
    // event loop. The last round runs whatever was queued just as the link became idle.
    static void Idle(const char* did) {
        EXPECT_TRUE(fakelink::WaitIdle(did, 30000, [] { QCoreApplication::processEvents(); }));
        QCoreApplication::processEvents();
    }
    // Sends the raw bytes of the record as the camera's answer, so Rec must be a plain struct with
    // the layout of that message. A failed ASSERT here leaves this helper, not the calling test.
    template <typename Rec>
    static void Deliver(const char* did, unsigned msg, const Rec& rec) {
        ASSERT_TRUE(fakelink::DeliverAnswer(did, msg, &rec, sizeof rec));
        Idle(did);
    }
    // Answers a set request. The tests use 0 for taken and 0xFF for refused.
    static void DeliverResult(const char* did, unsigned msg, uint8_t result) {
        MSG_SET_RESULT_RESP r{};
        r.result = result;
        Deliver(did, msg, r);
    }
    // Builds an account answer: the fields ending in 3 carry the administrator, those ending in 1
    // the visitor. The record starts zeroed and strcpy does not check lengths, so each text must
    // be shorter than its field.
    static MSG_GET_USER_INFO_RESP Accounts(const char* admin, const char* adminPw, const char* visitor,
                                           const char* visitorPw) {
        MSG_GET_USER_INFO_RESP r{};
        std::strcpy(r.szUser3, admin);
        std::strcpy(r.szPwd3, adminPw);
        std::strcpy(r.szUser1, visitor);
        std::strcpy(r.szPwd1, visitorPw);
        return r;
    }

    QKCameraManager* registry = nullptr;
};

// ---------------------------------------------------------------- plain rules

TEST(CamSettingsRules, FieldTextsStopAtTheZeroOrTheFieldEnd) {
    // Eight characters and no zero: the field size alone must stop the reading.
    const char full[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    EXPECT_EQ(camsettings::FieldText(full, sizeof full), QString("abcdefgh"));
    // The bytes after the zero are leftovers and must not show up in the text.
    const char part[8] = {'a', 'b', 0, 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(camsettings::FieldText(part, sizeof part), QString("ab"));
    // The terminator needs a byte too: 7 characters fill an 8-byte field, 8 are one too many.
    EXPECT_TRUE(camsettings::FitsField(QString(7, 'a'), 8));
    EXPECT_FALSE(camsettings::FitsField(QString(8, 'a'), 8));
    // Four accented letters, but two bytes each in UTF-8. That makes 8 bytes plus the terminator,
    // so the length must be counted in bytes and not in characters.
    EXPECT_FALSE(camsettings::FitsField(QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"), 8));
    // The target is the sum of the heights before the index: nothing for 0, 250 for 1, 250 + 180 =
    // 430 for 2, and 730 for 3, which is the end of the last page.
    EXPECT_EQ(camsettings::ScrollTargetFor({250, 180, 300}, 0), 0);
    EXPECT_EQ(camsettings::ScrollTargetFor({250, 180, 300}, 1), 250);
    EXPECT_EQ(camsettings::ScrollTargetFor({250, 180, 300}, 2), 430);
    EXPECT_EQ(camsettings::ScrollTargetFor({250, 180, 300}, 3), 730);
}

// ---------------------------------------------------------------- device edit

TEST_F(CamSettingsTest, DeviceEditChecksInOrderAndSavesReconnectsAndCloses) {
    QBRQCamera* camera = AddCamera(kDid);
    QFormDeviceEdit page;
    ASSERT_EQ(page.SetTheDID(kDid), 1);
    // An empty DID is refused and leaves the page bound as it was, which the next lines confirm by
    // finding the first camera's data still shown.
    EXPECT_EQ(page.SetTheDID(""), -1);
    EXPECT_EQ(Child<QLineEdit>(&page, "lineEdit_DeviceID")->text(), QString(kDid));
    EXPECT_EQ(Child<QLineEdit>(&page, "lineEdit_Username")->text(), QString("admin"));
    EXPECT_TRUE(Child<QLineEdit>(&page, "lineEdit_DeviceID")->isReadOnly());

    // The rows fix the order of the checks. With all three empty the username is reported, then
    // the device name, then the password. The control character rows include U+2028, a line
    // separator written as three UTF-8 bytes. The last three rows are one byte over their limits:
    // 41, 31 and 21.
    const struct {
        const char* name;
        const char* user;
        const char* pw;
        const char* warning;
    } cases[] = {
        {"", "", "", "Username cannot be empty!"},
        {"", "u", "", "Device name cannot be empty!"},
        {"n", "u", "", "Password cannot be empty!"},
        {"Front\ndoor", "u", "p", "Device name cannot contain control characters!"},
        {"Yard\tnorth", "u", "p", "Device name cannot contain control characters!"},
        {"Roof\xe2\x80\xa8top", "u", "p", "Device name cannot contain control characters!"},
        {"0123456789012345678901234567890123456789x", "u", "p", "Device name is too long! At most 40 bytes."},
        {"n", "0123456789012345678901234567890", "p", "Username is too long! At most 30 bytes."},
        {"n", "u", "012345678901234567890", "Password is too long! At most 20 bytes."},
    };
    // The warnings are modal and would hold slot_btnSaveClicked until someone closes them. The
    // closer has to exist before the first save; it dismisses each box and keeps its title and
    // text.
    uitest::ModalAutoCloser closer;
    for (const auto& c : cases) {
        // Forgets the box of the previous round, so that first() below is the one this save
        // raised.
        closer.clear();
        Child<QLineEdit>(&page, "lineEdit_DeviceName")->setText(c.name);
        Child<QLineEdit>(&page, "lineEdit_Username")->setText(c.user);
        Child<QLineEdit>(&page, "lineEdit_Password")->setText(c.pw);
        page.slot_btnSaveClicked();
        ASSERT_TRUE(closer.waitForBoxes(1)) << c.warning;
        EXPECT_EQ(closer.seen().first().title, QString("Warnning"));
        EXPECT_EQ(closer.seen().first().text, QString(c.warning));
        // The typed user is never "admin" in these rows, so a stored value would be noticed.
        EXPECT_EQ(registry->GetAllCamera().first().m_strUserName, QString("admin")) << "nothing stored";
    }

    // A new name alone warns that the login did not change, then saves.
    closer.clear();
    bool closed = false;
    // Connected without a receiver object, so the lambda runs inside the emit. That is why closed
    // can be checked right after the slot returns, without waiting.
    QObject::connect(&page, &QFormDeviceEdit::signal_CloseTheDeviceSettingTapPage, [&] { closed = true; });
    // AddCamera has already connected once, so only a rise above this count proves a new login.
    const size_t connectsBefore = fakelink::Calls(fakelink::Call::Connect).size();
    Child<QLineEdit>(&page, "lineEdit_DeviceName")->setText("Back door");
    // The same login that AddCamera stored, which leaves the device name as the one change.
    Child<QLineEdit>(&page, "lineEdit_Username")->setText("admin");
    Child<QLineEdit>(&page, "lineEdit_Password")->setText("pw");
    page.slot_btnSaveClicked();
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().text, QString("The username and password no changed!"));
    EXPECT_TRUE(closed);
    // Asks the live camera object, which must have the new name as well as the registry.
    EXPECT_EQ(camera->GetDeviceName(), QString("Back door"));
    EXPECT_GT(fakelink::Calls(fakelink::Call::Connect).size(), connectsBefore) << "the camera logs in again";
}

// ---------------------------------------------------------------- user accounts

TEST_F(CamSettingsTest, UserAccountsAnswerFillsTheEditsAndOtherCamerasAreIgnored) {
    AddCamera(kDid);
    AddCamera(kOtherDid);
    QFormUserSet page;
    // Binds the page to the other camera first, so that it is still listening to that one when the
    // next call moves it on.
    page.SetTheDID(kOtherDid);
    page.SetTheDID(kDid);  // the first camera's connection stays; its answers are filtered
    Deliver(kOtherDid, JQP2P_MSG_GET_USER_INFO_RESP, Accounts("x", "x", "x", "x"));
    // Deliver has already waited for the link and run the events, so empty here means ignored and
    // not merely late.
    EXPECT_TRUE(page.adminUser().isEmpty());

    MSG_GET_USER_INFO_RESP full = Accounts("root", "rootpw", "guest", "guestpw");
    // Overwrites "guestpw" and its zero, filling the field to its last byte.
    std::memset(full.szPwd1, 'q', sizeof full.szPwd1);  // no terminator in the field
    Deliver(kDid, JQP2P_MSG_GET_USER_INFO_RESP, full);
    ASSERT_TRUE(jqtest::WaitFor([&] { return Child<QLineEdit>(&page, "lineEdit_admin_username")->text() == "root"; }));
    EXPECT_EQ(Child<QLineEdit>(&page, "lineEdit_admin_pwd")->text(), QString("rootpw"));
    EXPECT_EQ(Child<QLineEdit>(&page, "lineEdit_visitor_username")->text(), QString("guest"));
    // The field is 64 bytes wide, so exactly 64 letters are expected. One more would mean that
    // reading ran on into the next field.
    EXPECT_EQ(Child<QLineEdit>(&page, "lineEdit_visitor_pwd")->text(), QString(64, 'q'));
}

// Follows one page through its three outcomes: nothing to save, a refusal by the camera, and a
// success. The order matters, because the success sends the texts typed before the refusal and the
// second send is recognised by a total of 2.
TEST_F(CamSettingsTest, UserAccountsSaveSendsTheRecordAndSuccessStoresTheLoginAndReconnects) {
    QBRQCamera* camera = AddCamera(kDid);
    QFormUserSet page;
    page.SetTheDID(kDid);
    Deliver(kDid, JQP2P_MSG_GET_USER_INFO_RESP, Accounts("admin", "pw", "guest", "gpw"));
    ASSERT_TRUE(jqtest::WaitFor([&] { return page.adminUser() == "admin"; }));
    // The first save depends on the edits holding the delivered accounts, so events still queued
    // are run before it.
    QCoreApplication::processEvents();

    uitest::ModalAutoCloser closer;
    // Nothing changed: warned, nothing sent.
    page.slot_btnSaveClicked();
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().text, QString("The username and password no changed!"));
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_USER_INFO_REQ), 0u);

    bool closed = false;
    // Collects the signal's arguments in order. Comparing the whole list later also proves that
    // the signal came once, as a second one would add three more entries.
    QStringList succeeded;
    QObject::connect(&page, &QFormUserSet::signal_CloseTheDeviceSettingTapPage, [&] { closed = true; });
    QObject::connect(&page, &QFormUserSet::signal_SetUserInfoSucceed,
                     [&](QString did, QString user, QString pw) { succeeded << did << user << pw; });

    Child<QLineEdit>(&page, "lineEdit_admin_username")->setText("boss");
    Child<QLineEdit>(&page, "lineEdit_admin_pwd")->setText("n3w");
    Child<QLineEdit>(&page, "lineEdit_visitor_username")->setText("guest");
    Child<QLineEdit>(&page, "lineEdit_visitor_pwd")->setText("g2");
    page.slot_btnSaveClicked();
    fakelink::Call call;
    ASSERT_TRUE(fakelink::WaitForCall(JQP2P_MSG_SET_USER_INFO_REQ, 3000, &call));
    // The sizes and offsets are those of the message on the wire: visitor name at 0 and password
    // at 64, administrator name at 256 and password at 320. EXPECT_STREQ also requires a
    // terminator after each text.
    ASSERT_EQ(call.bytes.size(), 392u);
    EXPECT_STREQ(call.bytes.data() + 256, "boss");
    EXPECT_STREQ(call.bytes.data() + 320, "n3w");
    EXPECT_STREQ(call.bytes.data() + 0, "guest");
    EXPECT_STREQ(call.bytes.data() + 64, "g2");
    EXPECT_EQ(page.adminUser(), QString("admin")) << "typed texts are current only on success";

    // A refusal keeps the old values and the open tab.
    closer.clear();
    DeliverResult(kDid, JQP2P_MSG_SET_USER_INFO_RESP, 0xFF);
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().title, QString("Tips"));
    EXPECT_EQ(closer.seen().first().text, QString("Set user infomation failed!"));
    EXPECT_EQ(page.adminUser(), QString("admin"));
    // The login in use must stay too, or the next reconnect would use a password the camera did
    // not accept.
    EXPECT_EQ(camera->GetPassword(), QString("pw"));
    EXPECT_FALSE(closed);

    // Sent again, and taken: stored, logged in again, tab closed, success announced after the close.
    page.slot_btnSaveClicked();
    // The refused request is still counted, so the repeated one brings the total to 2.
    ASSERT_TRUE(jqtest::WaitFor([] { return fakelink::CountSendMsg(JQP2P_MSG_SET_USER_INFO_REQ) == 2; }));
    // Taken before the answer is delivered, because that answer is what sets off the new login.
    const size_t connectsBefore = fakelink::Calls(fakelink::Call::Connect).size();
    DeliverResult(kDid, JQP2P_MSG_SET_USER_INFO_RESP, 0);
    ASSERT_TRUE(jqtest::WaitFor([&] { return closed; }));
    EXPECT_EQ(succeeded, (QStringList{kDid, "boss", "n3w"}));
    EXPECT_EQ(page.adminUser(), QString("boss"));
    EXPECT_EQ(registry->GetAllCamera().first().m_strUserName, QString("boss"));
    EXPECT_EQ(registry->GetAllCamera().first().m_strPassword, QString("n3w"));
    // The registry entry and the live camera hold the login separately, and both have to change.
    EXPECT_EQ(camera->GetAccount(), QString("boss"));
    // The login may come some time after the tab has closed, so it is waited for. The last connect
    // must then carry the new name and password.
    ASSERT_TRUE(jqtest::WaitFor([&] { return fakelink::Calls(fakelink::Call::Connect).size() > connectsBefore; }));
    EXPECT_EQ(fakelink::Calls(fakelink::Call::Connect).back().user, std::string("boss"));
    EXPECT_EQ(fakelink::Calls(fakelink::Call::Connect).back().password, std::string("n3w"));
}

TEST_F(CamSettingsTest, UserAccountsRefuseOverlongTextsAndAnOfflineCamera) {
    QBRQCamera* camera = AddCamera(kDid);
    QFormUserSet page;
    page.SetTheDID(kDid);
    uitest::ModalAutoCloser closer;
    // Each row is one byte over a limit: 31 against 30 for the administrator's name, 21 against 20
    // for the password, and 64 against 63 for the visitor's name. The first two are the login
    // limits of the device edit page, the third is a 64-byte field less its terminator.
    const struct {
        QString user, pw, visitor;
        const char* warning;
    } cases[] = {
        {QString(31, 'u'), "p", "v", "Username is too long! At most 30 bytes."},
        {"u", QString(21, 'p'), "v", "Password is too long! At most 20 bytes."},
        {"u", "p", QString(64, 'v'), "Username is too long! At most 63 bytes."},
    };
    for (const auto& c : cases) {
        closer.clear();
        Child<QLineEdit>(&page, "lineEdit_admin_username")->setText(c.user);
        Child<QLineEdit>(&page, "lineEdit_admin_pwd")->setText(c.pw);
        Child<QLineEdit>(&page, "lineEdit_visitor_username")->setText(c.visitor);
        page.slot_btnSaveClicked();
        ASSERT_TRUE(closer.waitForBoxes(1));
        EXPECT_EQ(closer.seen().first().text, QString(c.warning));
    }
    // Checked after the loop, so it covers all three refusals.
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_USER_INFO_REQ), 0u);

    closer.clear();
    // With no statuses left to report, a reconnect attempt cannot bring the camera back to
    // connected before the save below.
    fakelink::SetConnectStatuses({});
    ASSERT_TRUE(fakelink::DeliverStatus(kDid, JQP2P_STATUS_OFFLINE));
    ASSERT_TRUE(jqtest::WaitFor([&] { return camera->GetCameraConnectStatus() != JQP2P_STATUS_CONNECTED; }));
    // Short texts that pass the length checks, so the missing connection is what stops this save.
    Child<QLineEdit>(&page, "lineEdit_admin_username")->setText("a");
    Child<QLineEdit>(&page, "lineEdit_admin_pwd")->setText("b");
    Child<QLineEdit>(&page, "lineEdit_visitor_username")->setText("c");
    page.slot_btnSaveClicked();
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().text, QString("Camera is not connnected!"));
}

// A camera stored with a longer login than the limits (older versions took any length) stays
// editable: only the texts the user changes are held to the limits, and nothing is cut.
TEST_F(CamSettingsTest, ALongerStoredLoginIsCheckedOnlyWhenChanged) {
    // 25 bytes, over the limit of 20 that applies to a newly typed password.
    const QString longPassword(25, 'p');
    // The temporary byte array lives until the call ends, which is enough because AddCamera copies
    // the text into a QString.
    AddCamera(kDid, "admin", longPassword.toLatin1().constData());
    uitest::ModalAutoCloser closer;
    {
        QFormDeviceEdit page;
        ASSERT_EQ(page.SetTheDID(kDid), 1);
        // The password edit is left alone. It still equals the stored text, so its length is not
        // checked.
        Child<QLineEdit>(&page, "lineEdit_DeviceName")->setText("Porch");
        page.slot_btnSaveClicked();
        ASSERT_TRUE(closer.waitForBoxes(1));
        EXPECT_EQ(closer.seen().first().text, QString("The username and password no changed!"));
        EXPECT_EQ(registry->GetAllCamera().first().m_strDeviceName, QString("Porch"));
        EXPECT_EQ(registry->GetAllCamera().first().m_strPassword, longPassword) << "stored whole";
        // A new password is held to the limit.
        closer.clear();
        // Now the text differs from the stored one, and its 26 bytes count against the limit.
        Child<QLineEdit>(&page, "lineEdit_Password")->setText(longPassword + "x");
        page.slot_btnSaveClicked();
        ASSERT_TRUE(closer.waitForBoxes(1));
        EXPECT_EQ(closer.seen().first().text, QString("Password is too long! At most 20 bytes."));
        EXPECT_EQ(registry->GetAllCamera().first().m_strPassword, longPassword);
    }

    // The camera's own administrator password is as long: a visitor-only change is sent.
    closer.clear();
    QFormUserSet page;
    page.SetTheDID(kDid);
    Deliver(kDid, JQP2P_MSG_GET_USER_INFO_RESP, Accounts("admin", longPassword.toLatin1().constData(), "guest", "g"));
    ASSERT_TRUE(jqtest::WaitFor([&] { return page.adminUser() == "admin"; }));
    QCoreApplication::processEvents();
    // Of the four account texts only this one changes, so the long administrator password must
    // pass unchecked.
    Child<QLineEdit>(&page, "lineEdit_visitor_pwd")->setText("g2");
    page.slot_btnSaveClicked();
    fakelink::Call call;
    ASSERT_TRUE(fakelink::WaitForCall(JQP2P_MSG_SET_USER_INFO_REQ, 3000, &call));
    // Offset 320 holds the administrator's password. All 25 bytes must be sent, since a cut one
    // would change the camera's password without the user asking.
    EXPECT_EQ(std::string(call.bytes.data() + 320), longPassword.toStdString());
    EXPECT_TRUE(closer.seen().isEmpty());
}

// A name stored with a line break (before names were checked) stays editable: the page saves a new
// password under it, and holds only a changed name to one line.
TEST_F(CamSettingsTest, AStoredNameWithALineBreakIsCheckedOnlyWhenChanged) {
    AddCamera(kDid);
    const QString stored = QStringLiteral("Front\ndoor");
    // Written straight to the registry, because the page would refuse to save such a name.
    ASSERT_TRUE(registry->UpdateCameraInfo2("admin", "pw", stored, kDid));
    uitest::ModalAutoCloser closer;
    QFormDeviceEdit page;
    ASSERT_EQ(page.SetTheDID(kDid), 1);
    // A changed login also avoids the box saying that nothing changed, so this save should raise
    // no box at all.
    Child<QLineEdit>(&page, "lineEdit_Password")->setText("pw2");
    page.slot_btnSaveClicked();
    EXPECT_TRUE(closer.seen().isEmpty());
    EXPECT_EQ(registry->GetAllCamera().first().m_strDeviceName, stored);
    EXPECT_EQ(registry->GetAllCamera().first().m_strPassword, QString("pw2"));
    // Lets the login that follows the save settle before the page is bound again.
    Idle(kDid);
    // Binding again loads the stored texts, so the next save is compared with "pw2" and the
    // two-line name.
    ASSERT_EQ(page.SetTheDID(kDid), 1);
    // Any change to the name brings the check back, and this one still contains the line break.
    Child<QLineEdit>(&page, "lineEdit_DeviceName")->setText(stored + " 2");
    Child<QLineEdit>(&page, "lineEdit_Password")->setText("pw3");
    page.slot_btnSaveClicked();
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().text, QString("Device name cannot contain control characters!"));
    // A refused name holds back the whole save, the valid new password included.
    EXPECT_EQ(registry->GetAllCamera().first().m_strPassword, QString("pw2"));
}

// Captures stdout, stderr and the Qt log while a save runs; the marker password appears in none.
TEST_F(CamSettingsTest, NoPasswordIsLogged) {
    // Cameras of earlier tests may still be closing their links on threads of their own, and log.
    static std::mutex qtLogLock;
    // Static because Qt's message handler is a plain function pointer: the lambda below can
    // capture nothing, yet has to reach this text and its lock.
    static QString qtLog;
    {
        const std::lock_guard<std::mutex> hold(qtLogLock);
        qtLog.clear();
    }
    const jqtest::VerboseLog verbose;  // a password must not reach even the debug lines
    // Qt calls the handler on whichever thread logs, hence the lock around the append. The
    // previous handler is kept to be put back at the end.
    const QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& msg) {
        const std::lock_guard<std::mutex> hold(qtLogLock);
        qtLog += msg + "\n";
    });
    // Text buffered so far belongs to the real output. Without the flush it would land in the
    // capture file.
    std::fflush(stdout);
    std::fflush(stderr);
    char path[] = "/tmp/camsettings_logXXXXXX";
    // mkstemp replaces the six X characters in path with a unique ending and opens the new file,
    // so runs side by side do not share one.
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Keeps copies of the real stdout and stderr. Redirecting the descriptors themselves catches
    // output from any thread and library, not just what goes through Qt.
    const int savedOut = dup(1), savedErr = dup(2);
    dup2(fd, 1);
    dup2(fd, 2);

    // Has to be a text that no other output would contain. With the "2" added below it is 9 bytes,
    // well within the password limit.
    const char kMarker[] = "Mk7zQ9pW";
    {
        // The inner block destroys both pages before the capture ends, so lines logged by their
        // destructors are searched as well.
        AddCamera(kDid);
        QFormUserSet page;
        page.SetTheDID(kDid);
        Deliver(kDid, JQP2P_MSG_GET_USER_INFO_RESP, Accounts("admin", kMarker, "guest", kMarker));
        QCoreApplication::processEvents();
        // The new password contains the marker, so one search finds the old and the new one.
        Child<QLineEdit>(&page, "lineEdit_admin_pwd")->setText(QString(kMarker) + "2");
        page.slot_btnSaveClicked();
        EXPECT_TRUE(fakelink::WaitForCall(JQP2P_MSG_SET_USER_INFO_REQ, 30000));
        DeliverResult(kDid, JQP2P_MSG_SET_USER_INFO_RESP, 0);
        // The condition is never true: this simply keeps waiting for its full time, so that the
        // login after the success is captured too.
        jqtest::WaitFor([] { return false; }, 300);

        QFormWifiSet wifi;
        wifi.SetTheDID(kDid);
        MSG_GET_CURRENT_WIFI_RESP cur{};
        std::strcpy(cur.szSSID, "home");
        // The key reported by the camera and the key typed below are both the marker, which covers
        // reading as well as sending.
        std::strcpy(cur.szWpaPsk, kMarker);
        Deliver(kDid, JQP2P_MSG_GET_CURRENT_WIFI_RESP, cur);
        QCoreApplication::processEvents();
        Child<QLineEdit>(&wifi, "lineEdit_Password")->setText(kMarker);
        wifi.slot_btnSaveClicked();
        EXPECT_TRUE(fakelink::WaitForCall(JQP2P_MSG_SET_CURRENT_WIFI_REQ, 30000));
    }

    // Must come before the descriptors are restored. Otherwise text still buffered would go to the
    // real output and miss the search.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    qInstallMessageHandler(old);
    QByteArray captured;
    if (FILE* f = std::fopen(path, "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) captured.append(buf, static_cast<int>(n));
        std::fclose(f);
    }
    close(fd);
    // Removed before the checks, so the file does not stay behind when one of them fails.
    unlink(path);
    EXPECT_FALSE(captured.contains(kMarker));
    // Another thread may still be inside the handler even though it has been uninstalled, so the
    // text is read under the lock.
    const std::lock_guard<std::mutex> hold(qtLogLock);
    EXPECT_FALSE(qtLog.contains(kMarker));
}

// ---------------------------------------------------------------- device information

TEST_F(CamSettingsTest, DeviceInfoRowsComeFromTheVersionAnswerWithinTheirFields) {
    AddCamera(kDid);
    AddCamera(kOtherDid);
    QFormDeviceInfo page;
    page.resize(530, 287);
    page.SetTheDID(kDid);
    MSG_GET_DEVICE_VERSION_RESP v{};
    // A full 32-byte field must give exactly 32 letters, without running on into the field after
    // it.
    std::memset(v.szP2PApiVer, 'A', sizeof v.szP2PApiVer);  // fills the field, no terminator
    // Looks like markup on purpose. A label that guesses its format would show bold text and hide
    // the tags, so the page has to set plain text.
    std::strcpy(v.szFwAppVer, "<b>2.1</b>");
    std::strcpy(v.szFwAppBuildTime, "2026-01-02");
    std::strcpy(v.szFwHardVer, "HW9");
    std::strcpy(v.szVendor, "Acme");
    Deliver(kDid, JQP2P_MSG_GET_DEVICE_VERSION_RESP, v);
    // The rows are read after a refresh, which puts the last accepted answer into the labels.
    page.refreshTheUI();
    EXPECT_EQ(Child<QLabel>(&page, "label_apiVersion_value")->text(), QString(32, 'A'));
    EXPECT_EQ(Child<QLabel>(&page, "label_p2pVersion_value")->text(), QString("<b>2.1</b>"));
    EXPECT_EQ(Child<QLabel>(&page, "label_p2pVersion_value")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Child<QLabel>(&page, "label_p2pTime_value")->text(), QString("2026-01-02"));
    EXPECT_EQ(Child<QLabel>(&page, "label_hardVersion_value")->text(), QString("HW9"));
    EXPECT_EQ(Child<QLabel>(&page, "label_productor_value")->text(), QString("Acme"));
    // No answer with a card status was delivered, so this row has to stay empty.
    EXPECT_TRUE(Child<QLabel>(&page, "label_sdcardStatus_value")->text().isEmpty());

    MSG_GET_DEVICE_VERSION_RESP other{};
    std::strcpy(other.szVendor, "Other");
    Deliver(kOtherDid, JQP2P_MSG_GET_DEVICE_VERSION_RESP, other);
    // Refreshing again would show "Other" if the page had kept the second camera's answer.
    page.refreshTheUI();
    EXPECT_EQ(Child<QLabel>(&page, "label_productor_value")->text(), QString("Acme"));
}

// ---------------------------------------------------------------- Wi-Fi

TEST_F(CamSettingsTest, WifiSaveWaitsForThisCamerasRecordAndChangesOnlySsidAndKey) {
    AddCamera(kDid);
    AddCamera(kOtherDid);
    QFormWifiSet page;
    page.SetTheDID(kDid);
    uitest::ModalAutoCloser closer;

    Child<QLineEdit>(&page, "lineEdit_SSID")->setText("office");
    // Binding the page may already have sent such a request, so the one caused by the refusal is
    // counted from here.
    const size_t asked = fakelink::CountSendMsg(JQP2P_MSG_GET_CURRENT_WIFI_REQ);
    page.slot_btnSaveClicked();
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_CURRENT_WIFI_REQ), 0u) << "no record of this camera yet";
    // The refusal asks the camera itself, so trying again works.
    EXPECT_TRUE(jqtest::WaitFor([&] { return fakelink::CountSendMsg(JQP2P_MSG_GET_CURRENT_WIFI_REQ) == asked + 1; }));

    MSG_GET_CURRENT_WIFI_RESP theirs{};
    std::strcpy(theirs.szSSID, "elsewhere");
    Deliver(kOtherDid, JQP2P_MSG_GET_CURRENT_WIFI_RESP, theirs);
    EXPECT_FALSE(page.hasCurrentWifi()) << "an answer for another DID is ignored";

    MSG_GET_CURRENT_WIFI_RESP cur;
    // Gives each byte not set below a recognisable value. A save that built a new record from
    // zeros, instead of changing the camera's own, would fail the comparison further down.
    std::memset(&cur, 0x5A, sizeof cur);
    cur.bEnable = 1;
    cur.nAuthtype = 4;
    std::strcpy(cur.szSSID, "home");
    std::strcpy(cur.szWpaPsk, "oldkey");
    Deliver(kDid, JQP2P_MSG_GET_CURRENT_WIFI_RESP, cur);
    ASSERT_TRUE(jqtest::WaitFor([&] { return Child<QLineEdit>(&page, "lineEdit_SSID")->text() == "home"; }));
    // The record holds "oldkey", but the page does not show it.
    EXPECT_TRUE(Child<QLineEdit>(&page, "lineEdit_Password")->text().isEmpty());

    closer.clear();
    // The SSID field is 128 bytes, so with the terminator 127 is the longest name that fits.
    Child<QLineEdit>(&page, "lineEdit_SSID")->setText(QString(128, 's'));
    page.slot_btnSaveClicked();
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().text, QString("SSID is too long!"));

    Child<QLineEdit>(&page, "lineEdit_SSID")->setText("office");
    Child<QLineEdit>(&page, "lineEdit_Password")->setText("newkey");
    page.slot_btnSaveClicked();
    fakelink::Call call;
    ASSERT_TRUE(fakelink::WaitForCall(JQP2P_MSG_SET_CURRENT_WIFI_REQ, 3000, &call));
    // The request has the same layout as the answer, so the whole record goes back to the camera.
    ASSERT_EQ(call.bytes.size(), sizeof(MSG_GET_CURRENT_WIFI_RESP));
    MSG_GET_CURRENT_WIFI_RESP expected = cur;
    // PutField also decides what the bytes after each text become, which is needed to compare the
    // complete records byte for byte.
    camsettings::PutField(expected.szSSID, sizeof expected.szSSID, "office");
    camsettings::PutField(expected.szWpaPsk, sizeof expected.szWpaPsk, "newkey");
    EXPECT_EQ(std::memcmp(call.bytes.data(), &expected, sizeof expected), 0);
    // The record minus its changed parts: from the end of the 128-byte SSID up to offset 684, the
    // sent bytes must equal what the camera reported, filler included. The range has to stop
    // before the key, which does differ.
    const size_t ssidEnd = offsetof(MSG_GET_CURRENT_WIFI_RESP, szSSID) + 128;
    EXPECT_EQ(std::memcmp(call.bytes.data() + ssidEnd, reinterpret_cast<const char*>(&cur) + ssidEnd, 684 - ssidEnd),
              0);

    // Binding another camera forgets this one's record.
    page.SetTheDID(kOtherDid);
    // Keeping the record would let a save write one camera's network settings to another.
    EXPECT_FALSE(page.hasCurrentWifi());
    EXPECT_TRUE(Child<QLineEdit>(&page, "lineEdit_SSID")->text().isEmpty());
}

TEST_F(CamSettingsTest, WifiScanTableShowsTheTextsOfEachSecurityAndMode) {
    AddCamera(kDid);
    QFormWifiSet page;
    page.SetTheDID(kDid);
    page.slot_btnSearchClicked();
    EXPECT_EQ(page.tableModel()->columnCount(), 0) << "a search empties the table, header included";
    ASSERT_TRUE(fakelink::WaitForCall(JQP2P_MSG_GET_WIFI_LIST_REQ, 30000));

    // Security and mode are looked up separately, and several numbers share a text: 2 and 3 are
    // both WPA-PSK, with AES and TKIP as their modes. Numbers outside the known ones, such as 6, 9
    // or -1, give an empty cell.
    const struct {
        int security, mode;
        const char *type, *modeText;
    } cases[] = {
        {0, 0, "None", "None"},    {1, 1, "WEP", "WEP"},       {2, 2, "WPA-PSK", "AES"}, {3, 3, "WPA-PSK", "TKIP"},
        {4, 4, "WPA2-PSK", "AES"}, {5, 5, "WPA3-PSK", "TKIP"}, {6, 9, "", ""},           {-1, -1, "", ""}};
    auto list = std::make_unique<MSG_GET_WIFI_LIST_RESP>();
    std::memset(list.get(), 0, sizeof *list);
    // Tells the page how many entries of the fixed array are filled, so the zeroed rest must not
    // appear as rows.
    list->nResultCount = static_cast<int32_t>(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The index in the name shows that the rows keep the order of the answer.
        std::snprintf(list->wifi[i].szSSID, sizeof list->wifi[i].szSSID, "net%zu", i);
        list->wifi[i].nSecurity = cases[i].security;
        list->wifi[i].nMode = cases[i].mode;
        std::strcpy(list->wifi[i].szDbm0, "-42 dBm");
    }
    ASSERT_TRUE(fakelink::DeliverAnswer(kDid, JQP2P_MSG_GET_WIFI_LIST_RESP, list.get(), sizeof *list));
    Idle(kDid);
    QStandardItemModel* model = page.tableModel();
    ASSERT_TRUE(jqtest::WaitFor([&] { return model->rowCount() == static_cast<int>(std::size(cases)); }));
    // The header was removed by the search and has to come back with the results.
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QString("Signal Strength"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int r = static_cast<int>(i);
        EXPECT_EQ(model->item(r, 0)->text(), QString("net%1").arg(i));
        EXPECT_EQ(model->item(r, 1)->text(), QString(cases[i].type)) << i;
        EXPECT_EQ(model->item(r, 2)->text(), QString(cases[i].modeText)) << i;
        EXPECT_EQ(model->item(r, 3)->text(), QString("-42 dBm"));
    }
    // Clicking a row copies its network name into the SSID edit, here that of the third entry.
    page.slot_tableViewRowClicked(model->index(2, 0));
    EXPECT_EQ(Child<QLineEdit>(&page, "lineEdit_SSID")->text(), QString("net2"));
    Child<QCheckBox>(&page, "checkBox_ShowPassword")->click();
    EXPECT_EQ(Child<QLineEdit>(&page, "lineEdit_Password")->echoMode(), QLineEdit::Normal);
}

// ---------------------------------------------------------------- host

TEST_F(CamSettingsTest, HostScrollsToTheSumOfThePagesAboveAndSendsTheRequest) {
    AddCamera(kDid);
    QFormDeviceSetting host;
    host.resize(900, 500);
    // Needed for the visibility checks: isVisible is false for a child of a window that is not
    // shown, so they would pass without proving anything.
    host.show();
    // The container is made much taller than the 500-pixel window, which gives the buttons room to
    // scroll.
    EXPECT_GE(Child<QWidget>(&host, "widget_scrollContentContainer")->minimumHeight(), 4000);
    for (const char* hidden :
         {"pushButton_TimeSet", "pushButton_AlarmSet", "pushButton_SDRecord", "pushButton_DeviceProtect"})
        EXPECT_FALSE(Child<QWidget>(&host, hidden)->isVisible()) << hidden;

    // Before a camera is chosen the buttons scroll and send nothing.
    Child<QPushButton>(&host, "pushButton_UserSet")->click();
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_GET_USER_INFO_REQ), 0u);

    EXPECT_EQ(host.SetTheDID(kDid), 1);
    EXPECT_EQ(host.SetTheDID(""), -1);
    EXPECT_EQ(host.did(), QString(kDid));
    QScrollBar* bar = Child<QScrollArea>(&host, "scrollArea_all")->verticalScrollBar();
    // Read from the pages themselves, so the expected positions follow the forms when their
    // heights change.
    const int hEdit = host.editPage()->height(), hInfo = host.infoPage()->height(), hUser = host.userPage()->height();
    // Each position is the sum of the page heights above the target. A request of -1 marks the
    // button that is not expected to ask the camera for anything.
    const struct {
        const char* button;
        int position;
        int request;
    } cases[] = {{"pushButton_DeviceInfo", hEdit, JQP2P_MSG_GET_CAMERA_PARAM_REQ},
                 {"pushButton_UserSet", hEdit + hInfo, JQP2P_MSG_GET_USER_INFO_REQ},
                 {"pushButton_WifiSet", hEdit + hInfo + hUser, JQP2P_MSG_GET_CURRENT_WIFI_REQ},
                 {"pushButton_DeviceEdit", 0, -1}};
    for (const auto& c : cases) {
        // Choosing the camera may have sent the same request already, so the click has to raise
        // the count.
        const size_t before = c.request >= 0 ? fakelink::CountSendMsg(c.request) : 0;
        Child<QPushButton>(&host, c.button)->click();
        // A scroll bar does not go past its maximum, so a page near the end may stop short of its
        // computed position.
        EXPECT_EQ(bar->sliderPosition(), std::min(c.position, bar->maximum())) << c.button;
        if (c.request >= 0) {
            EXPECT_TRUE(jqtest::WaitFor([&] { return fakelink::CountSendMsg(c.request) > before; })) << c.button;
        }
    }

    // A close request closes the tab, then binds every page again.
    int closes = 0;
    QObject::connect(&host, &QFormDeviceSetting::signal_CloseTheDeviceSettingTapPage, [&] { ++closes; });
    // Typed but not saved. Finding "Front door" here afterwards shows that the page was loaded
    // again.
    Child<QLineEdit>(host.editPage(), "lineEdit_DeviceName")->setText("typed");
    emit host.editPage()->signal_CloseTheDeviceSettingTapPage();
    // Exactly one: binding the pages again must not ask for another close.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Child<QLineEdit>(host.editPage(), "lineEdit_DeviceName")->text(), QString("Front door"));
    EXPECT_GT(host.LoadAllDataFromDevice(), -1);
}

// Each camera's settings are a host built anew with its pages. Every widget of it must announce its
// destruction: Qt drops its entries for a widget (accessibility interfaces, the style sheet's rules)
// only then, else every opening leaves them behind.
TEST_F(CamSettingsTest, AClosedHostLeavesNoEntryOfItsWidgetsInQtsTables) {
    AddCamera(kDid);
    // Factories instead of finished hosts, so each one is built just before it is shown and
    // deleted. The bare pointer is handed over to ShowAndDelete.
    const struct {
        const char* name;
        std::function<QWidget*()> make;
    } cases[] = {
        {"as the program builds it",
         [] {
             auto* host = new QFormDeviceSetting;
             host->SetTheDID(kDid);
             return host;
         }},
        {"with the date and alarm pages",
         [] {
             auto* host = new QFormDeviceSetting;
             // Adds two pages that the first case does not create, so that their widgets are
             // watched too.
             host->InitTheTimeSettWidget();
             host->InitTheAlarmSetWidget();
             host->SetTheDID(kDid);
             return host;
         }},
    };
    for (const auto& c : cases) {
        const uitest::Teardown t = uitest::ShowAndDelete(c.make());
        ASSERT_TRUE(t.gone) << c.name;
        // Keeps the checks below from passing for nothing: with no widgets watched, none could be
        // reported as silent.
        EXPECT_GT(t.watched, 50) << c.name;  // the host and the widgets of its pages
        // Compared as joined names rather than a count, so a failure prints which widgets went
        // without announcing it.
        EXPECT_EQ(t.silent.join(", ").toStdString(), "") << c.name;
        EXPECT_EQ(t.stillKnown, 0) << c.name;
    }
}

}  // namespace
