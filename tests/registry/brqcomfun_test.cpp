// Resource folders, style sheets, the clock, the DID path helper and the refresh event.

#include "brqcomfun.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// ASSERT_TRUE returns from this helper only, so a failed open marks the test as failed while its
// caller runs on. The file closes as the helper returns, so the bytes are written out before the
// code under test reads them.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The folders are made from the least preferred to the most, so each step shows the new one
// winning over the earlier answer. The result is joined text, not a cleaned path: the parent's
// folder comes back as "<app>/../Res".
TEST(ResRoot, ResInsideTheAppFolderThenParentThenSlashRes) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString app = tmp.path() + "/inst/bin";
    ASSERT_TRUE(QDir().mkpath(app));
    EXPECT_EQ(BRQComFun::FindResRootForAppDir(app), QString("/Res"));

    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/inst/Res"));
    EXPECT_EQ(BRQComFun::FindResRootForAppDir(app), app + "/../Res");

    ASSERT_TRUE(QDir().mkpath(app + "/Res"));
    EXPECT_EQ(BRQComFun::FindResRootForAppDir(app), app + "/Res");
}

TEST(ResRoot, GettersAppendTheirFoldersAndKeepThem) {
    QTemporaryDir tmp;
    BRQComFun::SetMyAppResPathOverride(tmp.path());
    EXPECT_EQ(BRQComFun::GetMyAppResPath(false), tmp.path());
    EXPECT_EQ(BRQComFun::GetMyAppDataPath(false), tmp.path() + "/Data");
    EXPECT_EQ(BRQComFun::GetMyAppDBFilePath(false), tmp.path() + "/Data/DB");
    EXPECT_EQ(BRQComFun::GetMyAppDeviceImageFilePath(false), tmp.path() + "/Data/AppIcon");
    EXPECT_EQ(BRQComFun::GetMyAppImagePath(false), tmp.path() + "/Image");
    EXPECT_EQ(BRQComFun::GetMyAppDeviceIconPath(false), tmp.path() + "/AppDeviceIcon");
    EXPECT_EQ(BRQComFun::GetMyAppIniFilePath(false), tmp.path() + "/Ini");
    EXPECT_EQ(BRQComFun::GetMyAppStyleCssFileDirPath(false), tmp.path() + "/Style");
    EXPECT_EQ(BRQComFun::GetMyAppLanguageFileDirPath(false), tmp.path() + "/Language");
    EXPECT_FALSE(QDir(tmp.path() + "/Image").exists()) << "no getter creates a folder";
    EXPECT_EQ(BRQComFun::GetMyAppPath(false), QCoreApplication::applicationDirPath());
    // The override is static, so left in place it would point later tests at a folder that tmp
    // deletes on leaving this one.
    BRQComFun::SetMyAppResPathOverride(QString());
}

TEST(ResRoot, FirstComputationFromManyThreadsGivesOneText) {
    QTemporaryDir tmp;
    BRQComFun::SetMyAppResPathOverride(tmp.path());
    std::atomic<bool> go{false};
    // Sized beforehand, so each thread writes its own element with no reallocation and needs no
    // lock.
    std::vector<QString> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // i is copied because the loop goes on changing it. The threads spin until go is set,
        // which makes their calls overlap as far as possible.
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            seen[i] = BRQComFun::GetMyAppDeviceIconPath(false);
        });
    }
    go = true;
    // Joining makes the threads' writes visible to the reads below and keeps them from running on
    // past the reset of the override.
    for (auto& t : threads) t.join();
    for (const QString& s : seen) EXPECT_EQ(s, tmp.path() + "/AppDeviceIcon");
    BRQComFun::SetMyAppResPathOverride(QString());
}

TEST(ResRoot, TestProgramsFindTheStagedResThroughTheirParentFolder) {
    const QString app = QCoreApplication::applicationDirPath();
    EXPECT_EQ(BRQComFun::FindResRootForAppDir(app), app + "/../Res");
    const QString staged = QStringLiteral(JQ_STAGED_RES_DIR);
    // canonicalFilePath resolves the ".." and symbolic links, so two spellings of one folder
    // compare equal. It is empty for a missing folder, so the checks around this line are what
    // show that the match is a real folder.
    EXPECT_EQ(QFileInfo(app + "/../Res").canonicalFilePath(), QFileInfo(staged).canonicalFilePath());
    for (const char* sub : {"Image", "AppDeviceIcon", "Ini", "Style", "Language", "Data/DB", "Data/AppIcon"})
        EXPECT_TRUE(QDir(staged + "/" + sub).exists()) << sub;
    for (const char* css : {"mainwidget", "device_manager", "video_manager", "message_manager", "device_setting",
                            "system_setting", "mainwindow", "video_player", "local_video_player", "remote_video_player",
                            "local_video_library_cell", "common_tip_dialog", "local_video_library_tree_item"})
        EXPECT_TRUE(QFile::exists(staged + "/Style/" + css + ".css")) << css;
    for (const char* qm :
         {"language_cn", "language_english", "language_tradtionChinese", "language_french", "language_korean",
          "language_janpanese", "language_portuguese", "language_german", "language_russian", "language_spanish"}) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(staged + "/Language/" + qm + ".qm")) << qm;
    }
}

// A run counts as one wherever it stands, at the start too: "//x/" becomes a backslash, x and a
// backslash.
TEST(WindowPath, RunsOfSlashesBecomeOneBackslash) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""}, {"abc", "abc"}, {"/", "\\"}, {"a/b", "a\\b"}, {"a//b///c", "a\\b\\c"}, {"//x/", "\\x\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(BRQComFun::GetWindowAbsolutePath(c.in), QString(c.out)) << c.in;
}

// GoogleTest builds a new fixture for each test, so each gets its own folder. TearDown runs before
// m_tmp is destroyed, so the override does not outlive the folder it names.
class StyleSheet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_tmp.isValid());
        ASSERT_TRUE(QDir().mkpath(m_tmp.path() + "/Image"));
        BRQComFun::SetMyAppResPathOverride(m_tmp.path());
    }
    void TearDown() override { BRQComFun::SetMyAppResPathOverride(QString()); }
    QString Image() const { return m_tmp.path() + "/Image/"; }
    QTemporaryDir m_tmp;
};

// With true the file's text goes after the widget's present sheet, with false it takes that
// sheet's place. The placeholder stands for the folder and its closing slash:
// APP_EXCUTE_DIR___bg.png becomes the Image folder, "/" and bg.png.
TEST_F(StyleSheet, PlaceholderBecomesTheImageFolderInAppendedAndEarlierText) {
    const QString qss = m_tmp.path() + "/page.css";
    WriteFile(qss, "QPushButton{border-image: url(APP_EXCUTE_DIR___play.png);}");
    QWidget widget;
    widget.setStyleSheet("QLabel{border-image: url(APP_EXCUTE_DIR___bg.png);}");
    BRQComFun::SetWidgetCSSStyle(&widget, qss, true);
    EXPECT_EQ(widget.styleSheet(), "QLabel{border-image: url(" + Image() + "bg.png);}" +
                                       "QPushButton{border-image: url(" + Image() + "play.png);}");

    BRQComFun::SetWidgetCSSStyle(&widget, qss, false);
    EXPECT_EQ(widget.styleSheet(), "QPushButton{border-image: url(" + Image() + "play.png);}");
}

// Appending nothing still replaces the placeholder in the sheet already set. A file that cannot be
// found leaves the old sheet alone even with false, instead of clearing it.
TEST_F(StyleSheet, EmptyFileKeepsTheSheetAndMissingFileChangesNothing) {
    const QString empty = m_tmp.path() + "/empty.css";
    WriteFile(empty, "");
    QWidget widget;
    widget.setStyleSheet("QWidget{background: url(APP_EXCUTE_DIR___x.png);}");
    BRQComFun::SetWidgetCSSStyle(&widget, empty, true);
    EXPECT_EQ(widget.styleSheet(), "QWidget{background: url(" + Image() + "x.png);}");

    widget.setStyleSheet("QWidget{color: red;}");
    BRQComFun::SetWidgetCSSStyle(&widget, m_tmp.path() + "/missing.css", false);
    EXPECT_EQ(widget.styleSheet(), QString("QWidget{color: red;}"));
}

TEST_F(StyleSheet, AbsolutePathVariantStopsAtZeroAndKeepsThePlaceholder) {
    const QString qss = m_tmp.path() + "/abs.css";
    static const char bytes[] = "QWidget{color: blue;} /* APP_EXCUTE_DIR___ */\0QWidget{color: red;}";
    // The explicit length keeps the zero in the middle, where QByteArray would otherwise stop, and
    // leaves out only the literal's closing zero. The red rule behind it must therefore be in the
    // file but not in the sheet.
    WriteFile(qss, QByteArray(bytes, sizeof(bytes) - 1));
    QWidget widget;
    BRQComFun::SetWidgetCSSStyleForImgAbsolutePath(&widget, qss, false);
    EXPECT_EQ(widget.styleSheet(), QString("QWidget{color: blue;} /* APP_EXCUTE_DIR___ */"));
}

TEST(Layout, AllSpacingAndMarginsZero) {
    QWidget widget;
    auto* layout = new QHBoxLayout(&widget);
    // Starts from values other than zero, so the zeros below are the helper's work and not a
    // style's defaults.
    layout->setSpacing(7);
    layout->setContentsMargins(3, 4, 5, 6);
    BRQComFun::SetLayoutAllNull(layout);
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
}

TEST(Clock, MillisecondsIn64Bits) {
    // Microseconds are cut, not rounded: 1700000000 * 1000 + 999999 / 1000 gives 1700000000999.
    // The next case has more seconds than a signed 32-bit number holds.
    EXPECT_EQ(BRQComFun::TimevalToMilliseconds(1700000000, 999999), INT64_C(1700000000999));
    EXPECT_EQ(BRQComFun::TimevalToMilliseconds(4102444800, 0), INT64_C(4102444800000));
    const int64_t now = BRQComFun::GetSystemCurrentTime();
    EXPECT_GT(now, INT64_C(1700000000000));
    EXPECT_EQ(BRQComFun::GetSystemDiskFreeSpaceGB("/"), 0);
    EXPECT_EQ(BRQComFun::GetSystemDiskTotalSpaceGB("/"), 0);
    EXPECT_EQ(BRQComFun::GetSystemFreeSpacePercent("/"), 0.0);
}

// A DID must stay a single component below the given folder: "../x" would turn "/rec" into
// "/rec/../x", outside it. Separators of both kinds, control characters (0x7F and 0x85 too), "."
// and ".." are refused, while "...", a blank and accented letters pass. A refused DID gives an
// empty path, which callers have to check for before using it.
TEST(DIDPath, OnlyPlainNamesBecomePathComponents) {
    const struct {
        QString did;
        bool usable;
    } cases[] = {
        {"VSTC123456ABCDE", true},
        {"a.b", true},
        {"...", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {QString("a") + QChar(0) + "b", false},
        {"/", false},
        {"ab\ncd", false},
        {"\t", false},
        {"x\x1b[2J", false},
        {"del\x7f", false},
        {QString("c1") + QChar(0x85), false},
        {QString::fromUtf8("Caméra-1"), true},
        {" ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BRQComFun::IsDIDUsableInPath(c.did), c.usable) << c.did.toStdString();
        const QString path = BRQComFun::GetDIDSubPath("/rec", c.did);
        EXPECT_EQ(path, c.usable ? "/rec/" + c.did : QString()) << c.did.toStdString();
    }
}

class RefreshReceiver : public QObject {
public:
    int code = -1;

protected:
    void customEvent(QEvent* event) override {
        // The cast relies on the type number alone, so this number must belong to
        // QKCustomRefreshUIEvent and no other event class.
        if (event->type() == EventType_RefreshUI) code = static_cast<QKCustomRefreshUIEvent*>(event)->m_nRefreshCode;
        QObject::customEvent(event);
    }
};

TEST(RefreshEvent, OneRegisteredTypeDeliveredThroughThePostedQueue) {
    EXPECT_EQ(EventType_RefreshUI, QKCustomRefreshUIEvent::RefreshUIEventType());
    EXPECT_GE(EventType_RefreshUI, static_cast<int>(QEvent::User));
    QKCustomRefreshUIEvent stackEvent(5);
    EXPECT_EQ(static_cast<int>(stackEvent.type()), EventType_RefreshUI);

    RefreshReceiver receiver;
    // A posted event has to come from new, as Qt's queue owns it and deletes it after delivery;
    // stackEvent is never posted. Posting only queues, so code stays -1 until sendPostedEvents
    // hands over 1100.
    QCoreApplication::postEvent(&receiver, new QKCustomRefreshUIEvent(1100));
    EXPECT_EQ(receiver.code, -1);
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.code, 1100);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is built, so this must come first; it lets the
    // widget tests run without a display. The application object must also exist before the tests
    // call applicationDirPath or make widgets.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
