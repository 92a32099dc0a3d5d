// The test base itself: boxes opened with exec() are closed with the named button and recorded;
// the resource tree exists and HOME points into it.
#include "uitest.h"

#include <QDialog>
#include <QDir>
#include <QMessageBox>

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
