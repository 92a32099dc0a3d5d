// The application settings page offscreen: the settings file written when it goes, scrolling to
// the sub-pages, the record length list, the language switch across the program's pages with the
// ten translations of every text, and the record folder change refused while a camera records.
#include "mainwidget.h"
#include "qbrqcamera.h"
#include "qformsystemset.h"
#include "qformsystemsetaboutsoft.h"
#include "qformsystemsetautorestart.h"
#include "qformsystemsetlocalpath.h"
#include "qformsystemsetrecordset.h"
#include "qkcameramanager.h"
#include "teardownwatch.h"
#include "ui_mainwidget.h"
#include "uitest.h"
#include "vantrelapp.h"

#include "brqcomtipdialog.h"
#include "fakelink.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace {

QKCameraManager* Registry() {
    return QKCameraManager::GetInstance();
}
QString IniFile() {
    return uitest::resTree()->ini() + QStringLiteral("/sysconfig.ini");
}

QVariant IniValue(const char* key) {
    return QSettings(IniFile(), QSettings::IniFormat).value(QLatin1String(key));
}

template <typename T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Every text a user can read on a page: labels, buttons and combo entries.
QStringList VisibleTexts(QWidget* page) {
    QStringList out;
    for (QLabel* l : page->findChildren<QLabel*>()) out << l->text();
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) out << b->text();
    for (QComboBox* c : page->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    out.removeAll(QString());
    return out;
}

// While it lives, every text reads as its source, whatever language is installed: what a page
// then shows are the keys the translation files hold.
class SourceTexts : public QTranslator {
public:
    SourceTexts() { QCoreApplication::installTranslator(this); }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        return QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

// Puts the language back to English whatever a test did.
struct EnglishAfter {
    ~EnglishAfter() {
        Registry()->SetTheAppLanguage(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

TEST(AppSettingsHost, WritesTheSettingsFileWhenItGoes) {
    const int before = Registry()->m_nRecordFileTimeLength;
    QFile::remove(IniFile());
    Registry()->m_nRecordFileTimeLength = 77;
    {
        QFormSystemSet host(nullptr);
        EXPECT_FALSE(QFile::exists(IniFile())) << "building the page writes nothing";
    }
    ASSERT_TRUE(QFile::exists(IniFile()));
    EXPECT_EQ(IniValue("RECORD_SETTING/EVERY_RECORD_FILE_TIME").toInt(), 77);
    Registry()->m_nRecordFileTimeLength = before;
}

// The host and each of its pages announce their destruction: Qt drops its entries for a widget
// (accessibility interfaces, the style sheet's rules) only then.
TEST(AppSettingsHost, AClosedHostLeavesNoEntryOfItsWidgetsInQtsTables) {
    const uitest::Teardown t = uitest::ShowAndDelete(new QFormSystemSet(nullptr));
    ASSERT_TRUE(t.gone);
    EXPECT_GT(t.watched, 50);  // the host and the widgets of its pages
    EXPECT_EQ(t.silent.join(", ").toStdString(), "");
    EXPECT_EQ(t.stillKnown, 0);
}

// What went wrong at start (a settings file kept aside, a missing record folder): one warning box
// each, over the window, in the program's language.
TEST(StartNotices, EachIsShownOnceOverTheWindow) {
    uitest::ModalAutoCloser closer;
    QWidget window;
    EnglishAfter english;
    Registry()->SetTheAppLanguage(7);
    vantrelapp::ShowStartNotices(&window, {"first <b>notice</b>", "second"});
    ASSERT_EQ(closer.seen().size(), 2);
    EXPECT_EQ(closer.seen().at(0).title, QString("Warnung"));
    EXPECT_EQ(closer.seen().at(0).text, QString("first <b>notice</b>"));
    EXPECT_EQ(closer.seen().at(1).text, QString("second"));
}

TEST(AppSettingsHost, ButtonsScrollToTheirSubPagesAndTheContentGrowsWithTheHost) {
    QFormSystemSet host(nullptr);
    host.resize(700, 400);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, jqtest::Scaled(5000)));
    QScrollBar* bar = Child<QScrollArea>(&host, "scrollArea_left")->verticalScrollBar();
    struct Case {
        const char* button;
        int position;
    } cases[] = {{"pushButton_RecordSet", 160},
                 {"pushButton_AutoRestart", 260},
                 {"pushButton_AboutSoft", 380},
                 {"pushButton_LocalPath", 0}};
    for (const Case& c : cases) {
        QTest::mouseClick(Child<QPushButton>(&host, c.button), Qt::LeftButton);
        EXPECT_EQ(bar->sliderPosition(), c.position) << c.button;
    }
    host.resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_GE(Child<QWidget>(&host, "scrollAreaWidgetContents")->minimumHeight(), 1500);
}

TEST(RecordSetPage, AStoredLengthOfNoItemShows10AndStaysInForce) {
    const int before = Registry()->m_nRecordFileTimeLength;
    Registry()->m_nRecordFileTimeLength = 45;
    {
        QFormSystemSetRecordSet page(nullptr);
        QComboBox* length = Child<QComboBox>(&page, "comboBox_RecordFileLength");
        EXPECT_EQ(length->currentText(), QStringLiteral("10"));
        EXPECT_EQ(Registry()->m_nRecordFileTimeLength, 45) << "building the page stores nothing";
        QStringList items;
        for (int i = 0; i < length->count(); ++i) items << length->itemText(i);
        EXPECT_EQ(items.join(QLatin1Char(',')), QStringLiteral("10,20,30,40,50,60,70,80,90,100,110,120,150"));
        EXPECT_FALSE(Child<QWidget>(&page, "widget_RecoverRBg")->isVisibleTo(&page));

        length->setCurrentText(QStringLiteral("10"));
        EXPECT_EQ(Registry()->m_nRecordFileTimeLength, 45) << "the item already selected stores nothing";
        length->setCurrentText(QStringLiteral("150"));
        EXPECT_EQ(Registry()->m_nRecordFileTimeLength, 150);
        length->setCurrentText(QStringLiteral("10"));
        EXPECT_EQ(Registry()->m_nRecordFileTimeLength, 10);
    }
    Registry()->m_nRecordFileTimeLength = 60;
    {
        QFormSystemSetRecordSet page(nullptr);
        EXPECT_EQ(Child<QComboBox>(&page, "comboBox_RecordFileLength")->currentText(), QStringLiteral("60"));
    }
    Registry()->m_nRecordFileTimeLength = before;
}

TEST(AutoRestartPage, ShowsTheStoredLanguageAndHidesTheStartUpBoxes) {
    EnglishAfter restore;
    struct Case {
        int stored;
        int index;
    } cases[] = {{0, 0}, {1, 1}, {5, 1}};
    for (const Case& c : cases) {
        Registry()->m_nAppLanguageType = c.stored;
        QFormSystemSetAutoRestart page(nullptr);
        page.show();
        EXPECT_EQ(Child<QComboBox>(&page, "comboBox_language")->currentIndex(), c.index) << c.stored;
        EXPECT_EQ(Registry()->m_nAppLanguageType, c.stored) << "building the page calls no setter";
        for (const char* box : {"checkBox_autoRestart", "checkBox_minAfterStart", "checkBox_runInBackground",
                                "checkBox_connectAllAfterStart"})
            EXPECT_FALSE(Child<QCheckBox>(&page, box)->isVisible()) << box;
    }
}

// Every text of the four sub-pages and the host has its translation in each of the ten languages.
// The language list keeps the form's 120 pixels and grows when an entry needs more (Russian's
// "Английский"), so every entry shows whole on the box's face.
TEST(AutoRestartPage, TheLanguageListHoldsItsWidestEntry) {
    EnglishAfter restore;
    QFormSystemSetAutoRestart page(nullptr);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, jqtest::Scaled(5000)));
    auto* language = Child<QComboBox>(&page, "comboBox_language");
    for (int type : {1, 8, 7, 3}) {
        Registry()->SetTheAppLanguage(type);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        EXPECT_GE(language->width(), 120) << type;
        QStyleOptionComboBox opt;
        opt.initFrom(language);
        opt.subControls = QStyle::SC_All;
        const QRect face =
            language->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, language);
        for (int i = 0; i < language->count(); ++i)
            EXPECT_LE(language->fontMetrics().horizontalAdvance(language->itemText(i)), face.width() - 2)
                << type << " \"" << language->itemText(i).toStdString() << "\"";
    }
    Registry()->SetTheAppLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    EXPECT_EQ(language->width(), 120) << "English fits the form's width";
}

TEST(AppSettingsTranslations, EveryTextOfThePagesIsTranslatedInTenLanguages) {
    // The English file corrects the sources' wording; the pages are read in their sources.
    SourceTexts sources;
    QFormSystemSet host(nullptr);
    std::vector<std::pair<const char*, QWidget*>> pages = {{"QFormSystemSet", &host}};
    for (const char* cls : {"QFormSystemSetLocalPath", "QFormSystemSetRecordSet", "QFormSystemSetAutoRestart",
                            "QFormSystemSetAboutSoft"}) {
        QWidget* page = host.findChild<QWidget*>(QLatin1String(cls));
        ASSERT_NE(page, nullptr) << cls;
        pages.emplace_back(cls, page);
    }
    const char* languages[] = {"language_cn",      "language_english",   "language_tradtionChinese", "language_french",
                               "language_korean",  "language_janpanese", "language_portuguese",      "language_german",
                               "language_russian", "language_spanish"};
    for (const char* language : languages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QLatin1String(language), uitest::resTree()->language())) << language;
        for (auto& [cls, page] : pages) {
            QStringList texts = VisibleTexts(page);
            // Texts that are not translated: the versions and the folder of the pages' values.
            texts.removeAll(QStringLiteral("1.0.0"));
            texts.removeAll(QBRQCamera::GetSDKVersion());
            if (page == &host)  // the sub-pages' texts belong to their own classes
                texts = QStringList{QStringLiteral("Local Path"), QStringLiteral("Record Set"),
                                    QStringLiteral("System Configure"), QStringLiteral("About Soft")};
            if (std::strcmp(cls, "QFormSystemSetLocalPath") == 0)
                texts << QStringLiteral(
                             "Some camera is recording,please turn off the recording before you change the path!")
                      << QStringLiteral("Open Directory");
            for (const QString& t : texts)
                EXPECT_FALSE(translator.translate(cls, t.toUtf8().constData()).isEmpty())
                    << language << " " << cls << " \"" << t.toStdString() << "\"";
        }
    }
}

// Chinese through the page's own list, inside the main window: every page of the window's stack
// takes the Chinese text of each of its texts that has one; English again puts them back.
TEST(AppSettingsLanguage, SwitchingRetranslatesEveryPageOfTheProgram) {
    EnglishAfter restore;
    Registry()->SetTheAppLanguage(1);
    auto window = std::make_unique<MainWidget>(nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), jqtest::Scaled(5000)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStackedWidget* stack = window->form()->stackedWidget;
    QFormSystemSet* host = stack->findChild<QFormSystemSet*>();
    ASSERT_NE(host, nullptr) << "the settings page sits in the window's stack";

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("language_cn"), uitest::resTree()->language()));
    // What each label and button of every stacked page must read in Chinese: the translation of
    // its source text in the context of the nearest page class that has one.
    std::map<QWidget*, std::pair<QString, QString>> expected;  // widget -> (English, Chinese)
    auto textOf = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return static_cast<QAbstractButton*>(w)->text();
    };
    QList<QWidget*> widgets;
    for (int i = 0; i < stack->count(); ++i) {
        for (QLabel* l : stack->widget(i)->findChildren<QLabel*>()) widgets << l;
        for (QAbstractButton* b : stack->widget(i)->findChildren<QAbstractButton*>()) widgets << b;
    }
    std::map<QWidget*, QString> source;
    {
        SourceTexts sources;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (QWidget* w : widgets) source[w] = textOf(w);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (int i = 0; i < stack->count(); ++i) {
        for (QWidget* w : widgets) {
            if (!stack->widget(i)->isAncestorOf(w)) continue;
            const QString english = textOf(w);
            if (english.isEmpty()) continue;
            // The page's own texts and those of the settings page's parts; widgets inside a
            // page that fill their texts themselves (panes, rows) are their own classes' tests.
            QWidget* owner = w->parentWidget();
            while (owner && owner != stack->widget(i) &&
                   !QByteArray(owner->metaObject()->className()).startsWith("QFormSystemSet"))
                owner = owner->parentWidget();
            if (!owner) continue;
            const QString zh = chinese.translate(owner->metaObject()->className(), source[w].toUtf8().constData());
            if (!zh.isEmpty() && zh != english) expected[w] = {english, zh};
        }
    }
    ASSERT_GE(expected.size(), 15u);
    const size_t ours = size_t(
        std::count_if(expected.begin(), expected.end(), [host](const auto& e) { return host->isAncestorOf(e.first); }));
    EXPECT_GE(ours, 15u);

    auto* language = Child<QComboBox>(host, "comboBox_language");
    language->setCurrentIndex(0);
    EXPECT_EQ(Registry()->m_nAppLanguageType, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (auto& [w, texts] : expected)
        EXPECT_EQ(textOf(w), texts.second)
            << w->objectName().toStdString() << " \"" << texts.first.toStdString() << "\"";
    EXPECT_EQ(language->itemText(1), QStringLiteral("英文"));
    EXPECT_EQ(Child<QLabel>(host, "label_AppVerion_value")->text(), QStringLiteral("1.0.0"));
    EXPECT_EQ(Child<QLabel>(host, "label_SDKVersion_value")->text(), QBRQCamera::GetSDKVersion());
    EXPECT_FALSE(Child<QCheckBox>(host, "checkBox_autoRestart")->isVisibleTo(host));

    language->setCurrentIndex(1);
    EXPECT_EQ(Registry()->m_nAppLanguageType, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (auto& [w, texts] : expected) EXPECT_EQ(textOf(w), texts.first) << w->objectName().toStdString();
    window.reset();
}

// Calendars and date fields of the window's pages, made before the change, show the months and
// the date format of the chosen language; a widget that has its own locale keeps it.
TEST(AppSettingsLanguage, DatesFollowTheLanguageInPagesMadeBefore) {
    EnglishAfter restore;
    Registry()->SetTheAppLanguage(1);
    auto window = std::make_unique<MainWidget>(nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), jqtest::Scaled(5000)));
    auto* calendar = window->findChild<QCalendarWidget*>(QStringLiteral("calendarWidget_right"));
    ASSERT_NE(calendar, nullptr);
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    const QList<QDateEdit*> dates = window->findChildren<QDateEdit*>();
    ASSERT_EQ(dates.size(), 2) << "the local and the SD-card record bars";
    QWidget own;
    own.setLocale(QLocale(QLocale::French, QLocale::France));
    QDateEdit ownDate(QDate(2026, 12, 14), &own);

    auto* language = Child<QComboBox>(window.get(), "comboBox_language");
    const struct {
        int type;
        const char* locale;
    } cases[] = {{0, "zh_CN"}, {8, "ru_RU"}, {7, "de_DE"}, {1, "en_US"}};
    for (const auto& c : cases) {
        // The page's list offers Chinese and English; the other languages come through the registry.
        if (c.type <= 1)
            language->setCurrentIndex(c.type);
        else
            Registry()->SetTheAppLanguage(c.type);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QLocale expected(QLatin1String(c.locale));
        EXPECT_EQ(QLocale().name(), expected.name()) << c.type;
        EXPECT_EQ(calendar->locale().name(), expected.name()) << c.type;
        EXPECT_EQ(month->text(), expected.standaloneMonthName(calendar->monthShown())) << c.type;
        for (QDateEdit* edit : dates) {
            EXPECT_EQ(edit->text(), expected.toString(edit->date(), QLocale::ShortFormat))
                << c.type << " " << edit->objectName().toStdString();
        }
        EXPECT_EQ(ownDate.locale().name(), QStringLiteral("fr_FR")) << c.type;
    }
    window.reset();
}

class LocalPathPage : public ::testing::Test {
protected:
    void SetUp() override {
        QFormSystemSetLocalPath::SetFolderChooser([this](QWidget*, const QString& title, const QString& start) {
            ++asked;
            EXPECT_EQ(title, QStringLiteral("Open Directory"));
            starts << start;
            return answer;
        });
        before = Registry()->m_strRecordAndImageDirPath;
        ASSERT_TRUE(chosen.isValid());
    }
    void TearDown() override {
        QFormSystemSetLocalPath::SetFolderChooser(nullptr);
        Registry()->SetRecordAndImageDirPath(before);
        if (!did.isEmpty()) Registry()->DeleteCameraInfoByDID(did);
    }
    QBRQCamera* AddRecordingCamera() {
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
        did = QStringLiteral("SETPATH0001");
        CKCameraInfoObj info;
        info.m_strDID = did;
        info.m_strDeviceName = QStringLiteral("Cam");
        info.m_strUserName = QStringLiteral("admin");
        info.m_strPassword = QStringLiteral("secret");
        EXPECT_TRUE(Registry()->InsertOneCameraInfo(info));
        QBRQCamera* camera = Registry()->GetCameraControllerObjByID(did);
        EXPECT_NE(camera, nullptr);
        if (!camera) return nullptr;
        QDir().mkpath(before);
        EXPECT_GE(camera->StartRecord(before, 60000), 0);
        EXPECT_EQ(camera->GetVideoRecordStatus(), 2);
        return camera;
    }
    void Change(QWidget* page) { QTest::mouseClick(Child<QPushButton>(page, "pushButton_change"), Qt::LeftButton); }

    int asked = 0;
    QStringList starts;
    QString answer;
    QString before;
    QString did;
    QTemporaryDir chosen;
};

TEST_F(LocalPathPage, ARecordingCameraRefusesTheChangeWithTheNotice) {
    QBRQCamera* camera = AddRecordingCamera();
    ASSERT_NE(camera, nullptr);
    QFormSystemSet host(nullptr);
    host.resize(700, 400);
    host.show();
    auto* page = host.findChild<QFormSystemSetLocalPath*>();
    ASSERT_NE(page, nullptr);
    auto* path = Child<QLineEdit>(page, "lineEdit_path");
    const QString shown = path->text();
    answer = chosen.path();
    QFile::remove(IniFile());

    Change(page);
    EXPECT_EQ(asked, 0) << "no chooser while a camera records";
    auto* notice = page->findChild<BRQComTipDialog*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->parentWidget(), page);
    EXPECT_EQ(notice->size(), QSize(200, 100));
    bool said = false;
    const QString text = QCoreApplication::translate(
        "QFormSystemSetLocalPath",
        "Some camera is recording,please turn off the recording before you change the path!");
    for (QLabel* l : notice->findChildren<QLabel*>()) said = said || l->text() == text;
    EXPECT_TRUE(said);
    EXPECT_EQ(Registry()->m_strRecordAndImageDirPath, before);
    EXPECT_EQ(path->text(), shown);
    EXPECT_FALSE(QFile::exists(IniFile()));
    Change(page);
    EXPECT_EQ(page->findChildren<BRQComTipDialog*>().size(), 1) << "a second refusal reuses the notice";
    EXPECT_TRUE(jqtest::WaitFor([&] { return !notice->isVisible(); }, 30000)) << "the notice closes itself";

    EXPECT_EQ(camera->StopRecord(), 1);
    Change(page);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Registry()->m_strRecordAndImageDirPath, chosen.path());
}

TEST_F(LocalPathPage, AChosenFolderIsStoredAndSavedAndACancelStoresNothing) {
    const QString first = Registry()->GetRecordDirPath();
    QDir().mkpath(first);
    QFormSystemSetLocalPath page(nullptr);
    auto* path = Child<QLineEdit>(&page, "lineEdit_path");
    EXPECT_EQ(path->text(), Registry()->GetRecordDirPath());

    answer = chosen.path();
    QFile::remove(IniFile());
    Change(&page);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Registry()->m_strRecordAndImageDirPath, chosen.path());
    EXPECT_EQ(path->text(), chosen.path());
    EXPECT_EQ(IniValue("PATH_SETTING/RECORD_PATH").toString(), chosen.path()) << "saved at once";

    // Cancelled: the stored folder comes back over whatever was typed.
    answer.clear();
    QFile::remove(IniFile());
    path->setText(QStringLiteral("/typed/by/hand"));
    Change(&page);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(path->text(), chosen.path());
    EXPECT_EQ(Registry()->m_strRecordAndImageDirPath, chosen.path());
    EXPECT_FALSE(QFile::exists(IniFile()));
    // The chooser opened at the folder in use each time, not at a fixed one.
    EXPECT_EQ(starts, (QStringList{first, chosen.path()}));
}

}  // namespace
