/*
 * Turns a click on its one button into signal_btnStartAllVideoClicked and shows the picture it is
 * told to show. A click does not change the picture by itself; the receiver has to call
 * SetTheStartAllButtonStyle once the new state is known.
 */
#include "qkvideocontrolselectallwidget.h"

#include "ui_qkvideocontrolselectallwidget.h"

#include <QDebug>
#include <QEvent>

#include "brqlogcategories.h"
#include "qkbuttonpicture.h"

QKVideoControlSelectAllWidget::QKVideoControlSelectAllWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::QKVideoControlSelectAllWidget) {
    ui->setupUi(this);
    try {
        ui->pushButton_select_all->setToolTip(tr("Play/Stop all"));
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKVideoControlSelectAllWidget::~QKVideoControlSelectAllWidget() {
    delete ui;
}

void QKVideoControlSelectAllWidget::ConnectAllSlots() {
    // The constructor already makes this connection, and the method is public.
    // Qt::UniqueConnection turns a further call into a no-op; without it one click would be
    // announced twice.
    connect(ui->pushButton_select_all, &QPushButton::clicked, this,
            &QKVideoControlSelectAllWidget::slot_btnStartAllVideoClicked, Qt::UniqueConnection);
}

void QKVideoControlSelectAllWidget::SetTheStartAllButtonStyle(bool playAll) {
    QKButtonPicture::Apply(ui->pushButton_select_all, playAll ? QStringLiteral("btn_video_player_all.png")
                                                              : QStringLiteral("btn_stop_all_video.png"));
}

void QKVideoControlSelectAllWidget::slot_btnStartAllVideoClicked() {
    emit signal_btnStartAllVideoClicked();
}

void QKVideoControlSelectAllWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
