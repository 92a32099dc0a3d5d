/*
 * Creates the button pad from its generated form, owns that form and renews its texts when the
 * language changes.
 */
#include "qkptzcontrolwidget.h"
#include "ui_qkptzcontrolwidget.h"

#include <QEvent>

QKPTZControlWidget::QKPTZControlWidget(QWidget* parent) : QWidget(parent), ui(new Ui::QKPTZControlWidget) {
    ui->setupUi(this);
}

QKPTZControlWidget::~QKPTZControlWidget() {
    delete ui;
    ui = nullptr;
}

void QKPTZControlWidget::refreshTheUI() {}

void QKPTZControlWidget::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
