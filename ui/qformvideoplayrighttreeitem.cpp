#include "qformvideoplayrighttreeitem.h"

#include "brqlogcategories.h"
#include "ui_qformvideoplayrighttreeitem.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqdeviceicon.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "qkbuttonpicture.h"

namespace {
// The property the video page's style sheet draws the labels by ("video_manager.css"): the status
// bold green once it is "status", the name bold green when "connected" and bold red when
// "notConnected". No sheet of their own, which would make a style per label in every row built.
const char* const kLook = "look";
}  // namespace

QFormVideoPlayRightTreeItem::QFormVideoPlayRightTreeItem(const CKCameraInfoObj& info, QWidget* parent)
    : QWidget(parent), m_cameraInfo(info), ui(new Ui::QFormVideoPlayRightTreeItem) {
    try {
        ui->setupUi(this);
        // Names and statuses come from users and cameras: never rich text.
        ui->label_top_right_title->setTextFormat(Qt::PlainText);
        ui->label_bottom_right_text2->setTextFormat(Qt::PlainText);
        m_strDID = m_cameraInfo.m_strDID;
        InitData();
        ConnectAllSlots();
        InitUI();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormVideoPlayRightTreeItem::~QFormVideoPlayRightTreeItem() {
    qCDebug(lcUi) << "析构函数调用：--~QFormVideoPlayRightTreeItem()";
    try {
        delete m_pMenu;
        m_pMenu = nullptr;
        m_pActionPlay = m_pActionConnect = m_pActionFindRecord = nullptr;
        // Nothing is disconnected from this by hand: Qt's style sheet and accessibility caches
        // forget a widget only on its destroyed signal, and every camera change builds new rows.
        delete ui;
        ui = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

void QFormVideoPlayRightTreeItem::InitData() {
    m_strStatusText.clear();
    m_nConnectStatus = JQP2P_STATUS_UNKNOWN;
    m_pMenu = nullptr;
    m_pActionPlay = m_pActionFindRecord = m_pActionConnect = nullptr;
    m_nVideoStatus = BRQ_MEDIA_STATUS_STOPPED;
}

void QFormVideoPlayRightTreeItem::ConnectAllSlots() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (camera == nullptr) return;
    connect(camera, &QBRQCamera::signal_SucceedSnapOnePicture, this,
            &QFormVideoPlayRightTreeItem::slot_SucceedSnapOnePicture, Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_DeviceStatusChanged, this,
            &QFormVideoPlayRightTreeItem::slot_DeviceStatusChanged, Qt::QueuedConnection);
}

void QFormVideoPlayRightTreeItem::InitUI() {
    ui->pushButton_start->hide();
    if (m_pMenu == nullptr) {
        m_pMenu = new QMenu(this);
        m_pMenu->setObjectName("menu_video_manager_tree_item");
        m_pActionPlay = new QAction(tr("Play"), this);
        m_pActionFindRecord = new QAction(tr("Find Record"), this);
        m_pActionConnect = new QAction(tr("Connect"), this);
        m_pMenu->addAction(m_pActionPlay);
        m_pMenu->addAction(m_pActionConnect);
        m_pMenu->addAction(m_pActionFindRecord);
        connect(m_pMenu, &QMenu::triggered, this, &QFormVideoPlayRightTreeItem::slot_menuActionTriggered);
    }
    setWindowFlags(Qt::FramelessWindowHint);
    // The labels' looks before their texts are fitted: each label is styled once.
    BRQComFun::SetStyleState(ui->label_top_right_title, kLook, QStringLiteral("status"));
    LoadTheThumbnail();
    UpdateTheConnectStatus();
    ShowTheName();
    update();
}

void QFormVideoPlayRightTreeItem::LoadTheThumbnail() {
    m_imageThumbnail = brq::LoadDeviceIcon(m_strDID);
}

int QFormVideoPlayRightTreeItem::UpdateTheConnectStatus() {
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID)) {
        m_nConnectStatus = camera->GetCameraConnectStatus();
        m_nVideoStatus = camera->GetVideoStatus();
        ChangeTheDeviceStatusText(m_nConnectStatus);
    }
    UpdateTheMenuText();
    return 0;
}

int QFormVideoPlayRightTreeItem::ChangeTheDeviceStatusText(int nStatus) {
    m_nConnectStatus = nStatus;
    m_strStatusText = QBRQCamera::GetDeviceStatusStringByValue(nStatus);
    BRQComFun::SetStyleState(
        ui->label_bottom_right_text2, kLook,
        nStatus == JQP2P_STATUS_CONNECTED ? QStringLiteral("connected") : QStringLiteral("notConnected"));
    // The row is as wide as the list shows it, less a scroll bar when there is one: a status of a
    // long language ends in an ellipsis there, whole in its tooltip.
    labelfit::ShowElided(ui->label_top_right_title, m_strStatusText);
    return 0;
}

// The row is as wide as the list shows it, less a scroll bar when there is one: a name wider than
// that ends in an ellipsis, whole in its tooltip.
void QFormVideoPlayRightTreeItem::ShowTheName() {
    labelfit::ShowElided(ui->label_bottom_right_text2, m_cameraInfo.m_strDeviceName);
}

int QFormVideoPlayRightTreeItem::UpdateTheMenuText() {
    const bool connected = m_nConnectStatus == JQP2P_STATUS_CONNECTED;
    SetThePlayAction(m_nVideoStatus == BRQ_MEDIA_STATUS_RUNNING);
    if (m_pActionPlay != nullptr) m_pActionPlay->setEnabled(connected);
    SetTheConnectAction(connected);
    if (m_pActionFindRecord != nullptr) m_pActionFindRecord->setText(tr("Find Record"));
    return 0;
}

void QFormVideoPlayRightTreeItem::ChangeThePlayMenuStatus(bool bPlaying) {
    SetThePlayAction(bPlaying);
}

// The texts change with the language; what a choice does is read from the data, never the text.
void QFormVideoPlayRightTreeItem::SetThePlayAction(bool offersStop) {
    if (m_pActionPlay == nullptr) return;
    m_pActionPlay->setText(offersStop ? tr("Stop") : tr("Play"));
    m_pActionPlay->setData(offersStop);
}

void QFormVideoPlayRightTreeItem::SetTheConnectAction(bool offersDisconnect) {
    if (m_pActionConnect == nullptr) return;
    m_pActionConnect->setText(offersDisconnect ? tr("Disconnect") : tr("Connect"));
    m_pActionConnect->setData(offersDisconnect);
}

// ---------------------------------------------------------------- slots

void QFormVideoPlayRightTreeItem::slot_menuActionTriggered(QAction* action) {
    if (action == nullptr) return;
    // The page may rebuild its list (deleting this row) while it handles a signal or while a
    // dialog of this row runs: touch nothing of the row after that.
    QPointer<QFormVideoPlayRightTreeItem> self(this);
    const QString did = m_strDID;
    if (action == m_pActionPlay) {
        if (!m_pActionPlay->data().toBool()) {
            SetThePlayAction(true);
            qCDebug(lcUi) << "点击了播放菜单";
            emit signal_btnPlayMenuClicked(true, did, this);
        } else {
            SetThePlayAction(false);
            qCDebug(lcUi) << "点击了停止菜单";
            emit signal_btnPlayMenuClicked(false, did, this);
        }
        return;
    }
    if (action == m_pActionConnect) {
        bool flag = false;
        QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(did);
        if (m_pActionConnect->data().toBool()) {
            if (camera != nullptr) {
                camera->DisconnectToDevice();
                SetTheConnectAction(false);
            }
        } else if (camera != nullptr) {
            camera->ConnectToDevice();
            SetTheConnectAction(true);
            flag = true;
        }
        emit siganl_btnConnectMenuClicked(flag, did);
        if (self) UpdateTheConnectStatus();
        return;
    }
    if (action == m_pActionFindRecord) {
        const QString folder =
            BRQCameraDirectory::Current()->AppSettings().recordPath.Value() + QDir::separator() + did;
        // A DID that cannot name a folder opens nothing.
        if (BRQComFun::IsDIDUsableInPath(did)) OpenTheFileDialog(folder);
    }
}

void QFormVideoPlayRightTreeItem::OpenTheFileDialog(const QString& sDir) {
    QPointer<QFileDialog> dialog = new QFileDialog(this, QString(), QString(), QString());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setOption(QFileDialog::ReadOnly, true);
    dialog->setWindowTitle(tr("My Local Record"));
    dialog->setDirectory(sDir);
    dialog->setNameFilter(tr("All Files(*.*);;a(*.*);;b(*.*)"));
    dialog->setLabelText(QFileDialog::LookIn, tr("Find Record"));
    dialog->exec();
    // The dialog went with the row when the list was rebuilt meanwhile.
    delete dialog.data();
}

void QFormVideoPlayRightTreeItem::slot_DeviceStatusChanged(QString sDID, int nStatus) {
    if (sDID != m_strDID) return;
    m_nConnectStatus = nStatus;
    m_strStatusText = QBRQCamera::GetDeviceStatusStringByValue(nStatus);
    qCDebug(lcUi) << "QFormVideoPlayRightTreeItem::slot_DeviceStatusChanged() status=" << nStatus;
    UpdateTheConnectStatus();
}

void QFormVideoPlayRightTreeItem::slot_SucceedSnapOnePicture(QString sDID, const QImage&) {
    if (sDID != m_strDID) return;
    LoadTheThumbnail();
    update();
}

void QFormVideoPlayRightTreeItem::slot_didTheVideoPlayStatusChanged(bool, QString sDID) {
    if (sDID != m_strDID) return;
    UpdateTheConnectStatus();
}

// ---------------------------------------------------------------- events

void QFormVideoPlayRightTreeItem::mousePressEvent(QMouseEvent* e) {
    if (e->buttons() == Qt::RightButton && m_pMenu != nullptr) m_pMenu->popup(QCursor::pos());
    QWidget::mousePressEvent(e);
}

void QFormVideoPlayRightTreeItem::mouseReleaseEvent(QMouseEvent* e) {
    if (e->buttons() == Qt::RightButton && m_pMenu != nullptr) m_pMenu->hide();
    QWidget::mouseReleaseEvent(e);
}

void QFormVideoPlayRightTreeItem::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
}
void QFormVideoPlayRightTreeItem::enterEvent(QEvent* e) {
    QWidget::enterEvent(e);
}
void QFormVideoPlayRightTreeItem::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
}
void QFormVideoPlayRightTreeItem::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
}
void QFormVideoPlayRightTreeItem::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
}

void QFormVideoPlayRightTreeItem::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter painter(this);
    if (m_imageThumbnail.isNull())
        m_imageThumbnail = QKButtonPicture::Picture(QStringLiteral("default_camera_160_100.png"));
    const int W = width();
    const int H = height();
    if (m_imageThumbnail.isNull() || W <= 4 || H <= 30) return;
    const double ratio = static_cast<double>(m_imageThumbnail.width()) / static_cast<double>(m_imageThumbnail.height());
    if (ratio > static_cast<double>(W) / static_cast<double>(H))
        m_imageThumbnail = m_imageThumbnail.scaledToWidth(W, Qt::FastTransformation);
    else
        m_imageThumbnail = m_imageThumbnail.scaledToHeight(H, Qt::FastTransformation);
    painter.drawImage(QRect(2, 2, W - 4, H - 30), m_imageThumbnail);
}

void QFormVideoPlayRightTreeItem::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ChangeTheDeviceStatusText(m_nConnectStatus);
        // The form's texts are empty: put the name and the menu texts back in the new language.
        ShowTheName();
        UpdateTheMenuText();
    }
    QWidget::changeEvent(e);
}
