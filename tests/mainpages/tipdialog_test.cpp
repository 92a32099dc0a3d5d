// The notice: closes itself a period after the last Start, keeps its object for the next text,
// and its count-down step cycles through the bar's range.
#include "brqcomtipdialog.h"
#include "uitest.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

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

TEST(TipDialog, ClosesAPeriodAfterTheLastStartAndARestartExtendsIt) {
    Host h;
    QElapsedTimer clock;
    clock.start();
    h.showText(QStringLiteral("first"), 1000);
    bool visibleAtRestart = false;
    qint64 restartAt = -1;
    QTimer::singleShot(500, &h.page, [&] {
        visibleAtRestart = h.tip->isVisible();
        restartAt = clock.elapsed();
        h.showText(QStringLiteral("second"), 1000);
    });
    ASSERT_TRUE(jqtest::WaitFor([&] { return restartAt >= 0 && !h.tip->isVisible(); }, 30000));
    const qint64 closedAt = clock.elapsed();
    EXPECT_TRUE(visibleAtRestart);
    // Qt's coarse timers may fire up to 5 % early; a loaded machine makes them late.
    EXPECT_GE(closedAt - restartAt, 900);
    EXPECT_LE(closedAt - restartAt, jqtest::Scaled(2500));
    EXPECT_GE(closedAt, 1400);
}

TEST(TipDialog, StartWithZeroClosesAtTheNextPass) {
    Host h;
    h.showText(QStringLiteral("gone"), 0);
    EXPECT_TRUE(h.tip->isVisible());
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
