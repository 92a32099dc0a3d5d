/*
 * Puts the generated form on the widget, deletes it in the destructor and renews its texts when
 * the application's language changes at run time.
 */
#include "qklocalrecordplayercontrol.h"
#include "ui_qklocalrecordplayercontrol.h"

#include <QEvent>

QKLocalRecordPlayerControl::QKLocalRecordPlayerControl(QWidget* parent)
    : QWidget(parent), ui(new Ui::QKLocalRecordPlayerControl) {
    ui->setupUi(this);
}

QKLocalRecordPlayerControl::~QKLocalRecordPlayerControl() {
    delete ui;
}

void QKLocalRecordPlayerControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
