/*
 * Relays one slider's signals outward with the row's index attached, so one receiver can tell
 * several rows apart. Each value change, by hand or through SetTheSliderValue, passes through
 * slot_sliderValueChanged, which keeps it in m_nValue and writes the number beside the slider. A
 * release reports that kept value.
 */
#include "qkvideocolorcomboxitem.h"

#include "brqlogcategories.h"

#include "ui_qkvideocolorcomboxitem.h"

#include <QDebug>
#include <QEvent>

QKVideoColorComboxItem::QKVideoColorComboxItem(int nIndex, QWidget* parent)
    : QWidget(parent), ui(new Ui::QKVideoColorComboxItem), m_nIndex(nIndex), m_nValue(0) {
    try {
        ui->setupUi(this);
        ui->horizontalSlider_value->setTickPosition(QSlider::TicksAbove);
        connect(ui->horizontalSlider_value, &QSlider::valueChanged, this,
                &QKVideoColorComboxItem::slot_sliderValueChanged);
        connect(ui->horizontalSlider_value, &QSlider::sliderPressed, this, &QKVideoColorComboxItem::slot_sliderPressed);
        connect(ui->horizontalSlider_value, &QSlider::sliderReleased, this,
                &QKVideoColorComboxItem::slot_sliderReleased);
        connect(ui->horizontalSlider_value, &QSlider::sliderMoved, this,
                &QKVideoColorComboxItem::slot_sliderPositionChanged);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKVideoColorComboxItem::~QKVideoColorComboxItem() {
    delete ui;
}

void QKVideoColorComboxItem::SetTheTitle(const QString& sText) {
    ui->label_title->setText(sText);
}

// Qt bounds the value to the slider's range and emits valueChanged only on a real change, so
// setting the present value again leaves the label and m_nValue as they are.
void QKVideoColorComboxItem::SetTheSliderValue(int nValue) {
    ui->horizontalSlider_value->setValue(nValue);
}

void QKVideoColorComboxItem::SetTheSliderRange(int nMin, int nMax) {
    ui->horizontalSlider_value->setRange(nMin, nMax);
}

void QKVideoColorComboxItem::slot_sliderValueChanged(int nValue) {
    // Receivers connected directly run before m_nValue is stored: they must use the argument, as
    // GetValue() still returns the previous value.
    emit signal_slideValueChanged(nValue, m_nIndex);
    m_nValue = nValue;
    ui->label_value->setText(QString::number(nValue));
}

void QKVideoColorComboxItem::slot_sliderPressed() {
    emit signal_sliderPressed(m_nIndex);
}

void QKVideoColorComboxItem::slot_sliderReleased() {
    emit signal_sliderReleased(m_nIndex);
    emit signal_sliderReleasedForValue(m_nIndex, m_nValue);
}

void QKVideoColorComboxItem::slot_sliderPositionChanged(int nPosition) {
    emit signal_sliderPositionChanged(m_nIndex, nPosition);
}

void QKVideoColorComboxItem::refreshTheUI() {
    ui->label_value->setText(QString::number(m_nValue));
}

void QKVideoColorComboxItem::changeEvent(QEvent* event) {
    // Only the number is written again here; the title comes from the owner, which passes the
    // translated text to SetTheTitle.
    if (event->type() == QEvent::LanguageChange) refreshTheUI();
}
