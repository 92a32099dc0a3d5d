// Preset drop-down: its caption, which preset a set or run press and a change of the current
// row ask for, and a teardown that asks for nothing.
#include "bottombartest.h"
#include "waitfor.h"

#include "qkpresetbitcomboxitem.h"
#include "qkvideopresetbitcontrolwidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the preset drop-down through its child widgets, found by object name or row index, and
// reads the outcome from label texts and recorded signals. A set press asks for a store and
// toggles that row's run button; a run press or a change of the current row asks for a run and
// moves the caption. Indices count from 0 while the shown names count from 1. Each test builds its
// own control, so no state passes from one to the next.
QKPresetBitComboxItem* row(QWidget* w, int index) {
    for (auto* r : w->findChildren<QKPresetBitComboxItem*>())
        if (r->GetIndex() == index) return r;
    // The tests use the result without a null check, so ask only for indices 0 to 15.
    ADD_FAILURE() << "no row " << index;
    return nullptr;
}
// The search covers only the children of the row passed in, so the same object name in all sixteen
// rows causes no mix-up.
QPushButton* setButton(QWidget* r) {
    return r->findChild<QPushButton*>(QStringLiteral("pushButton_choose_preset"));
}
QPushButton* runButton(QWidget* r) {
    return r->findChild<QPushButton*>(QStringLiteral("pushButton_run_preset"));
}
QString name(QWidget* r) {
    return r->findChild<QLabel*>(QStringLiteral("label_preset_title"))->text();
}
QString caption(QWidget* w) {
    return w->findChild<QLabel*>(QStringLiteral("LabelSelectPresetBitComboxText"))->text();
}
QComboBox* combo(QWidget* w) {
    return w->findChild<QComboBox*>(QStringLiteral("comboBox_PresetBit"));
}

// Recording starts at construction, so a test that needs set-up clicks makes this after them to
// keep them out of the counts.
struct Spies {
    explicit Spies(QKVideoPresetBitControlWidget* w)
        : store(w, &QKVideoPresetBitControlWidget::signal_ChoosedThePresetBit),
          run(w, &QKVideoPresetBitControlWidget::signal_RunningThePresetBit) {}
    QSignalSpy store, run;
};

}  // namespace

TEST(PresetControl, BuiltWithSixteenNamedRowsAndTheFirstAsCaption) {
    QKVideoPresetBitControlWidget w(nullptr);
    EXPECT_EQ(combo(&w)->count(), 16);
    EXPECT_FALSE(combo(&w)->isEditable());
    EXPECT_EQ(combo(&w)->currentIndex(), 0);
    EXPECT_EQ(caption(&w), QStringLiteral("Preset1"));
    for (int i = 0; i < 16; ++i) {
        QKPresetBitComboxItem* r = row(&w, i);
        EXPECT_EQ(name(r), QStringLiteral("Preset%1").arg(i + 1));
        EXPECT_EQ(r->GetCurrentText(), name(r));
        // The control is never shown in this test, so isVisible would be false for everything;
        // isHidden tells whether the button itself was hidden.
        EXPECT_TRUE(runButton(r)->isHidden()) << "row " << i;
        EXPECT_FALSE(r->findChild<QLabel*>(QStringLiteral("label_preset_title"))->isHidden());
    }
}

TEST(PresetControl, TheSetButtonStoresAndTogglesTheRunButton) {
    QKVideoPresetBitControlWidget w(nullptr);
    Spies spies(&w);
    QKPresetBitComboxItem* fifth = row(&w, 4);
    QSignalSpy rowOrder(fifth, &QKPresetBitComboxItem::signal_btnClicked);

    QTest::mouseClick(setButton(fifth), Qt::LeftButton);
    ASSERT_EQ(spies.store.count(), 1);
    EXPECT_EQ(spies.store.at(0).at(0).toInt(), 4);
    EXPECT_EQ(rowOrder.count(), 1);
    // The row's own signal carries 0 for this press, not the row index 4; the index appears in the
    // control's signal.
    EXPECT_EQ(rowOrder.at(0).at(0).toInt(), 0);
    EXPECT_FALSE(runButton(fifth)->isHidden());
    EXPECT_EQ(caption(&w), QStringLiteral("Preset1"));

    // The second press hides the run button again but still asks for a store, so the toggle does
    // not take the first request back.
    QTest::mouseClick(setButton(fifth), Qt::LeftButton);
    ASSERT_EQ(spies.store.count(), 2);
    EXPECT_EQ(spies.store.at(1).at(0).toInt(), 4);
    EXPECT_TRUE(runButton(fifth)->isHidden());

    for (int i = 0; i < 16; ++i) {
        if (i != 4) {
            EXPECT_TRUE(runButton(row(&w, i))->isHidden()) << "row " << i;
        }
    }
    EXPECT_EQ(spies.run.count(), 0);
}

TEST(PresetControl, TheRunButtonMovesThereAndShowsTheName) {
    QKVideoPresetBitControlWidget w(nullptr);
    QKPresetBitComboxItem* fifth = row(&w, 4);
    // The set press reveals the run button; the spies come after it so that its store request is
    // not counted.
    QTest::mouseClick(setButton(fifth), Qt::LeftButton);
    Spies spies(&w);
    QSignalSpy selected(fifth, &QKPresetBitComboxItem::signal_itemSelected);

    QTest::mouseClick(runButton(fifth), Qt::LeftButton);
    // Exactly one request: if the press also moved the current row with its signals live, that
    // change would ask a second time.
    ASSERT_EQ(spies.run.count(), 1);
    EXPECT_EQ(spies.run.at(0).at(0).toInt(), 4);
    EXPECT_EQ(spies.store.count(), 0);
    EXPECT_EQ(caption(&w), QStringLiteral("Preset5"));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 4);
    EXPECT_TRUE(selected.at(0).at(1).toBool());
}

TEST(PresetControl, EveryChangeOfTheCurrentRowRunsIt) {
    QKVideoPresetBitControlWidget w(nullptr);
    Spies spies(&w);
    combo(&w)->setCurrentIndex(15);
    ASSERT_EQ(spies.run.count(), 1);
    EXPECT_EQ(spies.run.at(0).at(0).toInt(), 15);
    EXPECT_EQ(caption(&w), QStringLiteral("Preset16"));

    // Row 15 is already current, so nothing changes and no new request goes out.
    combo(&w)->setCurrentIndex(15);
    EXPECT_EQ(spies.run.count(), 1);

    combo(&w)->setCurrentIndex(0);
    ASSERT_EQ(spies.run.count(), 2);
    EXPECT_EQ(spies.run.at(1).at(0).toInt(), 0);
    EXPECT_EQ(caption(&w), QStringLiteral("Preset1"));
    EXPECT_EQ(spies.store.count(), 0);
}

TEST(PresetControl, AnIndexWithoutANameKeepsTheCaption) {
    QKVideoPresetBitControlWidget w(nullptr);
    Spies spies(&w);
    w.slot_ItemBtnRunPresetBitClicked(16);
    w.slot_ItemBtnRunPresetBitClicked(-1);
    EXPECT_EQ(caption(&w), QStringLiteral("Preset1"));
    // Both requests still go out although neither index has a name, so a receiver can get a value
    // outside 0 to 15.
    EXPECT_EQ(spies.run.count(), 2);
}

TEST(PresetControl, ALanguageChangeRenamesTheRowsAndTheCaption) {
    QKVideoPresetBitControlWidget w(nullptr);
    combo(&w)->setCurrentIndex(7);
    {
        // French holds for the life of this object; the end of the block brings the first language
        // back for the checks below.
        bottombar::French french;
        ASSERT_TRUE(french.loaded());
        EXPECT_EQ(name(row(&w, 0)), QStringLiteral("Préréglage 1"));
        EXPECT_EQ(name(row(&w, 15)), QStringLiteral("Préréglage 16"));
        EXPECT_EQ(caption(&w), QStringLiteral("Préréglage 8"));
        // A run press names a preset that is not the current row; the caption keeps that one.
        w.slot_ItemBtnRunPresetBitClicked(2);
        EXPECT_EQ(caption(&w), QStringLiteral("Préréglage 3"));
    }
    EXPECT_EQ(name(row(&w, 0)), QStringLiteral("Preset1"));
    // The caption is rebuilt from the last preset run, index 2, and not from the current row,
    // which is still 7.
    EXPECT_EQ(caption(&w), QStringLiteral("Preset3"));
    EXPECT_EQ(combo(&w)->currentIndex(), 7);
}

TEST(PresetControl, TearingDownAsksForNoPreset) {
    int asked = 0;
    // The counter and the receiver are declared before the control, so they outlive it and a
    // signal sent during its destruction would still be counted.
    QObject receiver;
    auto w = std::make_unique<QKVideoPresetBitControlWidget>(nullptr);
    // Moving off the first row before connecting keeps this request out of the count, and leaves a
    // current row that could change while the rows are torn down.
    combo(w.get())->setCurrentIndex(3);
    QObject::connect(w.get(), &QKVideoPresetBitControlWidget::signal_RunningThePresetBit, &receiver,
                     [&](int) { ++asked; });
    QObject::connect(w.get(), &QKVideoPresetBitControlWidget::signal_ChoosedThePresetBit, &receiver,
                     [&](int) { ++asked; });
    w.reset();
    EXPECT_EQ(asked, 0);
}

TEST(PresetControl, TheRowsFollowTheDropDownsWidth) {
    QKVideoPresetBitControlWidget w(nullptr);
    w.resize(239, 60);
    w.show();
    combo(&w)->showPopup();
    QWidget* view = combo(&w)->view();
    ASSERT_TRUE(jqtest::WaitFor([&] { return view->isVisible(); }));
    // Handles pending layout events first, so the positions read below are the final ones.
    QApplication::processEvents();
    QKPresetBitComboxItem* first = row(&w, 0);
    // The set button at the right end of a row lies inside the drop-down.
    const QRect inView(setButton(first)->mapTo(view, QPoint(0, 0)), setButton(first)->size());
    EXPECT_TRUE(view->rect().contains(inView)) << inView.x() << "," << inView.y();
    combo(&w)->hidePopup();
}
