// Brightness and contrast drop-down: a slider release announces the value once; every other
// change only moves the slider and its number.
#include "bottombartest.h"
#include "waitfor.h"

#include "qkvideocolorcomboxitem.h"
#include "qkvideocolorcontrolwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A helper that returns a value cannot use ASSERT, so a missing row is recorded as a failure and
// null is returned; callers use the result unchecked.
QKVideoColorComboxItem* row(QKVideoColorControlWidget* w, int index) {
    for (auto* r : w->findChildren<QKVideoColorComboxItem*>())
        if (r->GetIndex() == index) return r;
    ADD_FAILURE() << "no row " << index;
    return nullptr;
}

QSlider* slider(QKVideoColorComboxItem* r) {
    return r->findChild<QSlider*>(QStringLiteral("horizontalSlider_value"));
}
QString number(QKVideoColorComboxItem* r) {
    return r->findChild<QLabel*>(QStringLiteral("label_value"))->text();
}
QString title(QKVideoColorComboxItem* r) {
    return r->findChild<QLabel*>(QStringLiteral("label_title"))->text();
}

// A user's drag of the handle: press, move to `value`, let go.
void drag(QSlider* s, int value) {
    // Setting the position while the slider is down counts as dragging, and clearing the down
    // state emits sliderReleased. This order gives the signals of a real drag without a visible
    // window or mouse coordinates.
    s->setSliderDown(true);
    s->setSliderPosition(value);
    s->setSliderDown(false);
}

// Counts only what is emitted after it is built, so tests create it once the control is in its
// starting state, or before the setters when these must prove silent.
struct Spies {
    explicit Spies(QKVideoColorControlWidget* w)
        : any(w, &QKVideoColorControlWidget::signal_slideValueChanged),
          brightness(w, &QKVideoColorControlWidget::signal_cameraBrightnessChanged),
          contrast(w, &QKVideoColorControlWidget::signal_cameraContrastChanged) {}
    int total() const { return any.count() + brightness.count() + contrast.count(); }
    QSignalSpy any, brightness, contrast;
};

// The control as the page sets it up.
struct PageControl {
    // The ranges come before the values because a value is clamped to the range in force. Tests
    // rely on the starting values 100 and 180.
    PageControl() {
        w.SetTheBrightnessValueRange(0, 255);
        w.SetTheContrastValueRange(0, 255);
        w.SetTheBrightnessValue(100);
        w.SetTheContrastValue(180);
    }
    QKVideoColorControlWidget w{nullptr};
};

}  // namespace

TEST(ColorControl, BuiltWithTwoRowsAndACaption) {
    QKVideoColorControlWidget w(nullptr);
    auto* combo = w.findChild<QComboBox*>(QStringLiteral("comboBox_VideoColorG"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_FALSE(combo->isEditable());
    auto* caption = w.findChild<QLabel*>(QStringLiteral("LabelSelectColorComboxText"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Color Ajust"));
    EXPECT_EQ(caption->parentWidget()->objectName(), QStringLiteral("widget_combox_bg"));
    EXPECT_EQ(title(row(&w, 0)), QStringLiteral("Brightness:"));
    EXPECT_EQ(title(row(&w, 1)), QStringLiteral("Contrast:"));
    EXPECT_EQ(slider(row(&w, 0))->maximum(), 255);
    EXPECT_EQ(slider(row(&w, 1))->tickPosition(), QSlider::TicksAbove);
    // No number until the slider first moves.
    EXPECT_TRUE(number(row(&w, 1)).isEmpty());
}

TEST(ColorControl, FirstValuesShowAndSendNothing) {
    QKVideoColorControlWidget w(nullptr);
    // Watching starts before the ranges are set, so a signal caused by a range change would be
    // counted as well.
    Spies spies(&w);
    EXPECT_TRUE(w.SetTheBrightnessValueRange(0, 255));
    EXPECT_TRUE(w.SetTheContrastValueRange(0, 255));
    EXPECT_TRUE(w.SetTheBrightnessValue(100));
    EXPECT_TRUE(w.SetTheContrastValue(180));
    EXPECT_EQ(number(row(&w, 0)), QStringLiteral("100"));
    EXPECT_EQ(number(row(&w, 1)), QStringLiteral("180"));
    EXPECT_EQ(spies.total(), 0);
}

TEST(ColorControl, AReleaseAnnouncesTheValueOnce) {
    struct Case {
        int row;
        int value;
    };
    // The value 0 is included because it is valid and must be announced like any other. Each case
    // gets a new page, so the counts start from zero.
    for (const Case c : {Case{0, 37}, Case{1, 250}, Case{0, 0}}) {
        PageControl page;
        Spies spies(&page.w);
        drag(slider(row(&page.w, c.row)), c.value);

        ASSERT_EQ(spies.any.count(), 1);
        EXPECT_EQ(spies.any.at(0).at(0).toInt(), c.value);
        // The general signal carries the value first and the row second; the camera signals carry
        // just the value.
        EXPECT_EQ(spies.any.at(0).at(1).toInt(), c.row);
        QSignalSpy& camera = c.row == 0 ? spies.brightness : spies.contrast;
        QSignalSpy& other = c.row == 0 ? spies.contrast : spies.brightness;
        ASSERT_EQ(camera.count(), 1);
        EXPECT_EQ(camera.at(0).at(0).toInt(), c.value);
        EXPECT_EQ(other.count(), 0);
        EXPECT_EQ(number(row(&page.w, c.row)), QString::number(c.value));
    }
}

TEST(ColorControl, LettingGoWithoutMovingSendsTheValueAgain) {
    PageControl page;
    Spies spies(&page.w);
    // 180 is already the contrast, so the slider's value does not change and the announcement can
    // come only from the release.
    drag(slider(row(&page.w, 1)), 180);
    ASSERT_EQ(spies.contrast.count(), 1);
    EXPECT_EQ(spies.contrast.at(0).at(0).toInt(), 180);
}

TEST(ColorControl, AValueOutsideTheRangeIsClampedAndSendsNothing) {
    PageControl page;
    Spies spies(&page.w);
    // The setters return true for a value they had to clamp: 300 ends as 255 and -20 as 0.
    EXPECT_TRUE(page.w.SetTheBrightnessValue(300));
    EXPECT_TRUE(page.w.SetTheContrastValue(-20));
    EXPECT_EQ(slider(row(&page.w, 0))->value(), 255);
    EXPECT_EQ(number(row(&page.w, 0)), QStringLiteral("255"));
    EXPECT_EQ(number(row(&page.w, 1)), QStringLiteral("0"));
    EXPECT_EQ(spies.total(), 0);

    // The same value again changes nothing at all.
    QSignalSpy rowSpy(row(&page.w, 0), &QKVideoColorComboxItem::signal_slideValueChanged);
    // 255 is what the slider already holds after clamping. The row is watched directly, because
    // the control stays silent for setters anyway and would not show a needless update.
    page.w.SetTheBrightnessValue(255);
    EXPECT_EQ(rowSpy.count(), 0);
}

TEST(ColorControl, KeysAndTheWheelMoveTheNumberButSendNothing) {
    PageControl page;
    Spies spies(&page.w);
    QSlider* s = slider(row(&page.w, 0));
    // One arrow key moves by a single step, 100 to 101. Nothing in this test presses or releases
    // the handle, so the number follows while no value is announced.
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(number(row(&page.w, 0)), QStringLiteral("101"));
    QTest::keyClick(s, Qt::Key_PageDown);
    EXPECT_EQ(number(row(&page.w, 0)), QString::number(101 - s->pageStep()));
    // Adds back the page step that the key took away, hence 101 again.
    s->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(s->value(), 101);
    EXPECT_EQ(spies.total(), 0);
}

TEST(ColorControl, ALanguageChangeRetitlesAndShowsTheStoredNumbers) {
    QKVideoColorControlWidget w(nullptr);
    // Only the first row is given a value, so the second one still has an empty number when the
    // language changes.
    w.SetTheBrightnessValue(100);
    bottombar::French french;
    // Stops here if the translation file is missing, as the texts below would then stay
    // untranslated. The object has to live until the last check, because its destructor switches
    // the language back.
    ASSERT_TRUE(french.loaded());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelSelectColorComboxText"))->text(),
              QStringLiteral("Réglage des couleurs"));
    EXPECT_EQ(title(row(&w, 0)), QStringLiteral("Luminosité :"));
    EXPECT_EQ(title(row(&w, 1)), QStringLiteral("Contraste :"));
    EXPECT_EQ(number(row(&w, 0)), QStringLiteral("100"));
    // A row whose slider never moved now shows its 0.
    EXPECT_EQ(number(row(&w, 1)), QStringLiteral("0"));
}

TEST(ColorControl, TheRowsFollowTheDropDownsWidth) {
    PageControl page;
    page.w.resize(290, 79);
    page.w.show();
    auto* combo = page.w.findChild<QComboBox*>(QStringLiteral("comboBox_VideoColorG"));
    combo->showPopup();
    QListView* view = qobject_cast<QListView*>(combo->view());
    ASSERT_NE(view, nullptr);
    // The popup may not be visible at once, and the rows' geometry means something only when it
    // is.
    ASSERT_TRUE(jqtest::WaitFor([&] { return view->isVisible(); }));
    // Delivers the pending resize and layout events, so that the rows have their final width
    // before they are measured.
    QApplication::processEvents();
    for (int i = 0; i < 2; ++i) {
        QWidget* r = row(&page.w, i);
        // A row may be narrower than the visible area but must not reach past its right edge,
        // where its end would be cut off.
        EXPECT_LE(r->geometry().right(), view->viewport()->rect().right()) << "row " << i;
        EXPECT_TRUE(r->isVisible());
    }
    // Closes the popup while the page still exists, so that no open popup is left for the next
    // test.
    combo->hidePopup();
}
