// The test base itself: boxes opened with exec() are closed with the named button and recorded;
// the resource tree exists and HOME points into it; the machine has fonts for every language.
#include "uitest.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGlyphRun>
#include <QMessageBox>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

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
