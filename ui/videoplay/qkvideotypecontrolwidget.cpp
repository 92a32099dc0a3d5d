/*
 * Works three picture buttons as one exclusive choice. A click clears all three, marks its own
 * button and then emits that button's index, while a host can set the same mark through
 * SetTheButtonBeingSelected without a signal. Both paths end in SetTheButtonStyle, which turns an
 * index into a button and a picture name.
 */
#include "qkvideotypecontrolwidget.h"

#include "ui_qkvideotypecontrolwidget.h"

#include <QDebug>
#include <QEvent>

#include "brqlogcategories.h"
#include "qkbuttonpicture.h"

QKVideoTypeControlWidget::QKVideoTypeControlWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::QKVideoTypeControlWidget) {
    try {
        ui->setupUi(this);
        InitUI();
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKVideoTypeControlWidget::~QKVideoTypeControlWidget() {
    delete ui;
}

void QKVideoTypeControlWidget::InitUI() {
    ui->pushButton_LiveVideo->setToolTip(tr("Live Video"));
    ui->pushButton_LocalRecord->setToolTip(tr("Local Record"));
    ui->pushButton_RemoteRecord->setToolTip(tr("Remote Record"));
}

// Callable from outside after the constructor has run it: the unique connections keep a second
// call from making one click emit twice.
void QKVideoTypeControlWidget::ConnectAllSlots() {
    connect(ui->pushButton_LiveVideo, &QPushButton::clicked, this, &QKVideoTypeControlWidget::slot_btnWatchVideoClicked,
            Qt::UniqueConnection);
    connect(ui->pushButton_LocalRecord, &QPushButton::clicked, this,
            &QKVideoTypeControlWidget::slot_btnLocalRecordClicked, Qt::UniqueConnection);
    connect(ui->pushButton_RemoteRecord, &QPushButton::clicked, this,
            &QKVideoTypeControlWidget::slot_btnRemoteRecordClicked, Qt::UniqueConnection);
}

// Index 1 gives btn_local_record_checked.png when selected and btn_local_record.png when not; an
// index outside 0 to 2 changes nothing.
void QKVideoTypeControlWidget::SetTheButtonStyle(int index, bool selected) {
    QPushButton* button = nullptr;
    QString base;
    switch (index) {
    case 0:
        button = ui->pushButton_LiveVideo;
        base = QStringLiteral("btn_live_video");
        break;
    case 1:
        button = ui->pushButton_LocalRecord;
        base = QStringLiteral("btn_local_record");
        break;
    case 2:
        button = ui->pushButton_RemoteRecord;
        base = QStringLiteral("btn_remote_record");
        break;
    default: return;
    }
    QKButtonPicture::Apply(button, base + (selected ? "_checked.png" : ".png"));
}

void QKVideoTypeControlWidget::SetAllButtonUnSelected() {
    for (int index = 0; index < 3; ++index) SetTheButtonStyle(index, false);
}

// Emits nothing, so a signal_buttonClicked handler can call it without a loop. With selected
// false, or an index outside 0 to 2, all three buttons end up plain; the answer is true either
// way.
bool QKVideoTypeControlWidget::SetTheButtonBeingSelected(int index, bool selected) {
    SetAllButtonUnSelected();
    SetTheButtonStyle(index, selected);
    return true;
}

// Marks before it emits, so a directly connected handler that marks another button has the last
// word.
void QKVideoTypeControlWidget::SelectAndReport(int index) {
    SetAllButtonUnSelected();
    SetTheButtonStyle(index, true);
    emit signal_buttonClicked(index);
}

void QKVideoTypeControlWidget::slot_btnWatchVideoClicked() {
    SelectAndReport(0);
}

void QKVideoTypeControlWidget::slot_btnLocalRecordClicked() {
    SelectAndReport(1);
}

void QKVideoTypeControlWidget::slot_btnRemoteRecordClicked() {
    SelectAndReport(2);
}

void QKVideoTypeControlWidget::paintEvent(QPaintEvent*) {}

void QKVideoTypeControlWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
