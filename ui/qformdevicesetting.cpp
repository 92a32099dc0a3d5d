/*
 * Stacks a camera's setting pages in one scrolled column and lets a row of buttons jump between
 * them. SetTheDID stores the camera's DID and hands it to the four pages built in the constructor;
 * later requests look the camera object up by that DID each time, so no camera pointer is kept. A
 * button slot first scrolls to its page and, for three of the pages, then asks the camera for
 * fresh data. The pages' own signals come back here, to be passed on to the host or to the edit
 * page.
 */
#include "qformdevicesetting.h"

#include "ui_qformdevicesetting.h"

#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqlogcategories.h"
#include "camsettingsrules.h"
#include "qbrqcamera.h"
#include "qformalarmset.h"
#include "qformdeviceedit.h"
#include "qformdeviceinfo.h"
#include "qformtimeset.h"
#include "qformuserset.h"
#include "qformwifiset.h"

#include <QDebug>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpacerItem>

QFormDeviceSetting::QFormDeviceSetting(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormDeviceSetting;
        ui->setupUi(this);
        // The pages are added in the order edit, info, user, Wi-Fi. ScrollTo's indexes 0 to 3 and
        // its list of heights rely on this order, so a page moved here must be moved there too.
        if (!m_pDeviceEdit) {
            m_pDeviceEdit = new QFormDeviceEdit(nullptr);
            connect(m_pDeviceEdit, &QFormDeviceEdit::signal_CloseTheDeviceSettingTapPage, this,
                    &QFormDeviceSetting::slot_CloseTheDeviceSettingTapPage);
            // Queued, so the edit page handles the new user data from the event loop, after the
            // user page's own signal has returned.
            connect(this, &QFormDeviceSetting::signal_DidTheUserInfoPageSetUserInfoSucceed, m_pDeviceEdit,
                    &QFormDeviceEdit::slot_DidTheUserInfoPageSetUserInfoSucceed, Qt::QueuedConnection);
            ui->verticalLayout_5->addWidget(m_pDeviceEdit);
        }
        if (!m_pDeviceInfo) {
            m_pDeviceInfo = new QFormDeviceInfo(nullptr);
            ui->verticalLayout_5->addWidget(m_pDeviceInfo);
        }
        if (!m_pUserSet) {
            m_pUserSet = new QFormUserSet(nullptr);
            connect(m_pUserSet, &QFormUserSet::signal_CloseTheDeviceSettingTapPage, this,
                    &QFormDeviceSetting::slot_CloseTheDeviceSettingTapPage);
            connect(m_pUserSet, &QFormUserSet::signal_SetUserInfoSucceed, this,
                    &QFormDeviceSetting::slot_DidTheUserInfoPageSetUserInfoSucceed);
            ui->verticalLayout_5->addWidget(m_pUserSet);
        }
        ui->pushButton_SDRecord->hide();
        if (!m_pWifiSet) {
            m_pWifiSet = new QFormWifiSet(nullptr);
            ui->verticalLayout_5->addWidget(m_pWifiSet);
        }
        // The expanding spacer takes up spare height below the pages. AddSubPage looks for it as
        // the last item of the column, so nothing should be appended after it.
        ui->verticalLayout_5->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
        ui->pushButton_DeviceProtect->hide();
        ui->pushButton_TimeSet->hide();
        ui->pushButton_AlarmSet->hide();
        connect(ui->pushButton_AlarmSet, &QPushButton::clicked, this, &QFormDeviceSetting::slot_buttonAlarmSetClicked);
        connect(ui->pushButton_DeviceEdit, &QPushButton::clicked, this,
                &QFormDeviceSetting::slot_buttonEditDeviceClicked);
        connect(ui->pushButton_DeviceInfo, &QPushButton::clicked, this,
                &QFormDeviceSetting::slot_buttonDeviceInfoClicked);
        connect(ui->pushButton_TimeSet, &QPushButton::clicked, this, &QFormDeviceSetting::slot_buttonTimeSetClicked);
        connect(ui->pushButton_UserSet, &QPushButton::clicked, this, &QFormDeviceSetting::slot_buttonUserSetClicked);
        connect(ui->pushButton_WifiSet, &QPushButton::clicked, this, &QFormDeviceSetting::slot_buttonWifiSetClicked);
        BRQComFun::SetWidgetCSSStyle(this, BRQComFun::GetMyAppStyleCssFileDirPath() + "/device_setting.css", true);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormDeviceSetting::~QFormDeviceSetting() {
    qCDebug(lcUi) << "析构函数调用：--~QFormDeviceSetting()";
    // The pages go while the form and its layout still exist; deleting a child widget also takes
    // it out of its parent, so Qt does not delete it a second time.
    DeInitTheTimeSettWidget();
    DeInitTheAlarmSetWidget();
    delete m_pDeviceEdit;
    m_pDeviceEdit = nullptr;
    delete m_pDeviceInfo;
    m_pDeviceInfo = nullptr;
    delete m_pUserSet;
    m_pUserSet = nullptr;
    delete m_pWifiSet;
    m_pWifiSet = nullptr;
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
    // Frees only the form's struct of pointers; the widgets it names are children of this widget
    // and go with the QWidget base.
    delete ui;
}

// An empty DID is refused with -1 and the earlier one stays in force. Otherwise the DID is stored
// first, then passed to each page that exists, and the result is 1.
int QFormDeviceSetting::SetTheDID(const QString& sDID) {
    if (sDID.isEmpty()) return -1;
    m_strDID = sDID;
    if (m_pDeviceEdit) m_pDeviceEdit->SetTheDID(sDID);
    if (m_pDeviceInfo) m_pDeviceInfo->SetTheDID(sDID);
    if (m_pUserSet) m_pUserSet->SetTheDID(sDID);
    if (m_pWifiSet) m_pWifiSet->SetTheDID(sDID);
    return 1;
}

int QFormDeviceSetting::LoadAllDataFromDevice() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    // The camera's own result is passed through; 0 also stands for a DID with no camera object.
    // The other getters below follow the same rule.
    return camera ? camera->GetCameraUserInfo() : 0;
}

int QFormDeviceSetting::GetCameraSDCardInfo() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    return camera ? camera->GetCameraSDCardInfo() : 0;
}

void QFormDeviceSetting::AddSubPage(QWidget* page) {
    // Above the spacer that closes the column, so the page sits under the others.
    QBoxLayout* column = ui->verticalLayout_5;
    int at = column->count();
    // spacerItem() is null for a widget's item, so only a closing spacer moves the place back.
    // With five items ending in the spacer, the page goes in at 4 and the spacer becomes item 5;
    // without a spacer the page is appended.
    if (at > 0 && column->itemAt(at - 1)->spacerItem()) --at;
    column->insertWidget(at, page);
}

void QFormDeviceSetting::InitTheTimeSettWidget() {
    // A second call keeps the page already built, so the column never holds two of them.
    if (m_pTimeSet) return;
    m_pTimeSet = new QFormTimeSet(nullptr);
    AddSubPage(m_pTimeSet);
}

void QFormDeviceSetting::InitTheAlarmSetWidget() {
    if (m_pAlarmSet) return;
    m_pAlarmSet = new QFormAlarmSet(nullptr);
    AddSubPage(m_pAlarmSet);
}

void QFormDeviceSetting::DeInitTheTimeSettWidget() {
    delete m_pTimeSet;
    // Cleared so that a repeated call deletes nothing and a later InitTheTimeSettWidget builds a
    // new page.
    m_pTimeSet = nullptr;
}

void QFormDeviceSetting::DeInitTheAlarmSetWidget() {
    delete m_pAlarmSet;
    m_pAlarmSet = nullptr;
}

int QFormDeviceSetting::GetCameraDatetimeInfo() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    return camera ? camera->GetCameraDatetimeInfo() : 0;
}

int QFormDeviceSetting::GetCameraAlarmInfo() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    return camera ? camera->GetCameraAlarmInfo() : 0;
}

int QFormDeviceSetting::GetCameraFTPInfo() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    return camera ? camera->GetCameraFTPInfo() : 0;
}

int QFormDeviceSetting::GetCameraEmailInfo() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    return camera ? camera->GetCameraEmailInfo() : 0;
}

int QFormDeviceSetting::ScrollTo(int pageIndex) {
    // Heights are read at each call because the pages can change size. Three are enough for four
    // pages, since the last one's top depends only on those above it; a page that does not exist
    // counts as 0.
    const QList<int> heights = {m_pDeviceEdit ? m_pDeviceEdit->height() : 0,
                                m_pDeviceInfo ? m_pDeviceInfo->height() : 0, m_pUserSet ? m_pUserSet->height() : 0};
    const int y = camsettings::ScrollTargetFor(heights, pageIndex);
    MakeVerScrollBarGoTo(y);
    // This is the position asked for; the scroll bar may stop short of it, because Qt clamps the
    // slider to its range.
    return y;
}

void QFormDeviceSetting::MakeVerScrollBarGoTo(int y) {
    ui->scrollArea_all->verticalScrollBar()->setSliderPosition(y);
}

void QFormDeviceSetting::slot_buttonEditDeviceClicked() {
    ScrollTo(0);
}

void QFormDeviceSetting::slot_buttonDeviceInfoClicked() {
    // Scrolling comes first and needs no camera, so the button still moves the view when the DID
    // has no camera object.
    ScrollTo(1);
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID))
        camera->GetAllCameraParams();
}

void QFormDeviceSetting::slot_buttonUserSetClicked() {
    ScrollTo(2);
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID))
        camera->GetCameraUserInfo();
}

void QFormDeviceSetting::slot_buttonWifiSetClicked() {
    ScrollTo(3);
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID))
        camera->GetCameraCurrentWifiParams();
}

void QFormDeviceSetting::slot_buttonTimeSetClicked() {}
void QFormDeviceSetting::slot_buttonAlarmSetClicked() {}

void QFormDeviceSetting::slot_CloseTheDeviceSettingTapPage() {
    // The DID is read after the signal returns, so a directly connected receiver must leave this
    // widget alive until then. Setting the same DID again makes the four pages take it afresh;
    // with no DID set yet, the call changes nothing.
    emit signal_CloseTheDeviceSettingTapPage();
    SetTheDID(m_strDID);
}

void QFormDeviceSetting::slot_DidTheUserInfoPageSetUserInfoSucceed(QString sDID, QString sUser, QString sPassword) {
    // Reaches the edit page through the queued connection made in the constructor, and any host
    // connected to the same signal.
    emit signal_DidTheUserInfoPageSetUserInfoSucceed(sDID, sUser, sPassword);
}

void QFormDeviceSetting::resizeEvent(QResizeEvent* e) {
    // Tied to this widget's height, so a height of 600 gives the container at least 4800.
    // Shrinking the factor shortens the content and with it the distance ScrollTo can travel.
    ui->widget_scrollContentContainer->setMinimumHeight(8 * e->size().height());
}

void QFormDeviceSetting::changeEvent(QEvent* e) {
    // Only this form's texts are set again here; Qt sends the language change on to child widgets,
    // so each page receives its own event.
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
