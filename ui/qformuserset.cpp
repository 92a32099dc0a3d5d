/*
 * Shows a camera's two account pairs for editing and carries a change through to the camera, this
 * computer's record of it and the login in use. SetTheDID binds the form to one camera, whose
 * report fills the m_str texts and then the edits. A save passes local checks, goes to the camera
 * and waits in the m_pending texts; the camera's good answer moves these into the m_str texts,
 * stores the administrator pair and reconnects. Camera signals block their sender, so the slots
 * only take the data and queue a signal to the form itself.
 */
#include "qformuserset.h"

#include "ui_qformuserset.h"

#include "brqcameradirectory.h"
#include "brqcomtipdialog.h"
#include "brqlogcategories.h"
#include "camsettingsrules.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"

#include <QDebug>
#include <QEvent>
#include <QMessageBox>

namespace {
// The titles of both groups grow to their translation and keep one width, so the edits line up.
void FitTheTitles(Ui::QFormUserSet* ui) {
    labelfit::FitColumn(
        {ui->label_admin_username, ui->label_admin_pwd, ui->label_visitor_username, ui->label_visitor_pwd});
}
}  // namespace

namespace {
const int kConnected = JQP2P_STATUS_CONNECTED;
// Every account field of the request holds 63 bytes and its zero.
const std::size_t kAccountField = 64;
const int kAccountBytes = static_cast<int>(kAccountField) - 1;

// The limit `text` breaks, or 0: the administrator pair becomes the stored login, so a changed
// one keeps the stored limit (`stored`); every text must fit the request's field.
int BrokenLimit(const QString& text, const QString& before, int stored) {
    // A `stored` of 0 skips this test, which is how the visitor pair is checked: a text too big
    // for the field then gives 63 and a fitting one 0. For a changed administrator text the stored
    // limit is tested first and is the one reported.
    if (stored > 0 && !camsettings::StoredTextAllowed(text, before, stored)) return stored;
    return camsettings::FitsField(text, kAccountField) ? 0 : kAccountBytes;
}
}  // namespace

QFormUserSet::QFormUserSet(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormUserSet;
        ui->setupUi(this);
        FitTheTitles(ui);
        connect(ui->pushButton_btnSave, &QPushButton::clicked, this, &QFormUserSet::slot_btnSaveClicked);
        // Queued, so that the emitting slot returns first and the camera's waiting thread is not
        // held while the edits are refilled or a message box is open.
        connect(this, &QFormUserSet::signal_GetUserInfoSucceed, this, &QFormUserSet::slot_GetUserInfoSucceed,
                Qt::QueuedConnection);
        connect(this, &QFormUserSet::signal_SetUserInfoCallbackReturn, this,
                &QFormUserSet::slot_SetUserInfoCallbackReturn, Qt::QueuedConnection);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormUserSet::~QFormUserSet() {
    qCDebug(lcUi) << "析构函数调用：--~QFormUserSet()";
    HideTheAutoHideMsgTip();
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
    // This frees only the struct of widget pointers; the widgets are children of the form and go
    // with QWidget's destructor.
    delete ui;
}

int QFormUserSet::SetTheDID(const QString& sDID) {
    if (sDID.isEmpty()) return -1;
    m_strDID = sDID;
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(sDID)) {
        // Setting the same DID twice would otherwise connect each signal twice and run its slot
        // twice. Signals of a camera bound earlier are dropped by the DID comparison in the slots.
        QObject::disconnect(camera, nullptr, this, nullptr);
        // The emitting thread waits until the slot has returned, so a response it holds is still
        // there while the slot reads it through pResp. Such a connection deadlocks if the signal
        // is emitted from the form's own thread.
        connect(camera, &QBRQCamera::signal_GetUserInfo, this, &QFormUserSet::slot_GetUserInfo,
                Qt::BlockingQueuedConnection);
        connect(camera, &QBRQCamera::signal_SetUserInfoFinished, this, &QFormUserSet::slot_SetUserInfoFinished,
                Qt::BlockingQueuedConnection);
        // Clearing the lowest bit makes types 0x30 and 0x31 match, while 0x32 stays 0x32 and does
        // not. Matching types show no visitor group.
        const bool xSeries = (camera->GetCameraType() & ~1) == 0x30;
        ui->groupBox_visitor->setVisible(!xSeries);
    }
    refreshTheUI();
    return 1;
}

void QFormUserSet::refreshTheUI() {
    ui->lineEdit_admin_username->setText(m_strAdminUser);
    ui->lineEdit_admin_pwd->setText(m_strAdminPassword);
    ui->lineEdit_visitor_username->setText(m_strVisitorUser);
    ui->lineEdit_visitor_pwd->setText(m_strVisitorPassword);
}

void QFormUserSet::slot_GetUserInfoSucceed() {
    refreshTheUI();
}

void QFormUserSet::slot_GetUserInfo(QString sDID, const MSG_GET_USER_INFO_RESP* pResp) {
    if (sDID != m_strDID || !pResp) return;
    m_strAdminUser = camsettings::FieldText(pResp->szUser3, sizeof pResp->szUser3);
    m_strAdminPassword = camsettings::FieldText(pResp->szPwd3, sizeof pResp->szPwd3);
    m_strVisitorUser = camsettings::FieldText(pResp->szUser1, sizeof pResp->szUser1);
    m_strVisitorPassword = camsettings::FieldText(pResp->szPwd1, sizeof pResp->szPwd1);
    emit signal_GetUserInfoSucceed();
}

void QFormUserSet::slot_btnSaveClicked() {
    const QString adminUser = ui->lineEdit_admin_username->text();
    const QString adminPassword = ui->lineEdit_admin_pwd->text();
    const QString visitorUser = ui->lineEdit_visitor_username->text();
    const QString visitorPassword = ui->lineEdit_visitor_pwd->text();

    QString problem;
    // The first problem found is the one shown. Only the administrator pair must be filled; the
    // visitor texts may be empty.
    if (adminUser.isEmpty())
        problem = tr("Username cannot be empty!");
    else if (adminPassword.isEmpty())
        problem = tr("Password cannot be empty!");
    else if (adminUser == m_strAdminUser && adminPassword == m_strAdminPassword && visitorUser == m_strVisitorUser &&
             visitorPassword == m_strVisitorPassword)
        problem = tr("The username and password no changed!");
    if (problem.isEmpty()) {
        int user = BrokenLimit(adminUser, m_strAdminUser, camsettings::kStoredUserBytes);
        if (!user) user = BrokenLimit(visitorUser, visitorUser, 0);
        int password = BrokenLimit(adminPassword, m_strAdminPassword, camsettings::kStoredPasswordBytes);
        if (!password) password = BrokenLimit(visitorPassword, visitorPassword, 0);
        if (user)
            problem = tr("Username is too long!") + QLatin1Char(' ') + tr("At most %1 bytes.").arg(user);
        else if (password)
            problem = tr("Password is too long!") + QLatin1Char(' ') + tr("At most %1 bytes.").arg(password);
    }
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("Warnning"), problem, QMessageBox::Ok);
        return;
    }

    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (!camera) return;
    if (camera->GetCameraConnectStatus() != kConnected) {
        QMessageBox::warning(this, tr("Warnning"), tr("Camera is not connnected!"), QMessageBox::Ok);
        return;
    }
    // The typed texts become current only when the camera takes them.
    const int ret = camera->SetUserInfo(adminUser, adminPassword, visitorUser, visitorPassword);
    if (ret < 0) {
        QMessageBox::about(nullptr, tr("Tips"), tr("Set user infomation failed!"));
        return;
    }
    // The answer comes through this thread's event queue, so it is not handled before this slot
    // returns, and by then the whole pending set is in place.
    m_pendingAdminUser = adminUser;
    m_pendingAdminPassword = adminPassword;
    m_pendingVisitorUser = visitorUser;
    m_pendingVisitorPassword = visitorPassword;
    m_bPending = true;
}

void QFormUserSet::slot_SetUserInfoFinished(QString sDID, int nResult) {
    if (sDID == m_strDID) emit signal_SetUserInfoCallbackReturn(nResult);
}

void QFormUserSet::slot_SetUserInfoCallbackReturn(int nResult) {
    // A success with no save pending has no texts to take over and is ignored. A failure leaves
    // the m_str texts as they were.
    if (nResult < 0 || !m_bPending) {
        if (nResult < 0) QMessageBox::about(nullptr, tr("Tips"), tr("Set user infomation failed!"));
        return;
    }
    m_bPending = false;
    m_strAdminUser = m_pendingAdminUser;
    m_strAdminPassword = m_pendingAdminPassword;
    m_strVisitorUser = m_pendingVisitorUser;
    m_strVisitorPassword = m_pendingVisitorPassword;

    QKCameraManager* registry = QKCameraManager::GetInstance();
    const bool stored = registry->UpdateCameraInfoForUserNameAndPassword(m_strAdminUser, m_strAdminPassword, m_strDID);
    QBRQCamera* camera = registry->GetCameraControllerObjByID(m_strDID);
    if (camera) {
        // The camera already uses the new login: keep it in memory even when it could not be
        // stored, so the next reconnect works.
        camera->SetAccount(m_strAdminUser);
        camera->SetPassword(m_strAdminPassword);
    }
    if (!stored) {
        QMessageBox::about(nullptr, tr("Tips"),
                           tr("The camera took the new account, but it could not be saved on this computer!"));
        return;
    }
    if (camera) {
        // The reconnect follows SetAccount and SetPassword, so that the new connection finds the
        // new login in the camera object.
        camera->DisconnectToDevice();
        camera->ConnectToDevice();
    }
    emit signal_CloseTheDeviceSettingTapPage();
    emit signal_SetUserInfoSucceed(m_strDID, m_strAdminUser, m_strAdminPassword);
}

void QFormUserSet::ShowTheAutoHideMsgTip(QString sText) {
    if (!m_pAutoHideMsgTip) m_pAutoHideMsgTip = new BRQComTipDialog(1000, sText, this);
    const QRect g = geometry();
    // Centres the tip, 200 wide, over the form: at x 0 and width 800 it starts at 0 + 400 - 100 =
    // 300 and ends at 500. The resize below then sets its height to 100.
    m_pAutoHideMsgTip->setGeometry(g.x() + g.width() / 2 - 100, g.y() + g.height() - 120, 200, 60);
    m_pAutoHideMsgTip->resize(200, 100);
    m_pAutoHideMsgTip->SetText(sText);
    m_pAutoHideMsgTip->show();
    m_pAutoHideMsgTip->Start(1000, 35);
}

void QFormUserSet::HideTheAutoHideMsgTip() {
    if (!m_pAutoHideMsgTip) return;
    m_pAutoHideMsgTip->hide();
    delete m_pAutoHideMsgTip;
    m_pAutoHideMsgTip = nullptr;
}

void QFormUserSet::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    // Translated titles have other widths, so the common column width is worked out again.
    FitTheTitles(ui);
    refreshTheUI();
}

void QFormUserSet::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
}
