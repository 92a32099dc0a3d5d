/*
 * Turns clicks on nine push buttons into one signal carrying the button's index, and puts the
 * host's texts on those buttons. ButtonAt maps an index to its button for the constructor and
 * SetButtonText, while each click slot emits its own index constant, so the two mappings must stay
 * in step. The form has to be set up before fonts are chosen or slots connected, because both
 * reach the buttons through ui.
 */
#include "qformplayerwndmenu.h"
#include "ui_qformplayerwndmenu.h"

#include "brqlogcategories.h"

#include <QDebug>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>

namespace {

// A small font lets texts of about seven letters fit the 40-pixel buttons, a pixel less one of
// eight; a longer one is whole in the button's tooltip.
const int kTextPixels = 9;
const int kLongTextPixels = 8;

// The larger size is set first and measured, and the smaller one is used only when the text is too
// wide. With a 40-pixel maximum the limit is 38: a text 38 pixels wide keeps size 9, one of 39
// gets size 8. There is no third step, so a still wider text is not shrunk further.
void FitTheText(QPushButton* button, const QString& text) {
    QFont font = button->font();
    font.setPixelSize(kTextPixels);
    // The flat button draws its text a pixel in from each side.
    if (QFontMetrics(font).horizontalAdvance(text) > button->maximumWidth() - 2) font.setPixelSize(kLongTextPixels);
    button->setFont(font);
}

}  // namespace

QFormPlayerWndMenu::QFormPlayerWndMenu(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormPlayerWndMenu;
        ui->setupUi(this);
        // ButtonAt must know every index below kButtonCount, since FitTheText uses the pointer
        // without a null check. An index added to the enum therefore needs its case there too.
        for (int i = 0; i < kButtonCount; ++i) FitTheText(ButtonAt(i), QString());
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormPlayerWndMenu::~QFormPlayerWndMenu() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QFormPlayerWndMenu()";
        // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
        blockSignals(true);
        // Frees only the form object with its pointers. The buttons are children of this widget,
        // and Qt deletes them afterwards.
        delete ui;
        ui = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

void QFormPlayerWndMenu::initData() {}
void QFormPlayerWndMenu::initUI() {}
void QFormPlayerWndMenu::refreshTheUI() {}
void QFormPlayerWndMenu::ClearAllResource() {}

// Runs once, from the constructor. These are plain connections, so a second call would make each
// click emit the signal twice.
void QFormPlayerWndMenu::ConnectAllSlots() {
    connect(ui->pushButton_playStop, &QPushButton::clicked, this, &QFormPlayerWndMenu::slot_btnPlayStopClicked);
    connect(ui->pushButton_Snap, &QPushButton::clicked, this, &QFormPlayerWndMenu::slot_btnSnapClicked);
    connect(ui->pushButton_Record, &QPushButton::clicked, this, &QFormPlayerWndMenu::slot_btnRecordClicked);
    connect(ui->pushButton_Audio, &QPushButton::clicked, this, &QFormPlayerWndMenu::slot_btnAudioClicked);
    connect(ui->pushButton_Talk, &QPushButton::clicked, this, &QFormPlayerWndMenu::slot_btnTalkClicked);
    connect(ui->pushButton_Infrare, &QPushButton::clicked, this, &QFormPlayerWndMenu::slot_btnInfrateClicked);
    connect(ui->pushButton_VFlip, &QPushButton::clicked, this, &QFormPlayerWndMenu::slot_btnVFlipClicked);
    connect(ui->pushButton_HFlip, &QPushButton::clicked, this, &QFormPlayerWndMenu::slot_btnHFlipClicked);
    connect(ui->pushButton_Resolution, &QPushButton::clicked, this, &QFormPlayerWndMenu::slot_btnResutionClicked);
}

QPushButton* QFormPlayerWndMenu::ButtonAt(int index) const {
    switch (index) {
    case kPlayStop: return ui->pushButton_playStop;
    case kSnap: return ui->pushButton_Snap;
    case kRecord: return ui->pushButton_Record;
    case kAudio: return ui->pushButton_Audio;
    case kTalk: return ui->pushButton_Talk;
    case kInfrared: return ui->pushButton_Infrare;
    case kVFlip: return ui->pushButton_VFlip;
    case kHFlip: return ui->pushButton_HFlip;
    case kResolution: return ui->pushButton_Resolution;
    // kButtonCount itself, 9, lands here as well as negative numbers. SetButtonText relies on the
    // null to skip an unknown index.
    default: return nullptr;
    }
}

int QFormPlayerWndMenu::SetButtonText(int index, const QString& text) {
    if (QPushButton* button = ButtonAt(index)) {
        // The font is chosen anew for each text, so a short text that follows a long one gets the
        // larger size back.
        FitTheText(button, text);
        button->setText(text);
        button->setToolTip(text);
    }
    return 0;
}

int QFormPlayerWndMenu::SetButtonImage(int index, const QImage& image) {
    Q_UNUSED(index)
    Q_UNUSED(image)
    return 0;
}

// Like the slots below, this only reports the click. No text or state of the bar changes here; the
// host answers through SetButtonText.
void QFormPlayerWndMenu::slot_btnPlayStopClicked() {
    emit siganl_buttonClicked(kPlayStop);
}
void QFormPlayerWndMenu::slot_btnSnapClicked() {
    emit siganl_buttonClicked(kSnap);
}
void QFormPlayerWndMenu::slot_btnRecordClicked() {
    emit siganl_buttonClicked(kRecord);
}
void QFormPlayerWndMenu::slot_btnAudioClicked() {
    emit siganl_buttonClicked(kAudio);
}
void QFormPlayerWndMenu::slot_btnTalkClicked() {
    emit siganl_buttonClicked(kTalk);
}
void QFormPlayerWndMenu::slot_btnInfrateClicked() {
    emit siganl_buttonClicked(kInfrared);
}
void QFormPlayerWndMenu::slot_btnVFlipClicked() {
    emit siganl_buttonClicked(kVFlip);
}
void QFormPlayerWndMenu::slot_btnHFlipClicked() {
    emit siganl_buttonClicked(kHFlip);
}
void QFormPlayerWndMenu::slot_btnResutionClicked() {
    emit siganl_buttonClicked(kResolution);
}

// The form's texts are empty: texts the host gave stay away until it sets them again.
void QFormPlayerWndMenu::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
