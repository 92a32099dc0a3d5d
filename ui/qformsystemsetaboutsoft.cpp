/*
 * Shows a fixed application version beside the version string that QBRQCamera reports, and writes
 * both again after a language change.
 */
#include "qformsystemsetaboutsoft.h"

#include "ui_qformsystemsetaboutsoft.h"

#include "brqlogcategories.h"
#include "labelfit.h"
#include "qbrqcamera.h"

#include <QDebug>
#include <QEvent>

QFormSystemSetAboutSoft::QFormSystemSetAboutSoft(QWidget* parent)
    : QWidget(parent), ui(new Ui::QFormSystemSetAboutSoft) {
    try {
        ui->setupUi(this);
        InitUI();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormSystemSetAboutSoft::~QFormSystemSetAboutSoft() {
    qCDebug(lcUi) << "析构函数调用：--~QFormSystemSetAboutSoft()";
    delete ui;
}

void QFormSystemSetAboutSoft::InitUI() {
    // InitUI also runs after a retranslation, so the title column is fitted again to titles whose
    // length has changed.
    labelfit::FitColumn({ui->label_AppVerion_title, ui->label_SDKVersion_title});
    ui->label_AppVerion_value->setText(QStringLiteral("1.0.0"));
    ui->label_SDKVersion_value->setText(QBRQCamera::GetSDKVersion());
}

void QFormSystemSetAboutSoft::refreshTheUI() {
    InitUI();
}

void QFormSystemSetAboutSoft::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        // It has to come before InitUI, which would otherwise have its texts overwritten.
        ui->retranslateUi(this);  // empties both values
        InitUI();
    }
}
