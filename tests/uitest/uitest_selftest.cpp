// The test base itself: boxes opened with exec() are closed with the named button and recorded;
// the resource tree exists and HOME points into it; the machine has fonts for every language; the
// teardown check counts the entries of the widgets that went and nothing else.
#include "teardownwatch.h"
#include "uitest.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGlyphRun>
#include <QMessageBox>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// A widget whose destructor cuts every connection of its own, destroyed too.
class CutsItsDestroyed : public QWidget {
public:
    ~CutsItsDestroyed() override { QObject::disconnect(this, nullptr, nullptr, nullptr); }
};

}  // namespace

TEST(UiTestBase, ClosesMessageBoxesWithTheNamedButton) {
    uitest::ModalAutoCloser closer(QStringLiteral("No"));
    const auto answer = QMessageBox::question(nullptr, QStringLiteral("Ask"), QStringLiteral("Sure?"),
                                              QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(answer, QMessageBox::No);
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen().at(0).title, QStringLiteral("Ask"));
    EXPECT_EQ(closer.seen().at(0).text, QStringLiteral("Sure?"));
    EXPECT_EQ(closer.seen().at(0).pressed, QStringLiteral("No"));

    closer.setButton(QString());
    QMessageBox::about(nullptr, QStringLiteral("Tips"), QStringLiteral("hello"));
    ASSERT_EQ(closer.seen().size(), 2);
    EXPECT_EQ(closer.seen().at(1).text, QStringLiteral("hello"));
}

TEST(UiTestBase, RejectsModalDialogsAndLeavesOthers) {
    uitest::ModalAutoCloser closer;
    QDialog modal;
    modal.setWindowTitle(QStringLiteral("modal"));
    EXPECT_EQ(modal.exec(), QDialog::Rejected);
    QDialog loose;
    loose.show();
    QTest::qWait(20);
    EXPECT_TRUE(loose.isVisible());
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen().at(0).title, QStringLiteral("modal"));
}

TEST(UiTestBase, ResourceTreeAndHome) {
    uitest::ResTree* tree = uitest::resTree();
    ASSERT_NE(tree, nullptr);
    for (const QString& sub : {QStringLiteral("Style"), QStringLiteral("Image"), QStringLiteral("Ini"),
                               QStringLiteral("Language"), QStringLiteral("Data/DB"), QStringLiteral("AppDeviceIcon")})
        EXPECT_TRUE(QDir(tree->res() + QLatin1Char('/') + sub).exists()) << sub.toStdString();
    EXPECT_EQ(QDir::homePath(), tree->home());
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
}

// The test machine draws every language of the program (scripts/install-deps.sh installs the
// fonts): a text without a font is drawn as empty boxes and measured wrongly by the page tests.
TEST(UiTestBase, EveryLanguageOfTheProgramHasGlyphs) {
    const char* const texts[] = {"中文 前门摄像机", "繁體中文 前門攝影機", "日本語 カメラ",
                                 "한국어 카메라",   "Русский Камера",      "Français Português Español Deutsch"};
    for (const char* text : texts) {
        QTextLayout layout(QString::fromUtf8(text), QApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 index : run.glyphIndexes()) {
                ++glyphs;
                EXPECT_NE(index, 0u) << text << ": a character without a glyph in "
                                     << run.rawFont().familyName().toStdString();
            }
        }
        EXPECT_GT(glyphs, 0) << text;
    }
}

// Qt hands its newest id, once freed, to the next interface it makes, so a watched widget's id
// could resolve again, to a widget made after it went; the watch holds the newest id while it
// watches. The check counts only the entries Qt keeps for the widgets that went: none for one
// that sent destroyed, its own for one that never did.
TEST(UiTestBase, TheTeardownCheckCountsOnlyTheEntriesOfTheWidgetsThatWent) {
    {
        auto* first = new QWidget;
        const QAccessible::Id freed = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(first));
        delete first;
        QWidget second;
        EXPECT_EQ(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&second)), freed)
            << "unwatched, Qt gives the freed id to the next interface";
    }
    const struct {
        const char* name;
        bool cuts;  // the widget's destructor cuts its destroyed
        const char* silent;
        int stillKnown;
    } cases[] = {
        {"a widget that sends destroyed", false, "", 0},
        {"a widget that cuts it", true, "QWidget cut", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* gone = c.cuts ? new CutsItsDestroyed : new QWidget;
        gone->setObjectName(QLatin1String(c.cuts ? "cut" : "kept"));
        uitest::TeardownWatch watch({gone});
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(gone);
        ASSERT_NE(before, nullptr);
        const QAccessible::Id id = QAccessible::uniqueId(before);
        delete gone;
        // Made after it went, before the check: would take the freed id, were it not held.
        QWidget next;
        QAccessibleInterface* nextFace = QAccessible::queryAccessibleInterface(&next);
        ASSERT_NE(nextFace, nullptr);
        EXPECT_NE(QAccessible::uniqueId(nextFace), id);
        const uitest::Teardown t = watch.WaitGone();
        EXPECT_TRUE(t.gone);
        EXPECT_EQ(t.watched, 1);
        EXPECT_EQ(t.silent.join(", ").toStdString(), c.silent);
        EXPECT_EQ(t.stillKnown, c.stillKnown);
        // The entry Qt kept for the widget that cut its destroyed goes, so no later widget made at
        // its address finds it.
        if (c.cuts) QAccessible::deleteAccessibleInterface(id);
    }
}
