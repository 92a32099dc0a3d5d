// The notice: closes itself at its timer's first timeout after the last Start (the period each
// Start asks for is checked, not the machine's speed), keeps its object for the next text and
// measures each text afresh, and its count-down step cycles through the bar's range.
#include "brqcomtipdialog.h"
#include "uitest.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <string>

#include <gtest/gtest.h>

namespace {

struct Host {
    QWidget page;
    BRQComTipDialog* tip;
    Host() {
        page.resize(400, 300);
        page.show();
        tip = new BRQComTipDialog(1000, QStringLiteral("Saved"), &page);
        tip->setGeometry(100, 100, 200, 100);
    }
    void showText(const QString& text, int ms) {
        tip->SetText(text);
        tip->show();
        tip->Start(ms, 35);
    }
};

}  // namespace

// The period each Start gives the notice's timer, and that the timer's first timeout after the
// last Start is what closes it: a restart takes its period from its own moment, whether it is
// longer or shorter than what was left.
TEST(TipDialog, ClosesAtTheFirstTimeoutAfterTheLastStartAndARestartTakesItsOwnPeriod) {
    Host h;
    const QTimer& timer = h.tip->closeTimer();
    int timeouts = 0;
    bool shownAtATimeout = false;
    // Runs after the notice's own handler, which was connected when the notice was made.
    QObject::connect(&timer, &QTimer::timeout, &h.page, [&] {
        ++timeouts;
        shownAtATimeout = shownAtATimeout || h.tip->isVisible();
    });
    h.showText(QStringLiteral("first"), 1000);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1000);
    h.showText(QStringLiteral("second"), 60000);
    EXPECT_EQ(timer.interval(), 60000);
    EXPECT_GT(timer.remainingTime(), 1000) << "the first period no longer closes it";
    QElapsedTimer clock;
    clock.start();
    h.showText(QStringLiteral("third"), 1000);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_LT(timer.remainingTime(), 2000) << "the long period was replaced";
    bool hiddenBeforeATimeout = false;
    ASSERT_TRUE(jqtest::WaitFor(
        [&] {
            if (timeouts == 0 && !h.tip->isVisible()) hiddenBeforeATimeout = true;
            return timeouts > 0;
        },
        30000));
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(hiddenBeforeATimeout);
    EXPECT_FALSE(h.tip->isVisible());
    EXPECT_FALSE(shownAtATimeout) << "the timeout closes it";
    // Qt's coarse timers may fire up to 5 % early, never more.
    EXPECT_GE(clock.elapsed(), 900);
}

TEST(TipDialog, StartWithZeroClosesAtTheNextPass) {
    Host h;
    h.showText(QStringLiteral("gone"), 0);
    EXPECT_TRUE(h.tip->isVisible());
    EXPECT_EQ(h.tip->closeTimer().interval(), 0);
    EXPECT_TRUE(jqtest::WaitFor([&] { return !h.tip->isVisible(); }, 30000));
}

TEST(TipDialog, ClosingKeepsTheObjectForTheNextText) {
    Host h;
    QPointer<BRQComTipDialog> guard(h.tip);
    h.showText(QStringLiteral("one"), 0);
    ASSERT_TRUE(jqtest::WaitFor([&] { return !h.tip->isVisible(); }, 30000));
    ASSERT_FALSE(guard.isNull());
    h.showText(QStringLiteral("two"), 1000);
    EXPECT_TRUE(h.tip->isVisible());
    auto* content = h.tip->findChild<QLabel*>(QStringLiteral("m_lableContent"));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->text(), QStringLiteral("two"));
    h.tip->Stop();
}

// Its height for a width is its text's, after any earlier text: as a notice made with that text
// answers, and as the label itself needs once the notice has laid itself out.
TEST(TipDialog, ItsHeightForAWidthFollowsItsText) {
    Host h;
    const QString texts[] = {QStringLiteral("Short"),
                             QStringLiteral("A longer text that takes several lines at the width the notice is given"),
                             QStringLiteral("Two\nlines"), QStringLiteral("Short")};
    auto* content = h.tip->findChild<QLabel*>(QStringLiteral("m_lableContent"));
    ASSERT_NE(content, nullptr);
    for (int width : {200, 320}) {
        for (const QString& text : texts) {
            SCOPED_TRACE(std::to_string(width) + " " + text.toStdString());
            h.showText(text, 60000);
            h.tip->ensurePolished();
            BRQComTipDialog fresh(1000, text, &h.page);
            fresh.ensurePolished();
            EXPECT_EQ(h.tip->heightForWidth(width), fresh.heightForWidth(width));
            h.tip->resize(width, h.tip->heightForWidth(width));
            QCoreApplication::sendPostedEvents();
            EXPECT_GE(content->height(), content->heightForWidth(content->width()));
        }
    }
    h.tip->Stop();
}

// A box lower than its text and padding need (a small pane holds no more): the padding above and
// below the text gives way, and the text is drawn whole, as in a box of the height it asks for.
TEST(TipDialog, ABoxLowerThanItsTextAndPaddingKeepsTheWholeText) {
    Host h;
    h.showText(QStringLiteral("Three\nshort\nlines"), 60000);
    h.tip->ensurePolished();
    auto* content = h.tip->findChild<QLabel*>(QStringLiteral("m_lableContent"));
    ASSERT_NE(content, nullptr);
    const int asked = h.tip->heightForWidth(200);
    const int padding = content->height() - content->contentsRect().height();
    ASSERT_GE(padding, 12) << "the style sheet's padding";
    // The light pixels of the text, as the box draws it.
    auto ink = [&](int height) {
        h.tip->resize(200, height);
        QCoreApplication::sendPostedEvents();
        const QImage drawn = h.tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int light = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) light += qGray(drawn.pixel(x, y)) > 160 ? 1 : 0;
        return light;
    };
    const int whole = ink(asked);
    ASSERT_GT(whole, 50);
    for (int less : {padding / 2, padding - 2}) {
        SCOPED_TRACE("the box " + std::to_string(less) + " px lower than asked");
        // The same strokes a whole pixel lower or higher; a line cut at the box takes a few percent.
        EXPECT_NEAR(ink(asked - less), whole, whole / 100 + 1);
    }
    h.tip->Stop();
}

TEST(TipDialog, IsAFramelessChildWithItsNamedPartsAndStyle) {
    Host h;
    EXPECT_EQ(h.tip->objectName(), QStringLiteral("BRQComTipDialog"));
    EXPECT_FALSE(h.tip->isWindow());  // drawn inside the page that owns it
    EXPECT_TRUE(h.tip->windowFlags() & Qt::FramelessWindowHint);
    auto* content = h.tip->findChild<QLabel*>(QStringLiteral("m_lableContent"));
    auto* msgBar = h.tip->findChild<QLabel*>(QStringLiteral("m_lableMsgBar"));
    auto* bar = h.tip->findChild<QProgressBar*>(QStringLiteral("m_ProgressBar"));
    ASSERT_TRUE(content && msgBar && bar);
    EXPECT_EQ(msgBar->parent(), h.tip);
    EXPECT_TRUE(content->wordWrap());
    EXPECT_EQ(content->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(content->textFormat(), Qt::PlainText);
    h.tip->show();
    EXPECT_FALSE(bar->isVisible());
    h.tip->SetHideTheProgressBar(false);
    EXPECT_TRUE(bar->isVisible());
    h.tip->SetHideTheProgressBar(true);
    EXPECT_FALSE(bar->isVisible());
    // The notice's style sheet comes from the style folder.
    EXPECT_TRUE(h.tip->styleSheet().contains(QStringLiteral("#m_lableContent")));
}

TEST(TipDialog, CountDownStepCyclesThroughTheRange) {
    Host h;
    auto* msgBar = h.tip->findChild<QLabel*>(QStringLiteral("m_lableMsgBar"));
    auto* bar = h.tip->findChild<QProgressBar*>(QStringLiteral("m_ProgressBar"));
    ASSERT_TRUE(msgBar && bar);
    QList<int> values;
    QStringList texts;
    for (int i = 0; i < 36; ++i) {
        ASSERT_TRUE(QMetaObject::invokeMethod(h.tip, "slot_UpdateSlot"));
        values << bar->value();
        texts << msgBar->text();
    }
    for (int i = 0; i < 34; ++i) {
        EXPECT_EQ(values[i], i + 1);
        EXPECT_EQ(texts[i], QStringLiteral("(%1 s)").arg(34 - i));
    }
    EXPECT_EQ(values[34], 0);
    EXPECT_EQ(texts[34], QStringLiteral("(35 s)"));
    EXPECT_EQ(values[35], 1);
    EXPECT_EQ(texts[35], QStringLiteral("(34 s)"));
}
