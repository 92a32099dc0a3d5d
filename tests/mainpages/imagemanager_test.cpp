// Image page: shows the cloud photo table first, its buttons do nothing, texts follow the language.
#include "qformimagemanager.h"
#include "ui_qformimagemanager.h"

#include "uitest.h"

#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(ImagePage, ShowsCloudPhotosAndButtonsChangeNothing) {
    // No event loop runs here; the page is checked as its constructor and show() leave it.
    QFormImageManager page(nullptr);
    Ui::QFormImageManager* ui = page.form();
    page.show();
    EXPECT_EQ(ui->stackedWidget_left->currentWidget(), ui->page_cloudphoto);
    EXPECT_EQ(page.size(), QSize(800, 400));
    EXPECT_EQ(ui->stackedWidget_right->maximumWidth(), 171);
    for (QPushButton* b : {ui->pushButton_video, ui->pushButton_localphoto, ui->pushButton_cloudphoto}) {
        EXPECT_TRUE(b->isFlat());
        QTest::mouseClick(b, Qt::LeftButton);
        // Index 2 is the cloud photo page found current above, so even the buttons for videos and
        // local photos must not switch the stack.
        EXPECT_EQ(ui->stackedWidget_left->currentIndex(), 2);
    }
    // Without a model the table has no rows or columns to show.
    EXPECT_EQ(ui->tableView_cloudphotolist->model(), nullptr);
}

TEST(ImagePage, TextsFollowTheLanguage) {
    QFormImageManager page(nullptr);
    QTranslator german;
    ASSERT_TRUE(german.load(uitest::resTree()->language() + QStringLiteral("/language_german.qm")));
    QCoreApplication::installTranslator(&german);
    // Lets the language change event posted to the page arrive, after which its texts are set
    // anew.
    QCoreApplication::processEvents();
    EXPECT_EQ(page.form()->pushButton_video->text(), QStringLiteral("Meine Videos"));
    EXPECT_EQ(page.form()->pushButton_localphoto->text(), QStringLiteral("Lokale Fotos"));
    EXPECT_EQ(page.form()->pushButton_cloudphoto->text(), QStringLiteral("Cloud-Fotos"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Formular"));
    // The application keeps only a pointer to the translator, and removing it brings back the
    // English source texts.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.form()->pushButton_video->text(), QStringLiteral("My Video"));
}
