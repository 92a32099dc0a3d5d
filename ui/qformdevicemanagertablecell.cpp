/*
 * Shows one registered camera as a table cell: a painted picture, the DID cut to fit, the
 * connection status and a check box. The constructor fills the cell from a copy of the camera's
 * record, then looks up the live camera object by DID and follows its signals. From there each
 * signal leads to a reload of the picture or a new status text, followed by a repaint. The title
 * is fitted again on resize, and both texts are written again on a language change.
 */
#include "qformdevicemanagertablecell.h"
#include "ui_qformdevicemanagertablecell.h"

#include "brqcameradirectory.h"
#include "brqdeviceicon.h"
#include "brqlogcategories.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "qkbuttonpicture.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

// The default camera picture is built into this library.
static void InitTheCellPictures() {
    // Resources in a static library are not registered unless this macro runs. It declares a
    // global function, so it must stay outside any namespace; running it for each cell is
    // harmless.
    Q_INIT_RESOURCE(devlib);
}

QFormDeviceManagerTableCell::QFormDeviceManagerTableCell(const CKCameraInfoObj& cameraInfo, int nRow, int nCol,
                                                         QWidget* parent)
    : QWidget(parent), m_nRow(nRow), m_nCol(nCol), m_bChecked(false), m_cameraInfo(cameraInfo) {
    InitTheCellPictures();
    ui = new Ui::QFormDeviceManagerTableCell;
    ui->setupUi(this);
    // The DID and the status come from users and cameras: never rich text.
    ui->label_LeftBottom1->setTextFormat(Qt::PlainText);
    ui->label_LeftBottom2->setTextFormat(Qt::PlainText);
    // The order matters: InitData empties the status text, which ConnectAllSlots then fills from
    // the live camera.
    InitData();
    InitUI();
    ConnectAllSlots();
}

QFormDeviceManagerTableCell::~QFormDeviceManagerTableCell() {
    delete ui;
    ui = nullptr;
}

void QFormDeviceManagerTableCell::InitData() {
    m_strStatus.clear();
}

void QFormDeviceManagerTableCell::InitUI() {
    m_strTitle = m_cameraInfo.m_strDID;
    ShowTheTitle();
    LoadThePicture();
    ui->pushButton_Middle->hide();
    update();
}

// With no camera object for the DID, the cell keeps its title and picture but shows no live
// status. Disconnecting first keeps a repeated call from running each slot twice per signal. The
// status is read after connecting, so the label starts with the current value instead of waiting
// for the next change.
void QFormDeviceManagerTableCell::ConnectAllSlots() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_cameraInfo.m_strDID);
    if (camera == nullptr) return;
    disconnect(camera, &QBRQCamera::signal_DeviceStatusChanged, this,
               &QFormDeviceManagerTableCell::slot_DeviceStatusChanged);
    disconnect(camera, &QBRQCamera::signal_SucceedSnapOnePicture, this,
               &QFormDeviceManagerTableCell::slot_SucceedSnapOnePicture);
    connect(camera, &QBRQCamera::signal_SucceedSnapOnePicture, this,
            &QFormDeviceManagerTableCell::slot_SucceedSnapOnePicture);
    connect(camera, &QBRQCamera::signal_DeviceStatusChanged, this,
            &QFormDeviceManagerTableCell::slot_DeviceStatusChanged);
    ui->label_LeftBottom2->setStyleSheet(QStringLiteral("color:rgb(0,255,0); font-size:8px;"));
    ShowTheStatus(camera->GetCameraConnectStatus());
    qCDebug(lcUi) << "device status" << m_strStatus;
}

// A DID wider than the cell would be cut on both sides of the centred label, which grows to its
// text: it ends in an ellipsis within the cell's width instead. The tooltip shows the whole DID, cut
// or not.
void QFormDeviceManagerTableCell::ShowTheTitle() {
    QLabel* label = ui->label_LeftBottom1;
    // Polishing applies the style sheet's font, without which the DID would be measured in the
    // wrong one.
    label->ensurePolished();
    const QMargins outer = layout() != nullptr ? layout()->contentsMargins() : QMargins();
    // For example, a cell 200 wide with side margins of 9, no label margin or frame and an icon
    // capped at 20 leaves 200 - 18 - 20 = 162 pixels. The icon needs a maximum width set in the
    // form: Qt's default maximum would make the room negative.
    const int room = width() - outer.left() - outer.right() - 2 * label->margin() - 2 * label->frameWidth() -
                     ui->label_RightBottomIcon->maximumWidth();
    label->setText(labelfit::ElideToRoom(m_strTitle, label->fontMetrics(), room).text);
    label->setToolTip(labelfit::PlainTip(m_strTitle));
}

void QFormDeviceManagerTableCell::LoadThePicture() {
    // Measured before it is read, and read no larger than a page draws it; null draws the default.
    m_imageDevice.SetPicture(brq::LoadDeviceIcon(m_cameraInfo.m_strDID));
}

void QFormDeviceManagerTableCell::ShowTheStatus(int nStatus) {
    // The number is kept beside the text so that changeEvent can look the text up again in another
    // language.
    m_nStatus = nStatus;
    m_strStatus = QBRQCamera::GetDeviceStatusStringByValue(nStatus);
    ui->label_LeftBottom2->setText(m_strStatus);
}

void QFormDeviceManagerTableCell::SetChecked(bool bChecked) {
    ui->checkBox->setChecked(bChecked);
}

bool QFormDeviceManagerTableCell::IsChecked() {
    // The box itself is read, and the stored flag brought up to date with it. A partially checked
    // box counts as checked.
    m_bChecked = ui->checkBox->checkState() != Qt::Unchecked;
    return m_bChecked;
}

void QFormDeviceManagerTableCell::SetCamearName(QString name) {
    Q_UNUSED(name)
}
void QFormDeviceManagerTableCell::SetTheStyleSheet() {}
void QFormDeviceManagerTableCell::RefreshTheUI() {}
void QFormDeviceManagerTableCell::ClearAllResource() {}

// ---------------------------------------------------------------- slots

void QFormDeviceManagerTableCell::slot_btnCheckboxChecked(bool bChecked) {
    m_bChecked = bChecked;
    emit signal_checkboxChecked(bChecked, m_nRow, m_nCol);
}

void QFormDeviceManagerTableCell::slot_cellClicked() {
    m_bChecked = !m_bChecked;
    ui->checkBox->setChecked(m_bChecked);
}

void QFormDeviceManagerTableCell::slot_btnMiddleClicked() {}

void QFormDeviceManagerTableCell::slot_SucceedSnapOnePicture(QString sDID, const QImage& snapImage) {
    // The snapshot passed in is not drawn: the picture is loaded again by DID, as at construction.
    Q_UNUSED(snapImage)
    if (sDID != m_cameraInfo.m_strDID) return;
    LoadThePicture();
    update();
}

void QFormDeviceManagerTableCell::slot_DeviceStatusChanged(QString sDID, int nStatus) {
    if (sDID != m_cameraInfo.m_strDID) return;
    ShowTheStatus(nStatus);
    update();
}

// ---------------------------------------------------------------- events

void QFormDeviceManagerTableCell::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
}

void QFormDeviceManagerTableCell::mouseReleaseEvent(QMouseEvent* e) {
    // A click anywhere on the cell that reaches it toggles the box. Qt sends two releases for a
    // double click, so the box is toggled twice and ends as it began.
    if (e->button() == Qt::LeftButton) slot_cellClicked();
    QWidget::mouseReleaseEvent(e);
}

void QFormDeviceManagerTableCell::mouseDoubleClickEvent(QMouseEvent* e) {
    QWidget::mouseDoubleClickEvent(e);
}
void QFormDeviceManagerTableCell::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
}
void QFormDeviceManagerTableCell::enterEvent(QEvent* e) {
    QWidget::enterEvent(e);
}
void QFormDeviceManagerTableCell::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
}
void QFormDeviceManagerTableCell::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
}

void QFormDeviceManagerTableCell::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The room for the DID depends on the cell's width, so the cut is made again from the full
    // title, and a wider cell shows more of it.
    ShowTheTitle();
}

void QFormDeviceManagerTableCell::paintEvent(QPaintEvent* e) {
    {
        // The inner block ends the painter before the base class handles the event. In a 200 by
        // 200 cell the picture's area is 190 by 140, starting at (5, 10), which leaves 50 pixels
        // below it for the labels.
        QPainter painter(this);
        if (m_imageDevice.IsNull())
            m_imageDevice.SetPicture(
                QImage(QKButtonPicture::PathOf(QStringLiteral("default_camera_200_200.png")), "PNG"));
        m_imageDevice.Draw(painter, size(), QRectF(5.0, 10.0, width() - 10, height() - 60));
    }
    QWidget::paintEvent(e);
}

void QFormDeviceManagerTableCell::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    // This must come first, as it writes the form's own texts over the labels.
    ui->retranslateUi(this);
    // The form's texts are empty: the DID comes back, and the status in the new language.
    ShowTheTitle();
    if (m_nStatus >= 0) ShowTheStatus(m_nStatus);
}
