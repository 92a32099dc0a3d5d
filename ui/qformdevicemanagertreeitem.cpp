/*
 * Shows one list row's check box over a background picture and keeps a separate checked record,
 * m_bChecked. A left release that reaches the row flips the record and writes it to the box.
 * slot_btnCheckboxChecked instead takes the state from its argument and reports it with the stored
 * row and column.
 */
#include "qformdevicemanagertreeitem.h"
#include "ui_qformdevicemanagertreeitem.h"

#include "qkbuttonpicture.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

QFormDeviceManagerTreeItem::QFormDeviceManagerTreeItem(QWidget* parent) : QWidget(parent) {
    ui = new Ui::QFormDeviceManagerTreeItem;
    ui->setupUi(this);
}

QFormDeviceManagerTreeItem::~QFormDeviceManagerTreeItem() {
    delete ui;
    ui = nullptr;
}

void QFormDeviceManagerTreeItem::SetChecked(bool bChecked) {
    ui->checkBox->setChecked(bChecked);
}

// Any state but Unchecked counts as checked, a partly checked box included. The record is
// refreshed too, so the next slot_cellClicked flips from what the box shows.
bool QFormDeviceManagerTreeItem::IsChecked() {
    m_bChecked = ui->checkBox->checkState() != Qt::Unchecked;
    return m_bChecked;
}

void QFormDeviceManagerTreeItem::SetRowAndColumn(int nRow, int nCol) {
    m_nRow = nRow;
    m_nCol = nCol;
}

void QFormDeviceManagerTreeItem::InitData() {}
void QFormDeviceManagerTreeItem::InitUI() {}
void QFormDeviceManagerTreeItem::ConnectAllSlots() {}
void QFormDeviceManagerTreeItem::SetCamearName(QString name) {
    Q_UNUSED(name)
}
void QFormDeviceManagerTreeItem::SetTheStyleSheet() {}
void QFormDeviceManagerTreeItem::RefreshTheUI() {}
void QFormDeviceManagerTreeItem::ClearAllResource() {}

void QFormDeviceManagerTreeItem::slot_btnCheckboxChecked(bool bChecked) {
    m_bChecked = bChecked;
    emit signal_checkboxChecked(bChecked, m_nRow, m_nCol);
}

// Flips the record rather than the box's own state, and emits no signal of this class itself.
void QFormDeviceManagerTreeItem::slot_cellClicked() {
    m_bChecked = !m_bChecked;
    ui->checkBox->setChecked(m_bChecked);
}

void QFormDeviceManagerTreeItem::slot_btnMiddleClicked() {}

void QFormDeviceManagerTreeItem::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
}

void QFormDeviceManagerTreeItem::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) slot_cellClicked();
    QWidget::mouseReleaseEvent(e);
}

void QFormDeviceManagerTreeItem::mouseDoubleClickEvent(QMouseEvent* e) {
    QWidget::mouseDoubleClickEvent(e);
}
void QFormDeviceManagerTreeItem::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
}
void QFormDeviceManagerTreeItem::enterEvent(QEvent* e) {
    QWidget::enterEvent(e);
}
void QFormDeviceManagerTreeItem::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
}
void QFormDeviceManagerTreeItem::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
}

void QFormDeviceManagerTreeItem::paintEvent(QPaintEvent* e) {
    {
        // The inner block ends this painter before the base class's handler runs.
        QPainter painter(this);
        // Looked up again at every repaint while it cannot be read.
        if (m_imageDevice.IsNull())
            m_imageDevice.SetPicture(
                QImage(QKButtonPicture::PathOf(QStringLiteral("default_video_bg_200_200.png")), "PNG"));
        // The picture is inset 5 at the sides and 10 at the top, with 50 left free below: a 200 by
        // 200 row gives it 190 by 140.
        m_imageDevice.Draw(painter, size(), QRectF(5.0, 10.0, width() - 10, height() - 60));
    }
    QWidget::paintEvent(e);
}

void QFormDeviceManagerTreeItem::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
