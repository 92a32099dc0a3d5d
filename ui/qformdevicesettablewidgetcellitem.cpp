#include "qformdevicesettablewidgetcellitem.h"

#include "ui_qformdevicesettablewidgetcellitem.h"

#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqdeviceicon.h"
#include "brqlogcategories.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "qformdevicesetrules.h"
#include "qkbuttonpicture.h"

#include <QCheckBox>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

// The default camera pictures are built into this library.
static void InitTheDeviceLibraryPictures() {
    Q_INIT_RESOURCE(devlib);
}

namespace {

QImage LoadThumbnailOf(const QString& did) {
    return brq::LoadDeviceIcon(did);
}

}  // namespace

QFormDeviceSetTableWidgetCellItem::QFormDeviceSetTableWidgetCellItem(const CKCameraInfoObj& info, int index, int row,
                                                                     int column, QWidget* parent)
    : QWidget(parent), m_cameraInfo(info), m_nRow(row), m_nColumn(column), m_nIndex(index) {
    try {
        InitTheDeviceLibraryPictures();
        ui = new Ui::QFormDeviceSetTableWidgetCellItem;
        ui->setupUi(this);
        // Names and statuses come from users and cameras: never rich text.
        ui->label_name->setTextFormat(Qt::PlainText);
        ui->label_camera_status->setTextFormat(Qt::PlainText);
        InitData();
        InitUI();
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormDeviceSetTableWidgetCellItem::~QFormDeviceSetTableWidgetCellItem() {
    qCDebug(lcUi) << "析构函数调用：--~QFormDeviceSetTableWidgetCellItem()";
    try {
        delete m_pCheckBox;
        m_pCheckBox = nullptr;
        // Nothing is disconnected from this by hand: Qt's style sheet and accessibility caches
        // forget a widget only on its destroyed signal, and every camera change builds new cells.
        delete ui;
        ui = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

bool QFormDeviceSetTableWidgetCellItem::IsChecked() const {
    return m_pCheckBox != nullptr && m_pCheckBox->checkState() != Qt::Unchecked;
}

void QFormDeviceSetTableWidgetCellItem::ShowAsNew() {
    m_bChecked = false;
    if (m_pCheckBox != nullptr) m_pCheckBox->setChecked(false);
    // The icon is kept decoded and shared: the same icon is the same copy.
    const QImage icon = LoadThumbnailOf(m_cameraInfo.m_strDID);
    if (icon.cacheKey() != m_nIconKey) {
        m_nIconKey = icon.cacheKey();
        m_thumbnail.SetPicture(icon);
        update();
    }
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_cameraInfo.m_strDID)) {
        const int status = camera->GetCameraConnectStatus();
        if (status != m_nStatus) slot_DeviceStatusChanged(m_cameraInfo.m_strDID, status);
    }
}

void QFormDeviceSetTableWidgetCellItem::ShowTheCamera(const CKCameraInfoObj& info, int index, int row, int column) {
    if (m_pCamera) disconnect(m_pCamera, nullptr, this, nullptr);
    m_pCamera = nullptr;
    m_cameraInfo = info;
    m_nIndex = index;
    m_nRow = row;
    m_nColumn = column;
    m_bChecked = false;
    if (m_pCheckBox != nullptr) m_pCheckBox->setChecked(false);
    m_strStatusText.clear();
    m_nStatus = JQP2P_STATUS_UNKNOWN;
    LoadTheThumbnail();
    FollowTheCamera();
    if (!m_pCamera) {
        // As a new cell: without a camera object both labels keep the default look and no status.
        BRQComFun::SetStyleState(ui->label_camera_status, devlib::kStyleStateProperty, QString());
        BRQComFun::SetStyleState(ui->label_name, devlib::kStyleStateProperty, QString());
        labelfit::ShowElided(ui->label_camera_status, QString());
        ShowTheName();
    }
    update();
}

void QFormDeviceSetTableWidgetCellItem::InitData() {
    m_bChecked = false;
    m_pCheckBox = nullptr;
    m_strStatusText.clear();
    m_nStatus = JQP2P_STATUS_UNKNOWN;
}

void QFormDeviceSetTableWidgetCellItem::InitUI() {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The labels' looks before their texts are fitted: each label is styled once.
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_cameraInfo.m_strDID)) {
        BRQComFun::SetStyleState(ui->label_camera_status, devlib::kStyleStateProperty, devlib::kStatusLabelState);
        BRQComFun::SetStyleState(ui->label_name, devlib::kStyleStateProperty,
                                 devlib::NameStateFor(camera->GetCameraConnectStatus()));
    }
    ShowTheName();
    LoadTheThumbnail();
    ui->pushButton_start->hide();
    if (m_pCheckBox == nullptr) {
        m_pCheckBox = new QCheckBox(this);
        m_pCheckBox->setObjectName(QStringLiteral("checkBox_select"));
        m_pCheckBox->setGeometry(5, 3, 40, 40);
    }
    update();
}

void QFormDeviceSetTableWidgetCellItem::ConnectAllSlots() {
    connect(m_pCheckBox, &QCheckBox::clicked, this, &QFormDeviceSetTableWidgetCellItem::slot_btnCheckboxChecked);
    FollowTheCamera();
}

void QFormDeviceSetTableWidgetCellItem::FollowTheCamera() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_cameraInfo.m_strDID);
    if (camera == nullptr) return;
    m_pCamera = camera;
    disconnect(camera, &QBRQCamera::signal_DeviceStatusChanged, this,
               &QFormDeviceSetTableWidgetCellItem::slot_DeviceStatusChanged);
    disconnect(camera, &QBRQCamera::signal_SucceedSnapOnePicture, this,
               &QFormDeviceSetTableWidgetCellItem::slot_SucceedSnapOnePicture);
    connect(camera, &QBRQCamera::signal_SucceedSnapOnePicture, this,
            &QFormDeviceSetTableWidgetCellItem::slot_SucceedSnapOnePicture);
    connect(camera, &QBRQCamera::signal_DeviceStatusChanged, this,
            &QFormDeviceSetTableWidgetCellItem::slot_DeviceStatusChanged);
    m_nStatus = camera->GetCameraConnectStatus();
    m_strStatusText = QBRQCamera::GetDeviceStatusStringByValue(m_nStatus);
    // The page's style sheet draws the status and the name by these states (no sheet of their own,
    // which would make a style per label in every cell of every build).
    BRQComFun::SetStyleState(ui->label_camera_status, devlib::kStyleStateProperty, devlib::kStatusLabelState);
    UpdateTheUIText();
}

void QFormDeviceSetTableWidgetCellItem::UpdateTheUIText() {
    BRQComFun::SetStyleState(ui->label_name, devlib::kStyleStateProperty, devlib::NameStateFor(m_nStatus));
    ShowTheName();
    // The cell's width is fixed: a status of a long language ends in an ellipsis, whole in its tooltip.
    labelfit::ShowElided(ui->label_camera_status, m_strStatusText);
}

// A name wider than the cell would be cut on both sides of the centred label, which grows to its
// text: it ends in an ellipsis within the cell's width instead. The tooltip names the camera whole,
// cut or not.
void QFormDeviceSetTableWidgetCellItem::ShowTheName() {
    QLabel* label = ui->label_name;
    label->ensurePolished();
    const QMargins outer = layout() != nullptr ? layout()->contentsMargins() : QMargins();
    const int room = width() - outer.left() - outer.right() - 2 * label->margin() - 2 * label->frameWidth();
    const QString& name = m_cameraInfo.m_strDeviceName;
    label->setText(labelfit::ElideToRoom(name, label->fontMetrics(), room).text);
    label->setToolTip(labelfit::PlainTip(name));
}

void QFormDeviceSetTableWidgetCellItem::LoadTheThumbnail() {
    const QImage icon = LoadThumbnailOf(m_cameraInfo.m_strDID);
    m_nIconKey = icon.cacheKey();
    m_thumbnail.SetPicture(icon);
}

QRectF QFormDeviceSetTableWidgetCellItem::PictureRect() const {
    const int h = height() - ui->label_name->height() - ui->label_camera_status->height() - 20;
    return QRectF(5.0, 10.0, static_cast<double>(width() - 10), static_cast<double>(h));
}

// ---------------------------------------------------------------- slots

void QFormDeviceSetTableWidgetCellItem::slot_btnCheckboxChecked(bool bChecked) {
    m_bChecked = bChecked;
    emit signal_checkboxChecked(bChecked, m_nRow, m_nColumn);
}

void QFormDeviceSetTableWidgetCellItem::slot_SucceedSnapOnePicture(QString sDID, const QImage&) {
    if (sDID != m_cameraInfo.m_strDID) return;
    LoadTheThumbnail();
    update();
}

void QFormDeviceSetTableWidgetCellItem::slot_DeviceStatusChanged(QString sDID, int nStatus) {
    if (sDID != m_cameraInfo.m_strDID) return;
    m_nStatus = nStatus;
    m_strStatusText = QBRQCamera::GetDeviceStatusStringByValue(nStatus);
    UpdateTheUIText();
}

// ---------------------------------------------------------------- events

void QFormDeviceSetTableWidgetCellItem::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) UpdateTheUIText();
    QWidget::mousePressEvent(e);
}

void QFormDeviceSetTableWidgetCellItem::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    m_bChecked = !m_bChecked;
    if (m_pCheckBox != nullptr) m_pCheckBox->setChecked(m_bChecked);
    // A receiver may rebuild the grid, which deletes this cell.
    QPointer<QFormDeviceSetTableWidgetCellItem> self(this);
    emit signal_mouseClicked(m_bChecked, m_cameraInfo.m_strDID);
    if (self) QWidget::mouseReleaseEvent(e);
}

void QFormDeviceSetTableWidgetCellItem::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(e);
        return;
    }
    QPointer<QFormDeviceSetTableWidgetCellItem> self(this);
    emit signal_mouseDoubleClicked(m_bChecked, m_cameraInfo.m_strDID);
    if (self) QWidget::mouseDoubleClickEvent(e);
}

void QFormDeviceSetTableWidgetCellItem::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
}
void QFormDeviceSetTableWidgetCellItem::enterEvent(QEvent* e) {
    QWidget::enterEvent(e);
}
void QFormDeviceSetTableWidgetCellItem::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
}
void QFormDeviceSetTableWidgetCellItem::resizeEvent(QResizeEvent* e) {
    // The page fixes the cell's size after building it: the name is fitted again.
    ShowTheName();
    QWidget::resizeEvent(e);
}

void QFormDeviceSetTableWidgetCellItem::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
}

void QFormDeviceSetTableWidgetCellItem::paintEvent(QPaintEvent* e) {
    {
        QPainter painter(this);
        if (m_thumbnail.IsNull())
            m_thumbnail.SetPicture(QKButtonPicture::Picture(QStringLiteral("default_camera_200_200.png")));
        m_thumbnail.Draw(painter, size(), PictureRect());
    }
    QWidget::paintEvent(e);
}

void QFormDeviceSetTableWidgetCellItem::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    // The form's texts are placeholders: the camera's name and status come back.
    if (BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_cameraInfo.m_strDID) != nullptr)
        m_strStatusText = QBRQCamera::GetDeviceStatusStringByValue(m_nStatus);
    UpdateTheUIText();
}
