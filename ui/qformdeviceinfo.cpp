/*
 * Shows a camera's version texts. They arrive in two ways: SetTheDID takes what the camera object
 * already holds, and slot_GetDeviceHardVersionInfo takes a fresh answer. Both write the same
 * members, and refreshTheUI copies these to the labels. The slot just asks for a repaint, and
 * paintEvent then does the copying.
 */
#include "qformdeviceinfo.h"

#include "ui_qformdeviceinfo.h"

#include "brqcameradirectory.h"
#include "brqlogcategories.h"
#include "camsettingsrules.h"
#include "labelfit.h"
#include "qbrqcamera.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>

namespace {
// The titles grow to their translation; the column of rows stays aligned.
void FitTheTitles(Ui::QFormDeviceInfo* ui) {
    labelfit::FitColumn({ui->label_productor_title, ui->label_sdcardStatus_title, ui->label_hardVersion_title,
                         ui->label_apiVersion_title, ui->label_p2pVersion_title, ui->label_p2pTime_title});
}
}  // namespace

QFormDeviceInfo::QFormDeviceInfo(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormDeviceInfo;
        ui->setupUi(this);
        FitTheTitles(ui);
        // Camera texts are shown as they are, never as rich text.
        for (QLabel* label : {ui->label_productor_value, ui->label_sdcardStatus_value, ui->label_hardVersion_value,
                              ui->label_apiVersion_value, ui->label_p2pVersion_value, ui->label_p2pTime_value}) {
            label->setTextFormat(Qt::PlainText);
            // Clears the texts that came from the form design, so no sample value shows before a
            // camera is bound.
            label->setText(QString());
        }
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormDeviceInfo::~QFormDeviceInfo() {
    qCDebug(lcUi) << "析构函数调用：--~QFormDeviceInfo()";
    delete ui;
}

int QFormDeviceInfo::SetTheDID(const QString& sDID) {
    if (sDID.isEmpty()) return -1;
    m_strDID = sDID;
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(sDID)) {
        // Keeps a repeated call for the same camera from connecting the slot a second time.
        QObject::disconnect(camera, nullptr, this, nullptr);
        // The emitting thread waits until the slot is done, which keeps pResp valid; it must not
        // be the page's own thread, or the wait deadlocks.
        connect(camera, &QBRQCamera::signal_GetDeviceHardVersionInfo, this,
                &QFormDeviceInfo::slot_GetDeviceHardVersionInfo, Qt::BlockingQueuedConnection);
        // Gives the page something to show before the next answer arrives.
        const BRQCameraVersionInfo info = camera->GetCameraVersionInfo();
        m_strApiVersion = info.m_strP2PApiVersion;
        m_strP2pVersion = info.m_strP2PFirmwareVersion;
        m_strP2pTime = info.m_strP2PFirmwareBuildTime;
        m_strHardVersion = info.m_strHardwareVersion;
        m_strProductor = info.m_strVendor;
    }
    refreshTheUI();
    return 1;
}

// Runs on each paint as well. A QLabel given the text it already has does nothing, so the
// repainting settles instead of feeding itself.
void QFormDeviceInfo::refreshTheUI() {
    ui->label_apiVersion_value->setText(m_strApiVersion);
    ui->label_hardVersion_value->setText(m_strHardVersion);
    ui->label_p2pTime_value->setText(m_strP2pTime);
    ui->label_p2pVersion_value->setText(m_strP2pVersion);
    ui->label_productor_value->setText(m_strProductor);
}

void QFormDeviceInfo::slot_GetDeviceHardVersionInfo(QString sDID, const MSG_GET_DEVICE_VERSION_RESP* pResp) {
    // An answer for another camera is dropped: if the page has moved from camera A to camera B, a
    // late answer from A must not overwrite B's texts.
    if (sDID != m_strDID || !pResp) return;
    m_strApiVersion = camsettings::FieldText(pResp->szP2PApiVer, sizeof pResp->szP2PApiVer);
    m_strP2pVersion = camsettings::FieldText(pResp->szFwAppVer, sizeof pResp->szFwAppVer);
    m_strP2pTime = camsettings::FieldText(pResp->szFwAppBuildTime, sizeof pResp->szFwAppBuildTime);
    m_strHardVersion = camsettings::FieldText(pResp->szFwHardVer, sizeof pResp->szFwHardVer);
    m_strProductor = camsettings::FieldText(pResp->szVendor, sizeof pResp->szVendor);
    // Schedules a paint, in which the labels get the new texts; a hidden page catches up when it
    // is next shown.
    update();
}

void QFormDeviceInfo::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    FitTheTitles(ui);
    // retranslateUi may put design texts back into the value labels, so this one is cleared and
    // the others are refilled from the members.
    ui->label_sdcardStatus_value->setText(QString());
    refreshTheUI();
}

void QFormDeviceInfo::paintEvent(QPaintEvent* e) {
    refreshTheUI();
    QWidget::paintEvent(e);
}
