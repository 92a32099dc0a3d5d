/*
 * Builds the bar from its generated form, deletes that form object with the widget and lets it
 * translate its texts again on a language change.
 */
#include "qkremoterecordplayercontrol.h"
#include "ui_qkremoterecordplayercontrol.h"

#include <QEvent>

QKRemoteRecordPlayerControl::QKRemoteRecordPlayerControl(QWidget* parent)
    : QWidget(parent), ui(new Ui::QKRemoteRecordPlayerControl) {
    ui->setupUi(this);
}

QKRemoteRecordPlayerControl::~QKRemoteRecordPlayerControl() {
    delete ui;
}

void QKRemoteRecordPlayerControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
