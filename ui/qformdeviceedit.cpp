/*
 * Lets the user edit the name and login stored for one camera. SetTheDID binds the page to a
 * camera, remembers the values it had and fills the fields. Save checks the typed texts against
 * those remembered values and the length limits, hands them to QKCameraManager and then restarts
 * the camera's connection. The accounts the camera itself reports arrive through a separate signal
 * and are kept without touching the fields.
 */
#include "qformdeviceedit.h"

#include "ui_qformdeviceedit.h"

#include "brqcameradirectory.h"
#include "brqlogcategories.h"
#include "camsettingsrules.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"

#include <QDebug>
#include <QEvent>
#include <QMessageBox>

namespace {
// The titles grow to their translation; the column of rows stays aligned.
void FitTheTitles(Ui::QFormDeviceEdit* ui) {
    labelfit::FitColumn({ui->label_DeviceName, ui->label_DeviceID, ui->label_Username, ui->label_Password});
}
}  // namespace

QFormDeviceEdit::QFormDeviceEdit(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormDeviceEdit;
        ui->setupUi(this);
        FitTheTitles(ui);
        setObjectName(QStringLiteral("QFormDeviceEdit"));
        connect(ui->pushButton_Save, &QPushButton::clicked, this, &QFormDeviceEdit::slot_btnSaveClicked);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormDeviceEdit::~QFormDeviceEdit() {
    qCDebug(lcUi) << "析构函数调用：--~QFormDeviceEdit()";
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
    // Frees the struct of widget pointers; the widgets are children of this page and go with it.
    delete ui;
}

// Returns -1 for an empty id and leaves the page as it was; otherwise returns 1, even when the
// directory has no camera object for the id.
int QFormDeviceEdit::SetTheDID(const QString& sDID) {
    if (sDID.isEmpty()) return -1;
    m_strDID = sDID;
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(sDID)) {
        // Binding the same camera twice would otherwise connect the slot twice and run it twice
        // for each answer.
        QObject::disconnect(camera, nullptr, this, nullptr);
        // Blocking keeps the emitting thread waiting until the slot returns, so pResp stays valid
        // meanwhile. The signal must come from another thread than the page's, or the wait
        // deadlocks.
        connect(camera, &QBRQCamera::signal_GetUserInfo, this, &QFormDeviceEdit::slot_GetUserInfo,
                Qt::BlockingQueuedConnection);
        m_strDeviceName = camera->GetDeviceName();
        // The loaded values are the baseline Save compares with, so they are kept apart from what
        // the user types.
        m_strLoadedName = m_strDeviceName;
        m_strLoadedUser = camera->GetAccount();
        m_strLoadedPassword = camera->GetPassword();
    }
    FillTheForm();
    return 1;
}

// The unit is bytes, not characters; Limit(20) gives "At most 20 bytes." in the current language.
QString QFormDeviceEdit::Limit(int bytes) {
    return tr("At most %1 bytes.").arg(bytes);
}

void QFormDeviceEdit::FillTheForm() {
    ui->lineEdit_Password->setPlaceholderText(Limit(camsettings::kStoredPasswordBytes));
    ui->lineEdit_DeviceID->setText(m_strDID);
    ui->lineEdit_DeviceName->setText(m_strDeviceName);
    ui->lineEdit_Username->setText(m_strLoadedUser);
    ui->lineEdit_Password->setText(m_strLoadedPassword);
}

void QFormDeviceEdit::slot_btnSaveClicked() {
    m_strEnteredUser = ui->lineEdit_Username->text();
    m_strEnteredPassword = ui->lineEdit_Password->text();
    m_strDeviceName = ui->lineEdit_DeviceName->text();

    QString problem;
    // The first failed check wins, so the user sees one message at a time: with username and
    // password both empty, just the username is reported. The empty checks come before the length
    // checks.
    if (m_strEnteredUser.isEmpty())
        problem = tr("Username cannot be empty!");
    else if (m_strDeviceName.isEmpty())
        problem = tr("Device name cannot be empty!");
    else if (m_strEnteredPassword.isEmpty())
        problem = tr("Password cannot be empty!");
    else if (!camsettings::StoredNameAllowed(m_strDeviceName, m_strLoadedName))
        problem = tr("Device name cannot contain control characters!");
    else if (!camsettings::StoredTextAllowed(m_strDeviceName, m_strLoadedName, camsettings::kStoredNameBytes))
        problem = tr("Device name is too long!") + QLatin1Char(' ') + Limit(camsettings::kStoredNameBytes);
    else if (!camsettings::StoredTextAllowed(m_strEnteredUser, m_strLoadedUser, camsettings::kStoredUserBytes))
        problem = tr("Username is too long!") + QLatin1Char(' ') + Limit(camsettings::kStoredUserBytes);
    else if (!camsettings::StoredTextAllowed(m_strEnteredPassword, m_strLoadedPassword,
                                             camsettings::kStoredPasswordBytes))
        problem = tr("Password is too long!") + QLatin1Char(' ') + Limit(camsettings::kStoredPasswordBytes);
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("Warnning"), problem, QMessageBox::Ok);
        return;
    }
    // A notice without a return: a save that changes just the device name still goes on.
    if (m_strEnteredPassword == m_strLoadedPassword && m_strEnteredUser == m_strLoadedUser)
        QMessageBox::warning(this, tr("Warnning"), tr("The username and password no changed!"), QMessageBox::Ok);

    QKCameraManager* registry = QKCameraManager::GetInstance();
    // On failure the page stays open and the camera's connection is left alone.
    if (!registry->UpdateCameraInfo2(m_strEnteredUser, m_strEnteredPassword, m_strDeviceName, m_strDID)) {
        QMessageBox::warning(this, tr("Tips"), tr("The username and password changed failed!"), QMessageBox::Ok);
        return;
    }
    if (QBRQCamera* camera = registry->GetCameraControllerObjByID(m_strDID)) {
        // Done after the registry has accepted the new values, so they are already stored when the
        // connection starts again.
        camera->DisconnectToDevice();
        camera->ConnectToDevice();
    }
    emit signal_CloseTheDeviceSettingTapPage();
}

void QFormDeviceEdit::slot_GetUserInfo(QString, const MSG_GET_USER_INFO_RESP* pResp) {
    if (!pResp) return;
    // Account 3 is kept as the administrator and account 1 as the visitor. The field's size goes
    // along because a fixed-size field may lack a terminating zero.
    m_strAdminUser = camsettings::FieldText(pResp->szUser3, sizeof pResp->szUser3);
    m_strAdminPassword = camsettings::FieldText(pResp->szPwd3, sizeof pResp->szPwd3);
    m_strVisitorUser = camsettings::FieldText(pResp->szUser1, sizeof pResp->szUser1);
    m_strVisitorPassword = camsettings::FieldText(pResp->szPwd1, sizeof pResp->szPwd1);
}

// Changes what enteredUser() and enteredPassword() report until the next Save, which reads the
// fields again.
void QFormDeviceEdit::slot_DidTheUserInfoPageSetUserInfoSucceed(QString, QString sUser, QString sPassword) {
    m_strEnteredUser = sUser;
    m_strEnteredPassword = sPassword;
}

void QFormDeviceEdit::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    FitTheTitles(ui);
    // The password placeholder is built with tr(), so it has to be set again in the new language.
    FillTheForm();
}
