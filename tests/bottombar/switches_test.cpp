// Layout switch, play-all button and page-type switch: which index a click reports, which
// picture each button wears, where the pictures come from, tooltips and language changes.
#include "bottombartest.h"

#include "brqcomfun.h"
#include "qkvideocontrolselectallwidget.h"
#include "qkvideotypecontrolwidget.h"
#include "qkvideowndswitchwidget.h"
#include "tooltipshot.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using bottombar::pictureName;
using bottombar::pictureOf;

namespace {

// Clicks and restyles the three sets of buttons, then reads the worn pictures back by file name or
// by path. Two tables pair each index with its button, picture base name and tooltip, and a helper
// for each compares the whole set, so a click is also checked for clearing the other buttons.
// Clicks report an index through a signal, while selecting by method call changes only the looks.
// One test moves files in the image folder and puts them back, and the other tests rely on that
// folder being whole.
struct Layout {
    int index;
    const char* button;
    const char* base;
    const char* tooltip;
};
// Index 3 is left out on purpose: it belongs to the sixteen-pane button, which is hidden and has a
// test of its own. Full screen therefore reports 4.
const Layout kLayouts[] = {
    {0, "pushButton_one_video", "btn_one_video", "One Window"},
    {1, "pushButton_four_video", "btn_four_video", "Four Window"},
    {2, "pushButton_nine_video", "btn_nine_video", "Nine Window"},
    {4, "pushButton_full_screen", "btn_full_screen", "Full Screen"},
};

QPushButton* button(QWidget* w, const char* name) {
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

// Every visible layout button shows its plain picture, but `selected` its checked one.
void expectLayoutLooks(QKVideoWndSwitchWidget* w, int selected) {
    for (const Layout& l : kLayouts) {
        // For selected 1 the four-pane button must wear btn_four_video_checked.png and the others
        // their plain picture. Passing -1 matches no index, so it expects no button to be checked.
        const QString want = QString::fromLatin1(l.base) + (l.index == selected ? "_checked.png" : ".png");
        EXPECT_EQ(pictureName(button(w, l.button)), want) << "button " << l.index;
    }
}

}  // namespace

TEST(LayoutSwitch, EachClickSetsTheLooksThenReportsItsIndex) {
    for (const Layout& clicked : kLayouts) {
        // A new widget for each layout, so no click profits from looks left by the one before.
        QKVideoWndSwitchWidget w(nullptr);
        QSignalSpy spy(&w, &QKVideoWndSwitchWidget::signal_buttonClicked);
        // The looks are in place when the signal arrives.
        QString lookAtSignal;
        // The lambda runs inside the emission and catches the picture at that moment; a check
        // after the click could not tell which of the two came first.
        QObject::connect(&w, &QKVideoWndSwitchWidget::signal_buttonClicked, &w,
                         [&] { lookAtSignal = pictureName(button(&w, clicked.button)); });

        QTest::mouseClick(button(&w, clicked.button), Qt::LeftButton);

        ASSERT_EQ(spy.count(), 1) << clicked.button;
        EXPECT_EQ(spy.at(0).at(0).toInt(), clicked.index);
        EXPECT_EQ(lookAtSignal, QString::fromLatin1(clicked.base) + "_checked.png");
        expectLayoutLooks(&w, clicked.index);
    }
}

TEST(LayoutSwitch, SelectingFromOutsideEmitsNothing) {
    QKVideoWndSwitchWidget w(nullptr);
    QSignalSpy spy(&w, &QKVideoWndSwitchWidget::signal_buttonClicked);
    w.SetTheButtonSelected(1, true);
    // Selecting 4 must also clear 1; the caller never deselects the old button itself.
    w.SetTheButtonSelected(4, true);
    expectLayoutLooks(&w, 4);
    // Passing false clears every button, not just the one named: index 2 was not selected, yet 4
    // loses its checked picture.
    w.SetTheButtonSelected(2, false);
    expectLayoutLooks(&w, -1);
    EXPECT_EQ(spy.count(), 0);
}

TEST(LayoutSwitch, SixteenPanesIsHiddenAndHasNoLook) {
    QKVideoWndSwitchWidget w(nullptr);
    // The window has to be shown, otherwise isVisible would be false for any button and prove
    // nothing.
    w.show();
    QPushButton* sixteen = button(&w, "pushButton_sixteen_video");
    EXPECT_FALSE(sixteen->isVisible());
    w.SetTheButtonSelected(0, true);
    // Indices 3, 7 and -1 have no picture; the calls must neither style the sixteen-pane button
    // nor disturb the selected button 0.
    w.SetTheButtonStyle(3, true);
    w.SetTheButtonStyle(7, true);
    w.SetTheButtonStyle(-1, false);
    EXPECT_TRUE(sixteen->styleSheet().isEmpty());
    expectLayoutLooks(&w, 0);

    QSignalSpy spy(&w, &QKVideoWndSwitchWidget::signal_buttonClicked);
    // Calls the slot directly because the hidden button cannot be clicked. It still reports its
    // index 3, but the checked picture stays on button 0.
    w.OnClickedSixteenVideo();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    expectLayoutLooks(&w, 0);
}

TEST(LayoutSwitch, TooltipsKeepTheirLanguageWhileTheTitleFollows) {
    QKVideoWndSwitchWidget w(nullptr);
    for (const Layout& l : kLayouts) EXPECT_EQ(button(&w, l.button)->toolTip(), QString::fromLatin1(l.tooltip));
    EXPECT_TRUE(button(&w, "pushButton_sixteen_video")->toolTip().isEmpty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Form"));

    bottombar::French french;
    ASSERT_TRUE(french.loaded());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Formulaire"));
    // Tooltips are set when the widget is built and are not renewed on a language change, unlike
    // the window title.
    for (const Layout& l : kLayouts) EXPECT_EQ(button(&w, l.button)->toolTip(), QString::fromLatin1(l.tooltip));

    // Built under the new language, the tooltips are French.
    QKVideoWndSwitchWidget later(nullptr);
    EXPECT_EQ(button(&later, "pushButton_full_screen")->toolTip(), QStringLiteral("Plein écran"));
}

TEST(ButtonPictures, TheImageFolderFirstThenTheResources) {
    const QString folderCopy = BRQComFun::GetMyAppImagePath() + "/btn_four_video_checked.png";
    ASSERT_TRUE(QFile::exists(folderCopy));

    QKVideoWndSwitchWidget w(nullptr);
    w.SetTheButtonSelected(1, true);
    // pictureOf gives the full path, which tells the folder copy from the resource; pictureName
    // gives only the file name and could not.
    EXPECT_EQ(pictureOf(button(&w, "pushButton_four_video")), folderCopy);

    // Without the folder's copy the resource path is used.
    const QString saved = folderCopy + ".saved";
    // Between this rename and the one that undoes it nothing may end the test, or the folder would
    // stay without the picture. The look is therefore stored first and compared after the file is
    // back.
    ASSERT_TRUE(QFile::rename(folderCopy, saved));
    // The same selection again is enough to switch the source: the choice between folder and
    // resource is made on each call, not once per widget.
    w.SetTheButtonSelected(1, true);
    const QString fromResources = pictureOf(button(&w, "pushButton_four_video"));
    ASSERT_TRUE(QFile::rename(saved, folderCopy));
    EXPECT_EQ(fromResources, QStringLiteral(":/html/images/btn_four_video_checked.png"));
    EXPECT_FALSE(QImage(fromResources, "PNG").isNull());

    // A file that is there but is no PNG counts as missing.
    const QString liveCopy = BRQComFun::GetMyAppImagePath() + "/btn_live_video.png";
    ASSERT_TRUE(QFile::rename(liveCopy, liveCopy + ".saved"));
    {
        // The block closes the file, so its bytes are on disk before the widget looks at them.
        QFile broken(liveCopy);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }
    QKVideoTypeControlWidget type(nullptr);
    // Selecting index 1 gives the live button, index 0, its plain picture, which is the file just
    // replaced.
    type.SetTheButtonBeingSelected(1, true);
    const QString liveLook = pictureOf(button(&type, "pushButton_LiveVideo"));
    // QFile::rename does not overwrite, so the broken file must go before the saved one can return
    // to its name.
    ASSERT_TRUE(QFile::remove(liveCopy));
    ASSERT_TRUE(QFile::rename(liveCopy + ".saved", liveCopy));
    EXPECT_EQ(liveLook, QStringLiteral(":/html/images/btn_live_video.png"));
}

// A tool tip over a button that wears a picture looks as over any other button: the picture is
// the button's alone.
TEST(ButtonPictures, ToolTipsKeepTheirOwnLooks) {
    QKVideoWndSwitchWidget layouts(nullptr);
    layouts.SetTheButtonSelected(1, true);
    QKVideoTypeControlWidget types(nullptr);
    types.SetTheButtonBeingSelected(2, true);
    // Two play-all widgets, since one can wear only one picture at a time and both pictures are to
    // be covered.
    QKVideoControlSelectAllWidget playing(nullptr);
    playing.SetTheStartAllButtonStyle(false);
    QKVideoControlSelectAllWidget stopped(nullptr);
    stopped.SetTheStartAllButtonStyle(true);
    QList<QPushButton*> buttons;
    for (const Layout& l : kLayouts) buttons << button(&layouts, l.button);
    for (const char* name : {"pushButton_LiveVideo", "pushButton_LocalRecord", "pushButton_RemoteRecord"})
        buttons << button(&types, name);
    buttons << button(&playing, "pushButton_select_all") << button(&stopped, "pushButton_select_all");

    // An unstyled button gives the reference shot for each tooltip text.
    QPushButton plain;
    for (QPushButton* b : buttons) {
        // A button without a picture or a tooltip would match the plain one trivially, so both are
        // required before comparing.
        ASSERT_FALSE(pictureName(b).isEmpty()) << qPrintable(b->objectName());
        ASSERT_FALSE(b->toolTip().isEmpty()) << qPrintable(b->objectName());
        const QImage want = uitest::TipShot(&plain, b->toolTip());
        // Two null images compare equal, so a failed reference shot has to stop the test here.
        ASSERT_FALSE(want.isNull());
        const QImage shot = uitest::TipShot(b, b->toolTip());
        EXPECT_TRUE(shot == want) << qPrintable(b->objectName() + " " + pictureName(b));
    }
}

TEST(PlayAll, AClickOnlyReports) {
    QKVideoControlSelectAllWidget w(nullptr);
    QPushButton* b = button(&w, "pushButton_select_all");
    EXPECT_EQ(b->toolTip(), QStringLiteral("Play/Stop all"));
    EXPECT_EQ(b->minimumSize(), QSize(30, 30));
    EXPECT_EQ(b->maximumSize(), QSize(30, 30));
    // Gives the button a picture first, so that the comparison after the click is not between two
    // empty style sheets.
    w.SetTheStartAllButtonStyle(true);
    const QString before = b->styleSheet();

    QSignalSpy spy(&w, &QKVideoControlSelectAllWidget::signal_btnStartAllVideoClicked);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    // The click leaves the picture alone; the page that receives the signal has to set the new
    // one.
    EXPECT_EQ(b->styleSheet(), before);
}

TEST(PlayAll, ThePageChoosesThePicture) {
    QKVideoControlSelectAllWidget w(nullptr);
    QPushButton* b = button(&w, "pushButton_select_all");
    // True gives the play-all picture and false the stop-all picture.
    w.SetTheStartAllButtonStyle(true);
    EXPECT_EQ(pictureName(b), QStringLiteral("btn_video_player_all.png"));
    w.SetTheStartAllButtonStyle(false);
    EXPECT_EQ(pictureName(b), QStringLiteral("btn_stop_all_video.png"));
    // The stop picture is also built in, so a missing image folder still shows it.
    EXPECT_FALSE(QImage(QStringLiteral(":/html/images/btn_stop_all_video.png"), "PNG").isNull());
}

namespace {

struct PageType {
    int index;
    const char* button;
    const char* base;
    const char* tooltip;
};
// The indices run from 0 to 2 without a gap, so 5 further down stands for a page type that does
// not exist.
const PageType kTypes[] = {
    {0, "pushButton_LiveVideo", "btn_live_video", "Live Video"},
    {1, "pushButton_LocalRecord", "btn_local_record", "Local Record"},
    {2, "pushButton_RemoteRecord", "btn_remote_record", "Remote Record"},
};

// As with the layouts, -1 expects all three plain pictures.
void expectTypeLooks(QKVideoTypeControlWidget* w, int selected) {
    for (const PageType& t : kTypes) {
        const QString want = QString::fromLatin1(t.base) + (t.index == selected ? "_checked.png" : ".png");
        EXPECT_EQ(pictureName(button(w, t.button)), want) << "button " << t.index;
    }
}

}  // namespace

TEST(PageTypeSwitch, NoPictureUntilTheFirstSelection) {
    QKVideoTypeControlWidget w(nullptr);
    for (const PageType& t : kTypes) {
        // The buttons are bare after construction, so whoever embeds the switch has to make a
        // first selection to give them pictures.
        EXPECT_TRUE(button(&w, t.button)->styleSheet().isEmpty());
        EXPECT_EQ(button(&w, t.button)->toolTip(), QString::fromLatin1(t.tooltip));
    }
}

TEST(PageTypeSwitch, EachClickSelectsItsButtonAndReportsItsIndex) {
    for (const PageType& clicked : kTypes) {
        QKVideoTypeControlWidget w(nullptr);
        // Starting with button 0 selected means that clicks on 1 and 2 must also clear it, while
        // the first round covers a click on the selected button.
        w.SetTheButtonBeingSelected(0, true);
        QSignalSpy spy(&w, &QKVideoTypeControlWidget::signal_buttonClicked);
        QTest::mouseClick(button(&w, clicked.button), Qt::LeftButton);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), clicked.index);
        expectTypeLooks(&w, clicked.index);

        // The selected button reports again.
        QTest::mouseClick(button(&w, clicked.button), Qt::LeftButton);
        // A repeated click is not filtered out, so a receiver must cope with being told the page
        // type it already shows.
        EXPECT_EQ(spy.count(), 2);
    }
}

TEST(PageTypeSwitch, SelectingFromOutsideEmitsNothing) {
    QKVideoTypeControlWidget w(nullptr);
    QSignalSpy spy(&w, &QKVideoTypeControlWidget::signal_buttonClicked);
    EXPECT_TRUE(w.SetTheButtonBeingSelected(2, true));
    expectTypeLooks(&w, 2);
    // Deselecting 1 also removes the checked picture from 2, the same clear-all rule as in the
    // layout switch.
    EXPECT_TRUE(w.SetTheButtonBeingSelected(1, false));
    expectTypeLooks(&w, -1);
    // An index without a button still returns true, so the result does not tell whether the index
    // exists.
    EXPECT_TRUE(w.SetTheButtonBeingSelected(5, true));
    expectTypeLooks(&w, -1);
    EXPECT_EQ(spy.count(), 0);
}

TEST(PageTypeSwitch, ALanguageChangeKeepsTheTooltips) {
    QKVideoTypeControlWidget w(nullptr);
    bottombar::French french;
    ASSERT_TRUE(french.loaded());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Formulaire"));
    EXPECT_EQ(button(&w, "pushButton_LocalRecord")->toolTip(), QStringLiteral("Local Record"));
}
