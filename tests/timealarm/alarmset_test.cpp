// The alarm page with its FTP and e-mail panels offscreen, with real camera sessions on the fake
// device link, and the text rules its saves use.
#include "alarmsetrules.h"
#include "pageharness.h"
#include "qformalarmset.h"
#include "recordfieldrules.h"
#include "ui_qformalarmset.h"
#include "uitest.h"
#include "verboselog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>

#include <cstring>
#include <memory>
#include <string>

using namespace pagetest;

namespace {

// 0x5A is the letter Z in ASCII, so a filled text field shows as a row of Z in its edit, while a
// filled flag is a nonzero number and shows as checked.
const char kPattern = 0x5A;

// Sets the record's raw bytes, so its text fields have no closing zero unless the test puts one
// in. Rec must be a plain struct that memset may overwrite.
template <typename Rec>
Rec Filled(char byte) {
    Rec r;
    std::memset(&r, byte, sizeof r);
    return r;
}

// Compares the half-open range from..to, at the same offsets in the sent message and in the
// camera's answer. The size is checked first, so a message that is too short gives false instead
// of a read past its end.
bool SameBytes(const std::vector<char>& sent, const void* original, std::size_t from, std::size_t to) {
    return sent.size() >= to &&
           std::memcmp(sent.data() + from, static_cast<const char*>(original) + from, to - from) == 0;
}

// Takes all width bytes, zeros included, so a comparison also sees what lies behind the text's
// end. The range offset + width must lie within the message; nothing here checks it.
std::string Field(const std::vector<char>& sent, std::size_t offset, std::size_t width) {
    return std::string(sent.data() + offset, width);
}

// A field holding `text` and zeros up to its end.
std::string Zeroed(const std::string& text, std::size_t width) {
    // The text may not be longer than width: the subtraction is unsigned and would wrap to a huge
    // count. Zeroed("cam", 64) gives the 3 letters and 61 zeros.
    return text + std::string(width - text.size(), '\0');
}

// Holds the page under test and a shortcut to its controls. Both are null until Bind() runs, so a
// test calls Bind() before it uses f, page or Box().
class AlarmSetTest : public PageTest {
protected:
    // The camera is added first, so that its DID is known when the page is bound to it. A test
    // that needs a second camera adds it itself and rebinds through SetTheDID.
    void Bind(const char* did = kDid) {
        AddCamera(did);
        page = std::make_unique<QFormAlarmSet>();
        page->SetTheDID(did);
        f = page->form();
    }
    // Looks the box up by object name at run time, which lets kFlagBoxes name its boxes as plain
    // strings. The result is null when the page has no check box of that name.
    QCheckBox* Box(const char* name) { return page->findChild<QCheckBox*>(name); }

    std::unique_ptr<QFormAlarmSet> page;
    // Points into the page and is not owned: it is no longer valid once page is reset.
    Ui::QFormAlarmSet* f = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- text rules

TEST(RecordFieldRules, TextsAreCutAtACharacterBoundaryAndControlsAreFound) {
    const QString e = QString::fromUtf8("\xc3\xa9");             // 2 bytes
    const QString euro = QString::fromUtf8("\xe2\x82\xac");      // 3 bytes
    const QString face = QString::fromUtf8("\xf0\x9f\x98\x80");  // 4 bytes, a surrogate pair
    // The expected size is the most whole characters that fit into max bytes. With max 63, 2-byte
    // characters give 31 * 2 = 62, 3-byte ones 21 * 3 = 63 and 4-byte ones 15 * 4 = 60; with max
    // 62 the 3-byte ones drop to 20 * 3 = 60.
    const struct {
        QString text;
        std::size_t max;
        int bytes;
    } cuts[] = {
        {QString(70, 'a'), 63, 63},
        {QString(63, 'a'), 63, 63},
        {e.repeated(40), 63, 62},
        {euro.repeated(30), 63, 63},
        {euro.repeated(30), 62, 60},
        {face.repeated(20), 63, 60},
        {"abc", 0, 0},
    };
    for (const auto& c : cuts) {
        const QByteArray cut = recordfield::CutUtf8(c.text, c.max);
        EXPECT_EQ(cut.size(), c.bytes) << c.text.toStdString();
        // The size alone would not show a character cut in two. Its leftover bytes would decode to
        // a replacement character, and the result would no longer be a prefix of the text.
        EXPECT_TRUE(c.text.startsWith(QString::fromUtf8(cut))) << "whole characters only";
    }

    char field[8];
    // Filled with x so that a byte PutText leaves alone is seen. Ten letters into 8 bytes must
    // leave 7 letters and the closing zero.
    std::memset(field, 'x', sizeof field);
    recordfield::PutText(field, "abcdefghij");
    EXPECT_EQ(std::string(field, 8), std::string("abcdefg") + '\0');
    recordfield::PutText(field, "ab");
    EXPECT_EQ(std::string(field, 8), std::string("ab") + std::string(6, '\0')) << "nothing of the older text stays";

    // Control characters are more than the codes below 0x20: DEL (0x7f) and U+0085, two bytes in
    // UTF-8, count too. The accented letter, also two bytes, does not, so the check has to work on
    // characters and not on bytes.
    const struct {
        const char* text;
        bool control;
    } controls[] = {{"plain text", false},        {"tab\there", true},    {"new\nline", true}, {"del\x7f", true},
                    {"\xc2\x85 next line", true}, {"caf\xc3\xa9", false}, {"", false}};
    for (const auto& c : controls)
        EXPECT_EQ(recordfield::HasControlChars(QString::fromUtf8(c.text)), c.control) << c.text;

    // Zero is the one result that means success; positive values are failures just like negative
    // ones.
    for (int result : {1, 2, -1, -6, 127}) EXPECT_FALSE(recordfield::SetSucceeded(result)) << result;
    EXPECT_TRUE(recordfield::SetSucceeded(0));
}

// The SMTP presets are servers a user can reach: eleven distinct, well-formed host names, none
// under the names kept for examples, tests or local networks.
TEST(AlarmSetRules, SmtpPresetsArePublicHostNames) {
    // A copy that can be changed, because removeDuplicates() works in place and returns how many
    // entries it took out; 0 means all names differ.
    QStringList servers = alarmset::SmtpServers();
    ASSERT_EQ(servers.size(), 11);
    EXPECT_EQ(servers.removeDuplicates(), 0);
    // One label of a host name: 1 to 63 characters (1 + 61 + 1), lower-case letters, digits and
    // hyphens, with no hyphen at either end.
    static const QRegularExpression label(QStringLiteral("^[a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?$"));
    static const QRegularExpression topLevel(QStringLiteral("^[a-z]{2,}$"));
    const QStringList reservedTop = {"example", "test", "invalid", "localhost", "local", "lan", "home", "internal"};
    const QStringList reservedDomains = {"example.com", "example.net", "example.org"};
    for (const QString& name : qAsConst(servers)) {
        SCOPED_TRACE(name.toStdString());
        const QStringList labels = name.split(QLatin1Char('.'));
        // An assertion, not an expectation: the last two labels are taken below, and with fewer
        // than two the start index would be negative.
        ASSERT_GE(labels.size(), 3) << "a server under a provider's domain";
        for (const QString& l : labels) EXPECT_TRUE(label.match(l).hasMatch()) << l.toStdString();
        EXPECT_TRUE(topLevel.match(labels.last()).hasMatch());
        EXPECT_FALSE(reservedTop.contains(labels.last()));
        // Joins the last two labels, so smtp.example.com is tested as example.com and a name at
        // any depth under a reserved domain is found.
        EXPECT_FALSE(reservedDomains.contains(labels.mid(labels.size() - 2).join(QLatin1Char('.'))));
    }
}

// ---------------------------------------------------------------- alarm panel

// Each flag box of the alarm panel and the offset of its field in the alarm record.
const struct FlagBox {
    // The object name, as Box() looks it up.
    const char* box;
    // Byte offset of a 4-byte integer. It is the same in the camera's answer and in the record the
    // save sends, so one table serves both directions.
    std::size_t offset;
} kFlagBoxes[] = {{"checkBox_MoveDetection", 0}, {"checkBox_open_io_input", 8},   {"checkBox_OutputToIO", 16},
                  {"checkBox_SnapToEmail", 28},  {"checkBox_RecordToSDCard", 36}, {"checkBox_SnapToFTP", 40},
                  {"checkBox_RecordToFTP", 44}};

// Follows the values round the whole loop: answer to controls, controls to the saved record,
// changed controls to a second save, and at last an answer with values the combos cannot show.
TEST_F(AlarmSetTest, AnswerFillsTheControlsAndTheControlsGoBack) {
    Bind();
    const auto& flags = kFlagBoxes;

    MSG_GET_ALARM_INFO_RESP a{};
    for (const auto& flag : flags) {
        // Any nonzero flag must show as checked, not just 1. The save below then sends 1, since a
        // box knows only on and off.
        const int32_t seven = 7;
        std::memcpy(reinterpret_cast<char*>(&a) + flag.offset, &seven, 4);
    }
    // Above the slider's top of 9, so the page shows 9 and the save sends 9, not 12. The sound
    // value 200 below is likewise limited to 100.
    a.nMotionSensitivity = 12;
    a.nIoInLevel = 1;
    a.nPreset = 5;
    a.byAudioAlarm = 200;
    Deliver(kDid, JQP2P_MSG_GET_ALARM_INFO_RESP, a);
    // Waits for one box and then checks the rest without waiting, so the page has to fill all
    // these controls together from one answer.
    ASSERT_TRUE(jqtest::WaitFor([&] { return Box("checkBox_MoveDetection")->isChecked(); }));
    for (const auto& flag : flags) EXPECT_TRUE(Box(flag.box)->isChecked()) << flag.box;
    EXPECT_TRUE(f->checkBox_VoiceDetection->isChecked()) << "checked after every answer";
    EXPECT_EQ(f->horizontalSlider_MoveDectionSensitivity->value(), 9) << "limited to the slider's range";
    EXPECT_EQ(f->horizontalSlider_VoiceDectionSensitivity->value(), 100);
    EXPECT_EQ(f->comboBox_IOMode1->currentIndex(), 1);
    EXPECT_EQ(f->comboBox_IOModel2->currentIndex(), 5);

    f->pushButton_AlarmSetSave->click();
    ASSERT_EQ(Sent(JQP2P_MSG_SET_ALARM_INFO_REQ).size(), 1u);
    std::vector<char> s = Sent(JQP2P_MSG_SET_ALARM_INFO_REQ).back();
    // The exact size is asserted before IntAt() and the index 140 read at fixed offsets in the
    // message.
    ASSERT_EQ(s.size(), 272u);
    for (const auto& flag : flags) EXPECT_EQ(IntAt(s, flag.offset), 1) << flag.box;
    EXPECT_EQ(IntAt(s, 4), 9) << "what the slider shows is what goes back";
    EXPECT_EQ(static_cast<unsigned char>(s[140]), 100);
    EXPECT_EQ(IntAt(s, 12), 1);
    EXPECT_EQ(IntAt(s, 24), 5);

    // The boxes are all checked at this point, so one click turns each of them off.
    for (const auto& flag : flags) Box(flag.box)->click();
    f->checkBox_VoiceDetection->click();  // not part of the record
    f->horizontalSlider_MoveDectionSensitivity->setValue(3);
    f->horizontalSlider_VoiceDectionSensitivity->setValue(55);
    f->comboBox_IOMode1->setCurrentIndex(0);
    f->comboBox_IOModel2->setCurrentIndex(8);
    f->pushButton_AlarmSetSave->click();
    // Sent() keeps the earlier save as well; back() is the newest one.
    s = Sent(JQP2P_MSG_SET_ALARM_INFO_REQ).back();
    for (const auto& flag : flags) EXPECT_EQ(IntAt(s, flag.offset), 0) << flag.box;
    EXPECT_EQ(IntAt(s, 4), 3);
    EXPECT_EQ(static_cast<unsigned char>(s[140]), 55);
    EXPECT_EQ(IntAt(s, 12), 0);
    EXPECT_EQ(IntAt(s, 24), 8);

    // Levels and presets the combos do not list leave them as they are and go back as the camera gave them.
    a.nIoInLevel = 2;
    a.nPreset = 9;
    Deliver(kDid, JQP2P_MSG_GET_ALARM_INFO_RESP, a);
    // The combos are expected to stay as they are, so there is no change in them to wait for; the
    // pending events are served instead.
    QCoreApplication::processEvents();
    EXPECT_EQ(f->comboBox_IOMode1->currentIndex(), 0);
    EXPECT_EQ(f->comboBox_IOModel2->currentIndex(), 8);
    f->pushButton_AlarmSetSave->click();
    s = Sent(JQP2P_MSG_SET_ALARM_INFO_REQ).back();
    // The combos still show 0 and 8 from the step before, yet 2 and 9 go out: the camera's own
    // value is kept for as long as the combo cannot show it.
    EXPECT_EQ(IntAt(s, 12), 2);
    EXPECT_EQ(IntAt(s, 24), 9);
}

// One flag at a time, so a box shown for another flag's field shows up: the answer's flag checks
// only its own box, and that box alone sets only its own field.
TEST_F(AlarmSetTest, EachFlagBoxShowsAndSetsOnlyItsOwnField) {
    Bind();
    const auto& flags = kFlagBoxes;
    const std::size_t count = sizeof flags / sizeof flags[0];
    // True when box number which is checked and all the others are not; one wrong box is enough
    // for false.
    auto onlyChecked = [&](std::size_t which) {
        for (std::size_t i = 0; i < count; ++i)
            if (Box(flags[i].box)->isChecked() != (i == which)) return false;
        return true;
    };
    for (std::size_t i = 0; i < count; ++i) {
        MSG_GET_ALARM_INFO_RESP a{};
        const int32_t on = 1;
        std::memcpy(reinterpret_cast<char*>(&a) + flags[i].offset, &on, 4);
        Deliver(kDid, JQP2P_MSG_GET_ALARM_INFO_RESP, a);
        ASSERT_TRUE(jqtest::WaitFor([&] { return onlyChecked(i); })) << "answer with only " << flags[i].box;

        // This box off and the next one on: only the next one's field goes out set.
        const std::size_t next = (i + 1) % count;
        // The two clicks move the single check mark from box i to box next. For the last box the
        // index wraps: with seven boxes, i = 6 gives 7 % 7 = 0.
        Box(flags[i].box)->click();
        Box(flags[next].box)->click();
        ASSERT_TRUE(onlyChecked(next));
        ASSERT_EQ(page->slot_SaveTheCurrentAlarmInfo(), 0);
        const std::vector<char> s = Sent(JQP2P_MSG_SET_ALARM_INFO_REQ).back();
        // Looks at all seven fields, so a box that also writes into a neighbour's field is caught
        // as well as one that misses its own.
        for (std::size_t k = 0; k < count; ++k)
            EXPECT_EQ(IntAt(s, flags[k].offset), k == next ? 1 : 0)
                << "only " << flags[next].box << " checked, field of " << flags[k].box;
    }
}

// Gives the page records with a nonzero pattern in all bytes and saves each after one change.
// Bytes that no control stands for must come back as the camera sent them; a save built from a
// blank record would send zeros there.
TEST_F(AlarmSetTest, EveryByteWithoutAControlPassesThrough) {
    Bind();

    const MSG_GET_ALARM_INFO_RESP alarm = Filled<MSG_GET_ALARM_INFO_RESP>(kPattern);
    Deliver(kDid, JQP2P_MSG_GET_ALARM_INFO_RESP, alarm);
    ASSERT_TRUE(jqtest::WaitFor([&] { return f->checkBox_MoveDetection->isChecked(); }));
    // Turned off so that one field differs from the answer: offset 0 goes out as 0, while the flag
    // at offset 8, still checked, goes out as 1 in place of the pattern.
    f->checkBox_MoveDetection->click();
    ASSERT_EQ(page->slot_SaveTheCurrentAlarmInfo(), 0);
    std::vector<char> s = Sent(JQP2P_MSG_SET_ALARM_INFO_REQ).back();
    // The ranges compared here are the gaps between the controls' fields: 20 to 24 lies between
    // the output flag at 16 and the preset at 24, 32 to 36 between the flags at 28 and 36.
    EXPECT_TRUE(SameBytes(s, &alarm, 20, 24)) << "output level";
    EXPECT_TRUE(SameBytes(s, &alarm, 32, 36)) << "snapshot";
    EXPECT_TRUE(SameBytes(s, &alarm, 48, 140)) << "upload interval, schedule";
    // The sound value at 140 has a slider, but the pattern is 90 in decimal, within the slider's
    // range, so it returns unchanged. The sensitivity at 4 is far above its range and comes back
    // as 9.
    EXPECT_TRUE(SameBytes(s, &alarm, 140, 272)) << "sound value, spare bytes, area name, areas";
    EXPECT_EQ(IntAt(s, 0), 0);
    EXPECT_EQ(IntAt(s, 8), 1);
    EXPECT_EQ(IntAt(s, 4), 9);

    MSG_GET_FTP_INFO_RESP ftp = Filled<MSG_GET_FTP_INFO_RESP>(kPattern);
    // Ends the password after 20 characters, with pattern bytes still behind the zero. The save
    // has to send zeros there, as the check of offset 128 shows, and not the old bytes.
    ftp.szPwd[20] = '\0';
    Deliver(kDid, JQP2P_MSG_GET_FTP_INFO_RESP, ftp);
    // The 64-byte field arrives without a closing zero. The page must stop at 63 characters,
    // leaving room for the zero, instead of reading on into the next field.
    ASSERT_TRUE(jqtest::WaitFor([&] { return f->lineEdit_FtpServer->text() == QString(63, 'Z'); }));
    Type(f->lineEdit_FTPPort, "2121");
    ASSERT_EQ(page->slot_SaveTheCurrentFTPInfo(), 0);
    s = Sent(JQP2P_MSG_SET_FTP_INFO_REQ).back();
    ASSERT_EQ(s.size(), 332u);
    EXPECT_TRUE(SameBytes(s, &ftp, 324, 332)) << "mode and upload interval";
    EXPECT_EQ(IntAt(s, 320), 2121);
    EXPECT_EQ(Field(s, 0, 64), Zeroed(std::string(63, 'Z'), 64)) << "a full field goes back with its zero";
    EXPECT_EQ(Field(s, 128, 64), Zeroed(std::string(20, 'Z'), 64));
    EXPECT_EQ(Field(s, 192, 128), Zeroed(std::string(127, 'Z'), 128));

    const MSG_GET_EMAIL_INFO_RESP email = Filled<MSG_GET_EMAIL_INFO_RESP>(kPattern);
    Deliver(kDid, JQP2P_MSG_GET_EMAIL_INFO_RESP, email);
    ASSERT_TRUE(jqtest::WaitFor([&] { return f->lineEdit_EmailSender->text() == QString(63, 'Z'); }));
    f->comboBox_EmailSSL->setCurrentIndex(2);
    ASSERT_EQ(page->slot_SaveTheCurrentEmailInfo(), 0);
    s = Sent(JQP2P_MSG_SET_EMAIL_INFO_REQ).back();
    ASSERT_EQ(s.size(), 648u);
    // Compared to the last byte of both fields, which is the pattern and not a zero. With
    // authentication off these fields are not rewritten from their edits; the sender, checked at
    // the end, is rewritten and does get its zero.
    EXPECT_TRUE(SameBytes(s, &email, 64, 192)) << "user and password without authentication";
    EXPECT_TRUE(SameBytes(s, &email, 512, 580)) << "subject and port";
    EXPECT_TRUE(SameBytes(s, &email, 584, 648)) << "text";
    // The index of the encryption combo is itself the number sent, at offset 580 right behind the
    // port.
    EXPECT_EQ(IntAt(s, 580), 2) << "TLS";
    EXPECT_EQ(Field(s, 0, 64), Zeroed(std::string(63, 'Z'), 64));
}

// ---------------------------------------------------------------- FTP and e-mail saves

TEST_F(AlarmSetTest, FtpWarningsComeInOrderAndOnlyACompleteRecordIsSent) {
    // Works through the FTP checks row by row. Seven rows are refused, each with one warning, and
    // the last is sent; that order lets the loop expect a count of 0 after each refusal.
    Bind();
    MSG_GET_FTP_INFO_RESP answer{};
    answer.nPort = 21;
    Deliver(kDid, JQP2P_MSG_GET_FTP_INFO_RESP, answer);
    f->pushButton_setFTP->click();

    const QString e = QString::fromUtf8("\xc3\xa9");
    // The first four rows fill in one field more each time, which fixes the order: server, user,
    // password, path. Control characters make a field invalid. The long password is 40 characters
    // but 80 bytes, over the 63 its field holds, and is refused rather than cut, as a cut password
    // would be a different one.
    const struct {
        QString server, user, password, dir;
        const char* warning;  // null: sent
    } cases[] = {
        {"", "", "", "", "FTP Server Field is invalid!"},
        {"ftp.example.org", "", "", "", "FTP Username Field is invalid!"},
        {"ftp.example.org", "cam", "", "", "FTP Password Field is invalid!"},
        {"ftp.example.org", "cam", "pw", "", "FTP Upload path Field is invalid!"},
        {"ftp.example.org", "c\x01m", "pw", "/up", "FTP Username Field is invalid!"},
        {"ftp.example.org", "cam", "pw", "/up\n", "FTP Upload path Field is invalid!"},
        {"ftp.example.org", "cam", e.repeated(40), "/up", "FTP Password is too long!"},
        {QString(70, 's'), "cam", "pw", "/up", nullptr},
    };
    uitest::ModalAutoCloser closer;
    for (const auto& c : cases) {
        // Forgets the boxes of the row before, so that first() and the count belong to this row.
        closer.clear();
        Type(f->lineEdit_FtpServer, c.server);
        Type(f->lineEdit_FTPUsername, c.user);
        Type(f->lineEdit_FTPPassword, c.password);
        Type(f->lineEdit_FTPUploadPath, c.dir);
        Type(f->lineEdit_FTPPort, "-5");  // any port is taken
        f->pushButton_FTPSet->click();
        if (c.warning) {
            ASSERT_TRUE(closer.waitForBoxes(1)) << c.warning;
            // One box even when several fields are wrong: the first row has all four empty, and
            // the check stops at the first of them.
            EXPECT_EQ(closer.seen().size(), 1);
            EXPECT_EQ(closer.seen().first().title, QString("Warnning"));
            EXPECT_EQ(closer.seen().first().text, QString(c.warning));
            EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_FTP_INFO_REQ), 0u) << c.warning;
        }
    }
    // Counts over the whole loop, so the refused rows have sent nothing, not even late.
    ASSERT_EQ(Sent(JQP2P_MSG_SET_FTP_INFO_REQ).size(), 1u);
    const std::vector<char> s = Sent(JQP2P_MSG_SET_FTP_INFO_REQ).back();
    EXPECT_EQ(f->lineEdit_FtpServer->text().size(), 63) << "the edit takes what the field holds";
    EXPECT_EQ(Field(s, 0, 64), Zeroed(std::string(63, 's'), 64));
    EXPECT_EQ(Field(s, 64, 64), Zeroed("cam", 64));
    EXPECT_EQ(Field(s, 128, 64), Zeroed("pw", 64));
    EXPECT_EQ(Field(s, 192, 128), Zeroed("/up", 128));
    // The port is a signed 4-byte number and goes out as typed, negative or not.
    EXPECT_EQ(IntAt(s, 320), -5);
}

// Shows how the authentication box changes both the order of the checks and the source of the user
// and password that are sent.
TEST_F(AlarmSetTest, EmailChecksFollowTheAuthenticationBox) {
    Bind();
    f->pushButton_setEmail->click();
    uitest::ModalAutoCloser closer;

    // An empty answer is still an answer: the save gets as far as checking the fields and stops at
    // the empty server with kFieldRefused, not with kNoAnswerYet.
    Deliver(kDid, JQP2P_MSG_GET_EMAIL_INFO_RESP, MSG_GET_EMAIL_INFO_RESP{});
    EXPECT_EQ(page->slot_SaveTheCurrentEmailInfo(), recordfield::kFieldRefused);
    ASSERT_TRUE(closer.waitForBoxes(1));
    EXPECT_EQ(closer.seen().first().text, QString("Email SMTP Server Field is invalid!"));

    MSG_GET_EMAIL_INFO_RESP answer{};
    std::strcpy(answer.szSMTPSvr, "mail.camera.example");
    std::strcpy(answer.szUser, "olduser");
    std::strcpy(answer.szPwd, "oldpw");
    answer.nSMTPPort = 587;
    Deliver(kDid, JQP2P_MSG_GET_EMAIL_INFO_RESP, answer);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->comboBox_EmailSMTPServer->currentIndex(), 0) << "a server that is no preset leaves the combo";

    const QString e = QString::fromUtf8("\xc3\xa9");
    // Without authentication the sender is checked when both user and password are typed, so the
    // first two rows go out with no sender, and the camera's stored login is sent instead of the
    // typed one. With authentication the user and password are checked before the sender, and the
    // typed ones go out. The long password is 35 * 2 = 70 bytes, over the limit of 63.
    const struct {
        bool auth;
        QString user, password, sender, receiver;
        const char* warning;  // null: sent
        const char* sentUser;
        const char* sentPassword;
    } cases[] = {
        {false, "", "", "", "", nullptr, "olduser", "oldpw"},
        {false, "u", "", "", "", nullptr, "olduser", "oldpw"},
        {false, "u", "p", "", "", "Email Sender Field is invalid!", nullptr, nullptr},
        {false, "u", "p", "s@example.com", "r\x02", "Email Receiver Field is invalid!", nullptr, nullptr},
        {true, "", "p", "s@example.com", "", "Email Auth Username Field is invalid!", nullptr, nullptr},
        {true, "u", "", "s@example.com", "", "Email Auth Password Field is invalid!", nullptr, nullptr},
        {true, "u", "p", "", "", "Email Sender Field is invalid!", nullptr, nullptr},
        {true, "u", e.repeated(35), "s@example.com", "", "Email Auth Password is too long!", nullptr, nullptr},
        {true, "newuser", "newpw", "s@example.com", "r@example.com", nullptr, "newuser", "newpw"},
    };
    for (const auto& c : cases) {
        closer.clear();
        // The box keeps its state from row to row, so it is clicked when it differs. A click, like
        // a user's, also runs what the page does on a change.
        if (f->checkBox_EmailAuthentication->isChecked() != c.auth) f->checkBox_EmailAuthentication->click();
        // isHidden() tells the group's own state; isVisible() would also depend on its parents
        // being shown.
        EXPECT_EQ(f->groupBox_EmailAuthor->isHidden(), !c.auth);
        Type(f->lineEdit_EmailUsername, c.user);
        Type(f->lineEdit_EmailPassword, c.password);
        Type(f->lineEdit_EmailSender, c.sender);
        Type(f->lineEdit_EmailReceiver1, c.receiver);
        // Several rows send, so each row is measured against the count just before its own click.
        const size_t before = fakelink::CountSendMsg(JQP2P_MSG_SET_EMAIL_INFO_REQ);
        f->pushButton_EmailSet->click();
        if (c.warning) {
            ASSERT_TRUE(closer.waitForBoxes(1)) << c.warning;
            EXPECT_EQ(closer.seen().first().title, QString("Warnning"));
            EXPECT_EQ(closer.seen().first().text, QString(c.warning));
            EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_EMAIL_INFO_REQ), before);
            continue;
        }
        ASSERT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_EMAIL_INFO_REQ), before + 1);
        const std::vector<char> s = Sent(JQP2P_MSG_SET_EMAIL_INFO_REQ).back();
        EXPECT_STREQ(s.data() + 0, "mail.camera.example") << "the answer's server until a preset is chosen";
        EXPECT_STREQ(s.data() + 64, c.sentUser);
        EXPECT_STREQ(s.data() + 128, c.sentPassword);
        // The page was given the port by the answer and not by typing, so it must survive all the
        // rows.
        EXPECT_EQ(IntAt(s, 576), 587);
    }

    // A chosen preset and encryption go out; the port stays.
    f->comboBox_EmailSMTPServer->setCurrentIndex(3);
    f->comboBox_EmailSSL->setCurrentIndex(2);
    ASSERT_EQ(page->slot_SaveTheCurrentEmailInfo(), 0);
    const std::vector<char> s = Sent(JQP2P_MSG_SET_EMAIL_INFO_REQ).back();
    // The text of the chosen entry goes out, replacing the server from the answer that the rows
    // above kept sending.
    EXPECT_EQ(QString(s.data()), f->comboBox_EmailSMTPServer->itemText(3));
    EXPECT_EQ(IntAt(s, 580), 2);
    EXPECT_EQ(IntAt(s, 576), 587);
}

// The sender and each receiver go out in their own field, as typed.
TEST_F(AlarmSetTest, TheEmailSaveSendsTheSenderAndEachReceiverInItsField) {
    Bind();
    // Receivers 1 and 3 are set and 2 is left empty, so a page that closed the gap or mixed up the
    // edits would show it.
    MSG_GET_EMAIL_INFO_RESP answer{};
    std::strcpy(answer.szSMTPSvr, "smtp.example.com");
    std::strcpy(answer.szSender, "old-sender@example.com");
    std::strcpy(answer.szReceiver1, "old-1@example.com");
    std::strcpy(answer.szReceiver3, "old-3@example.com");
    Deliver(kDid, JQP2P_MSG_GET_EMAIL_INFO_RESP, answer);
    ASSERT_TRUE(jqtest::WaitFor([&] { return f->lineEdit_EmailSender->text() == "old-sender@example.com"; }));
    EXPECT_EQ(f->lineEdit_EmailReceiver1->text(), QString("old-1@example.com"));
    EXPECT_EQ(f->lineEdit_EmailReceiver2->text(), QString());
    EXPECT_EQ(f->lineEdit_EmailReceiver3->text(), QString("old-3@example.com"));

    // The five fields lie 64 bytes apart from offset 192 on. Receiver 3 is emptied, so its old
    // address must go out as zeros. The new sender has 18 characters and the old one 22, so a copy
    // that did not clear the field would leave the last four behind.
    const struct {
        QLineEdit* edit;
        const char* typed;
        std::size_t offset;
    } fields[] = {
        {f->lineEdit_EmailSender, "sender@example.com", 192},    {f->lineEdit_EmailReceiver1, "first@example.org", 256},
        {f->lineEdit_EmailReceiver2, "second@example.net", 320}, {f->lineEdit_EmailReceiver3, "", 384},
        {f->lineEdit_EmailReceiver4, "fourth@example.com", 448},
    };
    for (const auto& field : fields) Type(field.edit, field.typed);
    ASSERT_EQ(page->slot_SaveTheCurrentEmailInfo(), 0);
    const std::vector<char> s = Sent(JQP2P_MSG_SET_EMAIL_INFO_REQ).back();
    ASSERT_EQ(s.size(), 648u);
    for (const auto& field : fields)
        EXPECT_EQ(Field(s, field.offset, 64), Zeroed(field.typed, 64)) << field.edit->objectName().toStdString();
}

TEST_F(AlarmSetTest, TextsGoOutCutAtACharacterBoundary) {
    Bind();
    MSG_GET_EMAIL_INFO_RESP answer{};
    std::strcpy(answer.szSMTPSvr, "smtp.example.com");
    std::strcpy(answer.szSender, "cam@example.com");
    Deliver(kDid, JQP2P_MSG_GET_EMAIL_INFO_RESP, answer);
    const QString euro = QString::fromUtf8("\xe2\x82\xac");
    // Within a limit of 63 characters but not of 63 bytes, so a limit on the edit's length alone
    // would not keep it inside its field.
    Type(f->lineEdit_EmailReceiver2, euro.repeated(40));  // 120 bytes in 40 characters
    ASSERT_EQ(page->slot_SaveTheCurrentEmailInfo(), 0);
    const std::vector<char> s = Sent(JQP2P_MSG_SET_EMAIL_INFO_REQ).back();
    // 21 characters of 3 bytes fill 63 bytes exactly, and the zero takes the field's last byte at
    // 383. One byte more would run into receiver 3 at 384.
    EXPECT_EQ(QString::fromUtf8(s.data() + 320), euro.repeated(21));
    EXPECT_EQ(s[320 + 63], '\0');
}

// ---------------------------------------------------------------- binding

TEST_F(AlarmSetTest, NothingIsSentBeforeTheBoundCamerasAnswerOrAfterARebind) {
    // Keeps one camera's settings from reaching another: saves are refused before the first
    // answer, after a rebind, and when a camera bound earlier answers late.
    AddCamera(kOtherDid);
    Bind(kDid);
    // An empty DID is refused with -1 and leaves the page bound to the camera it had.
    EXPECT_EQ(page->SetTheDID(""), -1);
    EXPECT_EQ(page->did(), QString(kDid));

    // Fills in the text fields that the FTP and e-mail checks ask for, so a refusal can come from
    // the missing answer alone and not from an empty field. It runs twice, for the first camera
    // and again after the rebind.
    auto fillAndSave = [&](const char* when) {
        EXPECT_EQ(page->slot_SaveTheCurrentAlarmInfo(), recordfield::kNoAnswerYet) << when;
        Type(f->lineEdit_FtpServer, "ftp.example.org");
        Type(f->lineEdit_FTPUsername, "u");
        Type(f->lineEdit_FTPPassword, "p");
        Type(f->lineEdit_FTPUploadPath, "/d");
        EXPECT_EQ(page->slot_SaveTheCurrentFTPInfo(), recordfield::kNoAnswerYet) << when;
        f->comboBox_EmailSMTPServer->setCurrentIndex(1);
        Type(f->lineEdit_EmailSender, "s@example.com");
        EXPECT_EQ(page->slot_SaveTheCurrentEmailInfo(), recordfield::kNoAnswerYet) << when;
    };
    fillAndSave("before any answer");

    MSG_GET_ALARM_INFO_RESP alarm{};
    alarm.bMotionArmed = 1;
    alarm.nSchedule[0] = 0x7FFF;
    MSG_GET_FTP_INFO_RESP ftp{};
    std::strcpy(ftp.szFTPSvr, "ftp.camera-a.example");
    std::strcpy(ftp.szPwd, "camera-a-secret");
    MSG_GET_EMAIL_INFO_RESP email{};
    std::strcpy(email.szSMTPSvr, "smtp.camera-a.example");
    std::strcpy(email.szPwd, "camera-a-secret");
    Deliver(kDid, JQP2P_MSG_GET_ALARM_INFO_RESP, alarm);
    Deliver(kDid, JQP2P_MSG_GET_FTP_INFO_RESP, ftp);
    Deliver(kDid, JQP2P_MSG_GET_EMAIL_INFO_RESP, email);
    ASSERT_TRUE(jqtest::WaitFor([&] { return f->lineEdit_FTPPassword->text() == "camera-a-secret"; }));
    EXPECT_TRUE(page->hasAlarmInfo() && page->hasFTPInfo() && page->hasEmailInfo());

    // The rebind drops the three stored answers and empties the controls. Otherwise the first
    // camera's password could be saved into the second.
    ASSERT_EQ(page->SetTheDID(kOtherDid), 1);
    EXPECT_FALSE(page->hasAlarmInfo() || page->hasFTPInfo() || page->hasEmailInfo());
    EXPECT_FALSE(f->checkBox_MoveDetection->isChecked());
    EXPECT_TRUE(f->lineEdit_FtpServer->text().isEmpty());
    EXPECT_TRUE(f->lineEdit_FTPPassword->text().isEmpty());
    EXPECT_TRUE(f->lineEdit_EmailPassword->text().isEmpty());
    // The first camera still answers; the page no longer takes it.
    Deliver(kDid, JQP2P_MSG_GET_FTP_INFO_RESP, ftp);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->lineEdit_FtpServer->text().isEmpty());
    fillAndSave("after the rebind");

    // Counts over the whole test, so neither round of fillAndSave has sent anything, whatever the
    // slots returned.
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_ALARM_INFO_REQ), 0u);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_FTP_INFO_REQ), 0u);
    EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_EMAIL_INFO_REQ), 0u);

    // Answers of another DID, also one in another letter case, change nothing.
    AddCamera(kDidOtherCase);
    // Binds to the other spelling and away again, so the answer below comes from a camera the page
    // was bound to before. DIDs that differ in letter case alone have to count as two cameras.
    page->SetTheDID(kDidOtherCase);
    page->SetTheDID(kOtherDid);
    Deliver(kDidOtherCase, JQP2P_MSG_GET_ALARM_INFO_RESP, alarm);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->hasAlarmInfo());
    EXPECT_FALSE(f->checkBox_MoveDetection->isChecked());
}

// ---------------------------------------------------------------- notices, panel, secrets

TEST_F(AlarmSetTest, SetResultsShowTheirNotice) {
    Bind();
    uitest::ModalAutoCloser closer;
    // The results 1, 2 and -1 all lead to the failure text; 0 alone leads to the success text.
    const struct {
        unsigned msg;
        int8_t result;
        const char* text;
    } cases[] = {
        {JQP2P_MSG_SET_ALARM_INFO_RESP, 0, "Set Alarm infomation succeed!"},
        {JQP2P_MSG_SET_ALARM_INFO_RESP, 1, "Set Alarm infomation failed!"},
        {JQP2P_MSG_SET_FTP_INFO_RESP, 0, "Set FTP infomation succeed!"},
        {JQP2P_MSG_SET_FTP_INFO_RESP, 2, "Set FTP infomation failed!"},
        {JQP2P_MSG_SET_EMAIL_INFO_RESP, 0, "Set Email infomation succeed!"},
        {JQP2P_MSG_SET_EMAIL_INFO_RESP, -1, "Set Email infomation failed!"},
    };
    for (const auto& c : cases) {
        closer.clear();
        DeliverResult(kDid, c.msg, c.result);
        ASSERT_TRUE(closer.waitForBoxes(1)) << c.text;
        EXPECT_EQ(closer.seen().first().title, QString("Tips"));
        EXPECT_EQ(closer.seen().first().text, QString(c.text));
    }
}

TEST_F(AlarmSetTest, PanelButtonsShowTheirPage) {
    Bind();
    EXPECT_TRUE(f->stackedWidget_bottom->isHidden());
    EXPECT_EQ(page->maximumHeight(), 600);
    // Index 0 is the FTP page and 1 the e-mail page; the test buttons open the same page as the
    // set buttons. The order alternates between the two, so a button that did nothing would leave
    // the wrong page showing.
    const struct {
        QPushButton* button;
        int index;
    } cases[] = {{f->pushButton_setEmail, 1},
                 {f->pushButton_setFTP, 0},
                 {f->pushButton_testEmail, 1},
                 {f->pushButton_testFTP, 0}};
    for (const auto& c : cases) {
        c.button->click();
        EXPECT_FALSE(f->stackedWidget_bottom->isHidden());
        EXPECT_EQ(f->stackedWidget_bottom->currentIndex(), c.index);
        EXPECT_EQ(page->maximumHeight(), 1000);
    }
    EXPECT_TRUE(f->groupBox_EmailAuthor->isHidden());
    f->checkBox_EmailAuthentication->click();
    EXPECT_FALSE(f->groupBox_EmailAuthor->isHidden());
    // Hiding the panel also takes the height limit back from 1000 to 600, so the page can shrink
    // to its size without the panel.
    page->slot_HideTheFTPEmailSetWidget();
    EXPECT_TRUE(f->stackedWidget_bottom->isHidden());
    EXPECT_EQ(page->maximumHeight(), 600);
}

TEST_F(AlarmSetTest, PasswordsNeverShowNorReachAnyLog) {
    // An unusual text, so that finding it in the output can only mean a password got there. The
    // typed passwords add a digit to it, and one search covers the received and the typed ones.
    const char kMarker[] = "Qv8mRt3Lx";
    const jqtest::VerboseLog verbose;  // not even a debug line may carry a password
    OutputCapture capture;
    // Started before the page exists, so that what is written while the camera is added and the
    // page is built is searched too.
    capture.Begin();
    {
        Bind();
        EXPECT_EQ(f->lineEdit_FTPPassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f->lineEdit_EmailPassword->echoMode(), QLineEdit::Password);
        MSG_GET_FTP_INFO_RESP ftp{};
        std::strcpy(ftp.szFTPSvr, "ftp.example.org");
        std::strcpy(ftp.szUser, "cam");
        std::strcpy(ftp.szPwd, kMarker);
        std::strcpy(ftp.szDir, "/up");
        MSG_GET_EMAIL_INFO_RESP email{};
        std::strcpy(email.szSMTPSvr, "smtp.example.com");
        std::strcpy(email.szUser, "cam");
        std::strcpy(email.szPwd, kMarker);
        std::strcpy(email.szSender, "cam@example.com");
        Deliver(kDid, JQP2P_MSG_GET_FTP_INFO_RESP, ftp);
        Deliver(kDid, JQP2P_MSG_GET_EMAIL_INFO_RESP, email);
        f->pushButton_setFTP->click();
        Type(f->lineEdit_FTPPassword, QString(kMarker) + "2");
        f->pushButton_FTPSet->click();
        f->pushButton_setEmail->click();
        // With authentication on, the typed password is the one that is sent, so the secret really
        // passes through the e-mail save.
        f->checkBox_EmailAuthentication->click();
        Type(f->lineEdit_EmailPassword, QString(kMarker) + "3");
        f->pushButton_EmailSet->click();
        // Shows that both saves went out. Had one been refused, the search below would pass
        // without the password having gone through the sending code.
        EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_FTP_INFO_REQ), 1u);
        EXPECT_EQ(fakelink::CountSendMsg(JQP2P_MSG_SET_EMAIL_INFO_REQ), 1u);
        uitest::ModalAutoCloser closer;
        // One success and one failure, so that the output of both outcomes is covered.
        DeliverResult(kDid, JQP2P_MSG_SET_FTP_INFO_RESP, 0);
        DeliverResult(kDid, JQP2P_MSG_SET_EMAIL_INFO_RESP, 1);
        EXPECT_TRUE(closer.waitForBoxes(2));
        // Sent directly, so the page handles it before the next line; this covers what it writes
        // when its texts are translated anew while the passwords are in the edits.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page.get(), &change);
        // Destroyed while the capture still runs, so output from the destructor is searched too.
        // From here on f points to nothing valid.
        page.reset();
    }
    const QByteArray out = capture.End();
    EXPECT_FALSE(out.contains(kMarker));
    EXPECT_TRUE(out.contains("excute succeed")) << "the capture saw the camera's own lines";
}
