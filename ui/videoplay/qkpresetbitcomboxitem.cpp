/*
 * Builds one row of a preset list and turns clicks on its two buttons into signals for the host.
 * The choose button flips a flag that decides whether the run button is visible. The run button
 * reports the row's fixed index together with that flag. Name and icon come in through setters
 * after construction.
 */
#include "qkpresetbitcomboxitem.h"

#include "brqlogcategories.h"

#include "ui_qkpresetbitcomboxitem.h"

#include <QDebug>
#include <QIcon>

QKPresetBitComboxItem::QKPresetBitComboxItem(int nIndex, QWidget* parent)
    : QWidget(parent), m_nIndex(nIndex), ui(new Ui::QKPresetBitComboxItem), m_bSet(false) {
    try {
        ui->setupUi(this);
        ui->label_preset_title->setTextFormat(Qt::PlainText);
        m_bSet = false;
        // The names stay in one column whether or not a row's run button shows.
        QSizePolicy runPolicy = ui->pushButton_run_preset->sizePolicy();
        runPolicy.setRetainSizeWhenHidden(true);
        // sizePolicy() returns a copy, so the changed policy must be set back before it has an
        // effect.
        ui->pushButton_run_preset->setSizePolicy(runPolicy);
        ui->pushButton_run_preset->hide();
        connect(ui->pushButton_choose_preset, &QPushButton::clicked, this,
                &QKPresetBitComboxItem::slot_btnSetPresetClicked);
        connect(ui->pushButton_run_preset, &QPushButton::clicked, this,
                &QKPresetBitComboxItem::slot_btnRunPresetClicked);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKPresetBitComboxItem::~QKPresetBitComboxItem() {
    delete ui;
}

void QKPresetBitComboxItem::SetTheText(const QString& sText) {
    m_strText = sText;
    ui->label_preset_title->setText(sText);
}

void QKPresetBitComboxItem::SetImage(const QIcon& icon) {
    ui->pushButton_choose_preset->setIcon(icon);
}

void QKPresetBitComboxItem::SetTitleHide(bool bHide) {
    ui->label_preset_title->setVisible(!bHide);
}

// Leaves m_bSet as it is, so the next press of the choose button still goes by the flag and not by
// what is visible.
void QKPresetBitComboxItem::SetBtnRunPresetBitHide(bool bHide) {
    ui->pushButton_run_preset->setVisible(!bHide);
}

void QKPresetBitComboxItem::slot_btnSetPresetClicked() {
    // The first press turns the flag to true and shows the run button, the second hides it again.
    // Directly connected receivers run before the visibility changes.
    m_bSet = !m_bSet;
    emit signal_btnClicked(0);
    emit signal_presetBitClicked();
    ui->pushButton_run_preset->setVisible(m_bSet);
}

void QKPresetBitComboxItem::slot_btnRunPresetClicked() {
    // The log counts from one and the signals from zero: index 0 is logged as 1.
    qCDebug(lcUi) << "QKPresetBitComboxItem::slot_btnRunPresetClicked() 调用预置位：" << m_nIndex + 1;
    emit signal_itemSelected(m_nIndex, m_bSet);
    emit signal_runPresetBitClicked(m_nIndex);
}

void QKPresetBitComboxItem::changeEvent(QEvent*) {}

void QKPresetBitComboxItem::resizeEvent(QResizeEvent*) {}

void QKPresetBitComboxItem::paintEvent(QPaintEvent*) {}
