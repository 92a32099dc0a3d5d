/*
 * Turns clicks on the layout buttons into signal_buttonClicked with a fixed index, and keeps at
 * most one button drawn as selected. The visible buttons go through SelectAndReport, which marks
 * first and emits second; a host can set the mark silently with SetTheButtonSelected.
 * PictureBaseName decides which indexes can be marked at all, and m_nSelected remembers the marked
 * one.
 */
#include "qkvideowndswitchwidget.h"

#include "ui_qkvideowndswitchwidget.h"

#include <QDebug>
#include <QEvent>

#include "brqlogcategories.h"
#include "qkbuttonpicture.h"

namespace {

// Picture base names by button index; index 3 (sixteen panes) has none.
const char* PictureBaseName(int index) {
    switch (index) {
    case 0: return "btn_one_video";
    case 1: return "btn_four_video";
    case 2: return "btn_nine_video";
    case 4: return "btn_full_screen";
    // Index 3 and any unknown index land here; the callers take null as a button that cannot be
    // marked.
    default: return nullptr;
    }
}

}  // namespace

QKVideoWndSwitchWidget::QKVideoWndSwitchWidget(QWidget* parent) : QWidget(parent), ui(new Ui::QKVideoWndSwitchWidget) {
    ui->setupUi(this);
    try {
        ui->pushButton_sixteen_video->hide();
        ui->pushButton_one_video->setToolTip(tr("One Window"));
        ui->pushButton_four_video->setToolTip(tr("Four Window"));
        ui->pushButton_nine_video->setToolTip(tr("Nine Window"));
        ui->pushButton_full_screen->setToolTip(tr("Full Screen"));

        connect(ui->pushButton_one_video, &QPushButton::clicked, this, &QKVideoWndSwitchWidget::OnClickedSingleVideo);
        connect(ui->pushButton_four_video, &QPushButton::clicked, this, &QKVideoWndSwitchWidget::OnClickedFourVideo);
        connect(ui->pushButton_nine_video, &QPushButton::clicked, this, &QKVideoWndSwitchWidget::OnClickedNineVideo);
        connect(ui->pushButton_sixteen_video, &QPushButton::clicked, this,
                &QKVideoWndSwitchWidget::OnClickedSixteenVideo);
        connect(ui->pushButton_full_screen, &QPushButton::clicked, this, &QKVideoWndSwitchWidget::OnClickedFullScreen);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKVideoWndSwitchWidget::~QKVideoWndSwitchWidget() {
    // Frees only the form's set of pointers; the buttons are child widgets, which Qt deletes with
    // their parent.
    delete ui;
}

void QKVideoWndSwitchWidget::SetAllButtonUnSelected() {
    // Index 3 is left out because it has no pictures to switch.
    for (int index : {0, 1, 2, 4}) SetTheButtonStyle(index, false);
}

void QKVideoWndSwitchWidget::SetTheButtonSelected(int index, bool selected) {
    SetAllButtonUnSelected();
    SetTheButtonStyle(index, selected);
    // Reads as (selected and has a picture) ? index : -1. So (2, true) stores 2, while (2, false)
    // and (3, true) both store -1, with the old mark already cleared.
    m_nSelected = selected && PictureBaseName(index) != nullptr ? index : -1;
}

void QKVideoWndSwitchWidget::SetTheButtonStyle(int index, bool selected) {
    const char* base = PictureBaseName(index);
    if (base == nullptr) return;
    QPushButton* button = nullptr;
    switch (index) {
    case 0: button = ui->pushButton_one_video; break;
    case 1: button = ui->pushButton_four_video; break;
    case 2: button = ui->pushButton_nine_video; break;
    // Only index 4 gets this far: the null check above has turned away 3 and the unknown ones.
    default: button = ui->pushButton_full_screen; break;
    }
    QKButtonPicture::Apply(button, QString::fromLatin1(base) + (selected ? "_checked.png" : ".png"));
}

// Marking comes first so that a directly connected handler already reads the new index from
// SelectedButton().
void QKVideoWndSwitchWidget::SelectAndReport(int index) {
    SetTheButtonSelected(index, true);
    emit signal_buttonClicked(index);
}

void QKVideoWndSwitchWidget::OnClickedSingleVideo() {
    SelectAndReport(0);
}

void QKVideoWndSwitchWidget::OnClickedFourVideo() {
    SelectAndReport(1);
}

void QKVideoWndSwitchWidget::OnClickedNineVideo() {
    SelectAndReport(2);
}

// Reports without marking: the pictures and SelectedButton() keep the previous choice.
void QKVideoWndSwitchWidget::OnClickedSixteenVideo() {
    emit signal_buttonClicked(3);
}

void QKVideoWndSwitchWidget::OnClickedFullScreen() {
    SelectAndReport(4);
}

void QKVideoWndSwitchWidget::paintEvent(QPaintEvent*) {}

void QKVideoWndSwitchWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
