#include "qformdevicesettreeitem.h"

#include "ui_qformdevicesettreeitem.h"

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqdeviceicon.h"
#include "brqlogcategories.h"
#include "brqrecordfolders.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "qformdevicesetrules.h"
#include "qkbuttonpicture.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

namespace {

// The least room of the status beside the name, however short its text.
constexpr int kStatusMinWidth = 40;
// Between the status and what follows it.
constexpr int kStatusRoom = 8;

}  // namespace

// The default camera pictures are built into this library.
static void InitTheDeviceListPictures() {
    Q_INIT_RESOURCE(devlib);
}

QFormDeviceSetTreeItem::QFormDeviceSetTreeItem(const CKCameraInfoObj& info, QWidget* parent)
    : QWidget(parent), m_cameraInfo(info) {
    try {
        InitTheDeviceListPictures();
        ui = new Ui::QFormDeviceSetTreeItem;
        ui->setupUi(this);
        // Names, statuses and DIDs come from users and cameras: never rich text.
        ui->label_cameraName->setTextFormat(Qt::PlainText);
        ui->label_camera_status->setTextFormat(Qt::PlainText);
        ui->label_DID->setTextFormat(Qt::PlainText);
        InitData();
        InitUI();
        ConnectAllSlots();
        UpdateTheUIText();
        UpdateThePicture();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormDeviceSetTreeItem::~QFormDeviceSetTreeItem() {
    qCDebug(lcUi) << "析构函数调用：--~QFormDeviceSetTreeItem()";
    try {
        // Nothing is disconnected from this by hand: Qt's style sheet and accessibility caches
        // forget a widget only on its destroyed signal, and every camera change builds new rows.
        delete ui;
        ui = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

bool QFormDeviceSetTreeItem::IsChecked() const {
    return ui->checkBox_select->checkState() != Qt::Unchecked;
}

void QFormDeviceSetTreeItem::InitData() {
    m_bChecked = false;
    m_strStatusText.clear();
    m_nStatus = JQP2P_STATUS_UNKNOWN;
    m_nRecordCount = 0;
    m_nImageCount = 0;
}

void QFormDeviceSetTreeItem::InitUI() {
    m_strDID = m_cameraInfo.m_strDID;
    // The labels' looks before their texts are fitted: each label is styled once.
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID)) {
        BRQComFun::SetStyleState(ui->label_camera_status, devlib::kStyleStateProperty, devlib::kStatusLabelState);
        BRQComFun::SetStyleState(ui->label_cameraName, devlib::kStyleStateProperty,
                                 devlib::NameStateFor(camera->GetCameraConnectStatus()));
    }
    LoadTheThumbnail();
    const QString folder =
        BRQRecordFolders::CameraFolder(BRQCameraDirectory::Current()->AppSettings().recordPath.Value(), m_strDID);
    m_nRecordCount = BRQRecordFolders::RecordCount(folder);
    m_nImageCount = BRQRecordFolders::ImageCount(folder);
    SetTheCameraTexts();
}

void QFormDeviceSetTreeItem::ShowAsNew() {
    if (ui->checkBox_select->checkState() != Qt::Unchecked) ui->checkBox_select->setChecked(false);
    m_bChecked = false;
    const QString folder =
        BRQRecordFolders::CameraFolder(BRQCameraDirectory::Current()->AppSettings().recordPath.Value(), m_strDID);
    const int records = BRQRecordFolders::RecordCount(folder);
    const int images = BRQRecordFolders::ImageCount(folder);
    if (records != m_nRecordCount || images != m_nImageCount) {
        m_nRecordCount = records;
        m_nImageCount = images;
        SetTheCameraTexts();
    }
    // The icon is kept decoded and shared: the same icon is the same copy.
    const QImage icon = brq::LoadDeviceIcon(m_strDID);
    if (icon.cacheKey() != m_nIconKey) {
        m_nIconKey = icon.cacheKey();
        m_imageThumbnail = icon;
        UpdateThePicture();
    }
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID)) {
        const int status = camera->GetCameraConnectStatus();
        if (status != m_nStatus) slot_DeviceStatusChanged(m_strDID, status);
    }
}

void QFormDeviceSetTreeItem::SetTheCameraTexts() {
    ui->label_DID->setText(m_strDID);
    ui->pushButton_localVideo->setText(devlib::RecordCountText(tr("Local Record"), m_nRecordCount));
    ui->pushButton_localPhoto->setText(devlib::ImageCountText(tr("Local Image"), m_nImageCount));
    FitTheTexts();
}

// The row is built before the list adopts it, in the fonts it has alone; the list's style sheet
// then gives smaller ones. Measured again on every style or font change, so the texts keep the
// room they are drawn in, no more, and a row of a long language still fits the list.
void QFormDeviceSetTreeItem::FitTheTexts() {
    // A DID is read and typed by hand: it always shows whole.
    labelfit::FitColumn({ui->label_DID});
    // The counts stay readable in every language: the spacer gives way first.
    labelfit::FitButton(ui->pushButton_localVideo);
    labelfit::FitButton(ui->pushButton_localPhoto);
    FitTheStatus();
    ShowTheName();
}

// The status keeps the room its (small) text needs, no more: a row of a long language then still
// fits the name beside it.
void QFormDeviceSetTreeItem::FitTheStatus() {
    QLabel* status = ui->label_camera_status;
    status->ensurePolished();
    const QMargins m = status->contentsMargins();
    const int text = status->fontMetrics().horizontalAdvance(m_strStatusText) + 2 * status->margin();
    status->setMinimumWidth(qMax(kStatusMinWidth, text + m.left() + m.right() + kStatusRoom));
}

// The row's layout gives the name its width: a name wider than that ends in an ellipsis, whole in
// its tooltip, again at each change of the width.
void QFormDeviceSetTreeItem::ShowTheName() {
    labelfit::ShowElided(ui->label_cameraName, m_cameraInfo.m_strDeviceName);
}

void QFormDeviceSetTreeItem::LoadTheThumbnail() {
    m_imageThumbnail = brq::LoadDeviceIcon(m_strDID);
    m_nIconKey = m_imageThumbnail.cacheKey();
}

void QFormDeviceSetTreeItem::ConnectAllSlots() {
    connect(ui->checkBox_select, &QCheckBox::stateChanged, this, &QFormDeviceSetTreeItem::slot_checkBoxStateChanged);
    connect(ui->pushButton_localPhoto, &QPushButton::clicked, this,
            &QFormDeviceSetTreeItem::slot_buttonLocalPhotoClicked);
    connect(ui->pushButton_localVideo, &QPushButton::clicked, this,
            &QFormDeviceSetTreeItem::slot_buttonLocalVideoClicked);
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (camera == nullptr) return;
    disconnect(camera, &QBRQCamera::signal_DeviceStatusChanged, this,
               &QFormDeviceSetTreeItem::slot_DeviceStatusChanged);
    disconnect(camera, &QBRQCamera::signal_SucceedSnapOnePicture, this,
               &QFormDeviceSetTreeItem::slot_SucceedSnapOnePicture);
    connect(camera, &QBRQCamera::signal_SucceedSnapOnePicture, this,
            &QFormDeviceSetTreeItem::slot_SucceedSnapOnePicture);
    connect(camera, &QBRQCamera::signal_DeviceStatusChanged, this, &QFormDeviceSetTreeItem::slot_DeviceStatusChanged);
    m_nStatus = camera->GetCameraConnectStatus();
    m_strStatusText = QBRQCamera::GetDeviceStatusStringByValue(m_nStatus);
    // The page's style sheet draws the status and the name by these states.
    BRQComFun::SetStyleState(ui->label_camera_status, devlib::kStyleStateProperty, devlib::kStatusLabelState);
    ui->label_camera_status->setText(m_strStatusText);
    UpdateTheUIText();
}

void QFormDeviceSetTreeItem::UpdateTheUIText() {
    BRQComFun::SetStyleState(ui->label_cameraName, devlib::kStyleStateProperty, devlib::NameStateFor(m_nStatus));
    ui->label_camera_status->setText(m_strStatusText);
    FitTheStatus();
}

void QFormDeviceSetTreeItem::UpdateThePicture() {
    if (m_imageThumbnail.isNull())
        m_imageThumbnail = QKButtonPicture::Picture(QStringLiteral("default_camera_40_40.png"));
    if (m_imageThumbnail.isNull()) return;
    const QPixmap pixmap = QPixmap::fromImage(m_imageThumbnail);
    if (!pixmap.isNull())
        ui->label_icon->setPixmap(pixmap.scaled(ui->label_icon->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// ---------------------------------------------------------------- slots

void QFormDeviceSetTreeItem::slot_buttonLocalPhotoClicked() {
    emit signal_LocalPhotoClicked(m_strDID);
}
void QFormDeviceSetTreeItem::slot_buttonLocalVideoClicked() {
    emit signal_LocalVideoClicked(m_strDID);
}
void QFormDeviceSetTreeItem::slot_buttonLocalPhotoDoubleClicked() {
    emit signal_LocalPhotoDoubleClicked(m_strDID);
}
void QFormDeviceSetTreeItem::slot_buttonLocalVideoDoubleClicked() {
    emit signal_LocalVideoDoubleClicked(m_strDID);
}

void QFormDeviceSetTreeItem::slot_checkBoxStateChanged(int bChecked) {
    if (bChecked == Qt::PartiallyChecked) return;
    m_bChecked = bChecked == Qt::Checked;
    emit signal_checkBoxChanged(m_bChecked);
}

void QFormDeviceSetTreeItem::slot_SucceedSnapOnePicture(QString sDID, const QImage&) {
    if (sDID != m_strDID) return;
    LoadTheThumbnail();
    UpdateThePicture();
}

void QFormDeviceSetTreeItem::slot_DeviceStatusChanged(QString sDID, int nStatus) {
    // The camera object sends its own DID; another one's status must not change this row.
    if (sDID != m_strDID) return;
    m_nStatus = nStatus;
    m_strStatusText = QBRQCamera::GetDeviceStatusStringByValue(nStatus);
    UpdateTheUIText();
}

// ---------------------------------------------------------------- events

void QFormDeviceSetTreeItem::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) UpdateTheUIText();
    QWidget::mousePressEvent(e);
}

void QFormDeviceSetTreeItem::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    // Receivers may rebuild the list, which deletes this row.
    QPointer<QFormDeviceSetTreeItem> self(this);
    const bool flag = !m_bChecked;
    m_bChecked = flag;
    ui->checkBox_select->setChecked(flag);
    if (!self) return;
    emit signal_mouseClicked(flag, m_strDID);
    if (self) QWidget::mouseReleaseEvent(e);
}

void QFormDeviceSetTreeItem::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(e);
        return;
    }
    QPointer<QFormDeviceSetTreeItem> self(this);
    emit signal_mouseDoubleClicked(m_bChecked, m_strDID);
    if (self) QWidget::mouseDoubleClickEvent(e);
}

void QFormDeviceSetTreeItem::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
}
void QFormDeviceSetTreeItem::enterEvent(QEvent* e) {
    QWidget::enterEvent(e);
}
void QFormDeviceSetTreeItem::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
}
void QFormDeviceSetTreeItem::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
}
void QFormDeviceSetTreeItem::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
}

void QFormDeviceSetTreeItem::changeEvent(QEvent* e) {
    if (ui != nullptr && (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange)) {
        FitTheTexts();
        return;
    }
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    // The form's texts are placeholders: the camera's texts and counts come back.
    SetTheCameraTexts();
    if (BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID) != nullptr)
        m_strStatusText = QBRQCamera::GetDeviceStatusStringByValue(m_nStatus);
    UpdateTheUIText();
}
