/*
 * Edits one camera's alarm, FTP and e-mail settings. SetTheDID binds the page to a camera, whose
 * answers are copied as raw records, unpacked into member fields and then drawn by refreshTheUI.
 * The controls write the user's changes into those same fields, so the fields, not the widgets,
 * are what a save reads. A save lays the fields over the last record received and hands it to the
 * camera, which is why an answer from the current camera must come before a save. Results of a
 * save come back as signals and end in a message box.
 */
#include "qformalarmset.h"
#include "ui_qformalarmset.h"

#include "alarmsetrules.h"
#include "brqcameradirectory.h"
#include "brqlogcategories.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "recordfieldrules.h"

#include <QAbstractButton>
#include <QDebug>
#include <QEvent>
#include <QMessageBox>
#include <QSignalBlocker>

#include <cstring>

namespace {
// The page's height limit without and with the bottom panel; the panel's show and hide code
// switches between the two.
const int kPageMaximumHeight = 600;
const int kPageWithPanelMaximumHeight = 1000;
// Page indexes in stackedWidget_bottom; they must follow the order of the pages in the form.
const int kFTPPage = 0;
const int kEmailPage = 1;

// The longest text a line edit takes: the field less its terminating zero.
template <std::size_t N>
int MaxChars(const char (&)[N]) {
    // N is deduced from the array itself, so a field whose size changes takes its limit along: a
    // char[64] gives 63. A pointer would not compile here.
    return static_cast<int>(N) - 1;
}

int PortOf(const QString& text) {
    // Text that is not a whole number gives 0: " 21 " becomes 21, while "21a" and an empty text
    // become 0.
    return text.trimmed().toInt();
}

// A long text shows from its start.
void ShowText(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}
}  // namespace

// Buttons and check boxes grow to their translated texts.
void QFormAlarmSet::FitTheTexts() {
    // findChildren searches the whole widget tree, so buttons inside the group boxes and the
    // stacked panel are fitted too. It needs the widgets and their texts in place, hence the calls
    // after setupUi and after each retranslation.
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) labelfit::FitButton(b);
}

QFormAlarmSet::QFormAlarmSet(QWidget* parent) : QWidget(parent) {
    ui = new Ui::QFormAlarmSet;
    ui->setupUi(this);
    FitTheTexts();
    // Must come before InitUI: it empties the item lists that InitUI fills and that refreshTheUI
    // checks indexes against.
    InitData();
    try {
        InitUI();
        // Connected after InitUI has filled the widgets. A combo box selects its first item when
        // items are added to an empty box, and a connected slot would store that as the chosen
        // mail server.
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormAlarmSet::~QFormAlarmSet() {
    qCDebug(lcUi) << "析构函数调用：--~QFormAlarmSet()";
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
    // This frees the struct of widget pointers; the widgets are children of the page and are
    // deleted by QWidget's destructor.
    delete ui;
}

void QFormAlarmSet::InitData() {
    ResetTheAlarmValues();
    m_listIOLevelItems.clear();
    m_listPresetItems.clear();
}

// Used at construction and when the camera changes. It touches the fields alone, so a caller with
// a visible page has to call refreshTheUI afterwards.
void QFormAlarmSet::ResetTheAlarmValues() {
    m_bMoveDetection = false;
    m_nMoveSensitivity = 0;
    m_bVoiceDetection = false;
    m_nVoiceSensitivity = 0;
    m_bOpenIOInput = false;
    m_nIOMode1 = 0;
    m_bOutputToIO = false;
    m_nIOMode2 = 0;
    m_bSnapToEmail = false;
    m_bSnapToFTP = false;
    m_bRecordToSDCard = false;
    m_bRecordToFTP = false;
}

void QFormAlarmSet::InitUI() {
    ui->horizontalSlider_VoiceDectionSensitivity->setRange(0, 100);
    // These ranges also bound what is saved, because refreshTheUI reads the sliders back into the
    // fields.
    ui->horizontalSlider_MoveDectionSensitivity->setRange(0, 9);
    m_listIOLevelItems << tr("Low Level") << tr("High Level");
    ui->comboBox_IOMode1->addItems(m_listIOLevelItems);
    // Nine entries, "0" to "8", so an entry's index equals the number it shows and m_nIOMode2 can
    // serve as both.
    for (int preset = 0; preset <= 8; ++preset) m_listPresetItems << QString::number(preset);
    ui->comboBox_IOModel2->addItems(m_listPresetItems);
    m_listSMTPServers = alarmset::SmtpServers();
    ui->comboBox_EmailSMTPServer->addItems(m_listSMTPServers);
    m_listSSLTypes = QStringList{tr("NONE"), tr("SSL"), tr("TLS")};
    ui->comboBox_EmailSSL->addItems(m_listSSLTypes);

    // The limits come from the record's own arrays, so typed text cannot be longer in characters
    // than the field it is meant for.
    ui->lineEdit_FtpServer->setMaxLength(MaxChars(m_ftpInfo.szFTPSvr));
    ui->lineEdit_FTPUsername->setMaxLength(MaxChars(m_ftpInfo.szUser));
    ui->lineEdit_FTPPassword->setMaxLength(MaxChars(m_ftpInfo.szPwd));
    ui->lineEdit_FTPUploadPath->setMaxLength(MaxChars(m_ftpInfo.szDir));
    ui->lineEdit_EmailUsername->setMaxLength(MaxChars(m_emailInfo.szUser));
    ui->lineEdit_EmailPassword->setMaxLength(MaxChars(m_emailInfo.szPwd));
    ui->lineEdit_EmailSender->setMaxLength(MaxChars(m_emailInfo.szSender));
    ui->lineEdit_EmailReceiver1->setMaxLength(MaxChars(m_emailInfo.szReceiver1));
    ui->lineEdit_EmailReceiver2->setMaxLength(MaxChars(m_emailInfo.szReceiver2));
    ui->lineEdit_EmailReceiver3->setMaxLength(MaxChars(m_emailInfo.szReceiver3));
    ui->lineEdit_EmailReceiver4->setMaxLength(MaxChars(m_emailInfo.szReceiver4));
    // Passwords never show in the clear.
    ui->lineEdit_FTPPassword->setEchoMode(QLineEdit::Password);
    ui->lineEdit_EmailPassword->setEchoMode(QLineEdit::Password);

    ui->groupBox_EmailAuthor->hide();
    refreshTheUI();
    ui->stackedWidget_bottom->hide();
    setMaximumHeight(kPageMaximumHeight);
}

void QFormAlarmSet::ConnectAllSlots() {
    connect(ui->pushButton_setEmail, &QPushButton::clicked, this, &QFormAlarmSet::slot_btnSetEmailClicked);
    connect(ui->pushButton_setFTP, &QPushButton::clicked, this, &QFormAlarmSet::slot_btnSetFTPClicked);
    connect(ui->pushButton_testEmail, &QPushButton::clicked, this, &QFormAlarmSet::slot_btnTestEmailClicked);
    connect(ui->pushButton_testFTP, &QPushButton::clicked, this, &QFormAlarmSet::slot_btnTestFTPClicked);
    connect(ui->pushButton_EmailSet, &QPushButton::clicked, this,
            &QFormAlarmSet::slot_btnEmailSetWidgetSetButtonClicked);
    connect(ui->pushButton_FTPSet, &QPushButton::clicked, this, &QFormAlarmSet::slot_btnFTPSetWidgetSetButtonClicked);

    // clicked is not emitted by setChecked, so refreshTheUI can set the boxes without running
    // these slots.
    connect(ui->checkBox_MoveDetection, &QCheckBox::clicked, this, &QFormAlarmSet::slot_checkboxMoveDetetionClicked);
    connect(ui->checkBox_open_io_input, &QCheckBox::clicked, this, &QFormAlarmSet::slot_checkboxIOAlarmInputClicked);
    connect(ui->checkBox_OutputToIO, &QCheckBox::clicked, this, &QFormAlarmSet::slot_checkboxOutputToIOClicked);
    connect(ui->checkBox_RecordToFTP, &QCheckBox::clicked, this, &QFormAlarmSet::slot_checkboxRecordToFTPClicked);
    connect(ui->checkBox_RecordToSDCard, &QCheckBox::clicked, this, &QFormAlarmSet::slot_checkboxRecordToSDCardClicked);
    connect(ui->checkBox_SnapToEmail, &QCheckBox::clicked, this, &QFormAlarmSet::slot_checkboxSnapToEmailClicked);
    connect(ui->checkBox_SnapToFTP, &QCheckBox::clicked, this, &QFormAlarmSet::slot_checkboxSnapToFTPClicked);
    connect(ui->checkBox_VoiceDetection, &QCheckBox::clicked, this, &QFormAlarmSet::slot_checkboxVoiceDetetionClicked);
    // Unlike clicked, valueChanged and currentIndexChanged also fire when the program moves the
    // control. During refreshTheUI these slots therefore run and store the value just shown.
    connect(ui->horizontalSlider_MoveDectionSensitivity, &QSlider::valueChanged, this,
            &QFormAlarmSet::slot_sliderMoveDetetionValueChanged);
    connect(ui->horizontalSlider_VoiceDectionSensitivity, &QSlider::valueChanged, this,
            &QFormAlarmSet::slot_sliderVoiceDetetionValueChanged);
    // QOverload picks the int version, as Qt 5 also has a currentIndexChanged that carries the
    // item's text.
    connect(ui->comboBox_IOMode1, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFormAlarmSet::slot_comboxMode1CurrentIndexChanged);
    connect(ui->comboBox_IOModel2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFormAlarmSet::slot_comboxMode2CurrentIndexChanged);
    connect(ui->pushButton_AlarmSetSave, &QPushButton::clicked, this,
            &QFormAlarmSet::slot_btnAlarmSetSaveButtonClicked);

    connect(ui->checkBox_EmailAuthentication, &QCheckBox::clicked, this,
            &QFormAlarmSet::slot_checkboxEmailSetWidgetNeedAuthorClicked);
    connect(ui->comboBox_EmailSMTPServer, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFormAlarmSet::slot_comboxEmailSetWidgetSMTPServerIndexChanged);
    connect(ui->comboBox_EmailSSL, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFormAlarmSet::slot_comboxEmailSetWidgetSSLTypeIndexChanged);
    ConnectTheLineEdits();

    // The page signals itself through the event queue. The slot that took an answer can then
    // return and release the waiting camera thread before the widgets are redrawn.
    connect(this, &QFormAlarmSet::signal_SucceedGetAlarmInfo, this, &QFormAlarmSet::slot_SucceedGetAlarmInfo,
            Qt::QueuedConnection);
    connect(this, &QFormAlarmSet::signal_SucceedGetEmailInfo, this, &QFormAlarmSet::slot_SucceedGetEmailInfo,
            Qt::QueuedConnection);
    connect(this, &QFormAlarmSet::signal_SucceedGetFTPInfo, this, &QFormAlarmSet::slot_SucceedGetFTPInfo,
            Qt::QueuedConnection);
    connect(this, &QFormAlarmSet::signal_SetAlarmInfoFinished, this, &QFormAlarmSet::slot_SetTheAlarmInfoFinished,
            Qt::QueuedConnection);
    connect(this, &QFormAlarmSet::signal_SetEmailInfoFinished, this, &QFormAlarmSet::slot_SetTheEmailInfoFinished,
            Qt::QueuedConnection);
    connect(this, &QFormAlarmSet::signal_SetFTPInfoFinished, this, &QFormAlarmSet::slot_SetTheFTPInfoFinished,
            Qt::QueuedConnection);
}

// Only the user's edits feed the fields (textEdited); text the page puts in does not.
void QFormAlarmSet::ConnectTheLineEdits() {
    const struct {
        QLineEdit* edit;
        QString* field;
    } texts[] = {
        {ui->lineEdit_FtpServer, &m_strFTPServer},           {ui->lineEdit_FTPUsername, &m_strFTPUsername},
        {ui->lineEdit_FTPPassword, &m_strFTPPassword},       {ui->lineEdit_FTPUploadPath, &m_strFTPUploadPath},
        {ui->lineEdit_EmailSender, &m_strEmailSender},       {ui->lineEdit_EmailUsername, &m_strEmailUsername},
        {ui->lineEdit_EmailPassword, &m_strEmailPassword},   {ui->lineEdit_EmailReceiver1, &m_strEmailReceiver1},
        {ui->lineEdit_EmailReceiver2, &m_strEmailReceiver2}, {ui->lineEdit_EmailReceiver3, &m_strEmailReceiver3},
        {ui->lineEdit_EmailReceiver4, &m_strEmailReceiver4},
    };
    for (const auto& t : texts) {
        // The array is gone once this function returns, so the lambda keeps a copy of the pointer.
        // What it points at is a member of the page, and with the page as context the connection
        // ends when the page does.
        QString* field = t.field;
        connect(t.edit, &QLineEdit::textEdited, this, [field](const QString& text) { *field = text; });
    }
    // Ports are kept as numbers and parsed again at each keystroke, so a half-typed or cleared
    // port is held as 0 or as the digits so far.
    connect(ui->lineEdit_FTPPort, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_nFTPPort = PortOf(text); });
    connect(ui->lineEdit_EmailSMTPPort, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_nEmailSMTPPort = PortOf(text); });
}

void QFormAlarmSet::ClearAllResource() {}

// Binds the page without asking the camera for anything. An empty DID changes nothing and gives
// -1; any other is stored and gives 1, even when the directory has no camera for it. Setting the
// same DID again keeps the fields and edits and renews the connections.
int QFormAlarmSet::SetTheDID(const QString& sDID) {
    if (sDID.isEmpty()) return -1;
    // Another camera: no record, credential or field of the last one may reach this one.
    if (sDID != m_strDID) ForgetTheCamera();
    m_strDID = sDID;
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(sDID);
    if (!camera) return 1;
    // Removes what an earlier call connected for this camera; otherwise a second call with the
    // same DID would have each answer handled twice.
    QObject::disconnect(camera, nullptr, this, nullptr);
    // The emitting thread waits until the slot has returned, so the record behind the pointer has
    // to live no longer than the emission. The camera must emit these from another thread than the
    // page's: a blocking queued call to one's own thread deadlocks.
    connect(camera, &QBRQCamera::signal_GetAlarmInfo, this, &QFormAlarmSet::slot_GetAlarmInfo,
            Qt::BlockingQueuedConnection);
    connect(camera, &QBRQCamera::signal_GetEmailInfo, this, &QFormAlarmSet::slot_GetEmailInfo,
            Qt::BlockingQueuedConnection);
    connect(camera, &QBRQCamera::signal_GetFTPInfo, this, &QFormAlarmSet::slot_GetFTPInfo,
            Qt::BlockingQueuedConnection);
    // Results carry just a string and a number, which Qt copies into the queued event, so the
    // camera need not wait.
    connect(camera, &QBRQCamera::signal_SetAlarmInfoFinished, this, &QFormAlarmSet::slot_SetAlarmInfoFinished,
            Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_SetEmailInfoFinished, this, &QFormAlarmSet::slot_SetEmailInfoFinished,
            Qt::QueuedConnection);
    connect(camera, &QBRQCamera::signal_SetFTPInfoFinished, this, &QFormAlarmSet::slot_SetFTPInfoFinished,
            Qt::QueuedConnection);
    return 1;
}

void QFormAlarmSet::ForgetTheCamera() {
    std::memset(&m_alarmInfo, 0, sizeof m_alarmInfo);
    std::memset(&m_ftpInfo, 0, sizeof m_ftpInfo);
    std::memset(&m_emailInfo, 0, sizeof m_emailInfo);
    // With the flags down, each save gives up before sending until the new camera has answered for
    // that record.
    m_bHaveAlarmInfo = false;
    m_bHaveFTPInfo = false;
    m_bHaveEmailInfo = false;
    ResetTheAlarmValues();
    m_strFTPServer.clear();
    m_nFTPPort = 0;
    m_strFTPUsername.clear();
    m_strFTPPassword.clear();
    m_strFTPUploadPath.clear();
    m_nFTPMode = 0;
    m_strEmailSMTPServer.clear();
    m_nEmailSMTPServerIndex = 0;
    m_nEmailSMTPPort = 0;
    m_nEmailSSLIndex = 0;
    m_bEmailNeedAuthentication = false;
    m_strEmailUsername.clear();
    m_strEmailPassword.clear();
    m_strEmailSender.clear();
    m_strEmailReceiver1.clear();
    m_strEmailReceiver2.clear();
    m_strEmailReceiver3.clear();
    m_strEmailReceiver4.clear();
    {
        // The preset shown goes back to the first without making it this camera's server.
        const QSignalBlocker blocker(ui->comboBox_EmailSMTPServer);
        ui->comboBox_EmailSMTPServer->setCurrentIndex(0);
    }
    // The server box already stands at index 0, so the refresh causes no index change there and
    // the server name stays empty.
    refreshTheUI();
}

// Copies the fields into the widgets, never the widgets' texts into the fields. It may run at any
// time without losing typed input, since each edit was stored in its field as it was made.
void QFormAlarmSet::refreshTheUI() {
    ui->checkBox_open_io_input->setChecked(m_bOpenIOInput);
    ui->checkBox_MoveDetection->setChecked(m_bMoveDetection);
    ui->checkBox_OutputToIO->setChecked(m_bOutputToIO);
    ui->checkBox_RecordToFTP->setChecked(m_bRecordToFTP);
    ui->checkBox_RecordToSDCard->setChecked(m_bRecordToSDCard);
    ui->checkBox_SnapToEmail->setChecked(m_bSnapToEmail);
    ui->checkBox_SnapToFTP->setChecked(m_bSnapToFTP);
    ui->checkBox_VoiceDetection->setChecked(m_bVoiceDetection);
    // A slider limits the value to its range; what it then shows is what a save sends.
    ui->horizontalSlider_VoiceDectionSensitivity->setValue(m_nVoiceSensitivity);
    m_nVoiceSensitivity = ui->horizontalSlider_VoiceDectionSensitivity->value();
    ui->horizontalSlider_MoveDectionSensitivity->setValue(m_nMoveSensitivity);
    // The read-back is needed when the slider does not move: standing at 9 and given 15, it stays
    // at 9 and emits nothing, and the field would keep 15.
    m_nMoveSensitivity = ui->horizontalSlider_MoveDectionSensitivity->value();
    // An index past the list leaves the box as it is and keeps the field's number. A mode of 5
    // with two entries is not shown, yet it is not replaced by an entry the user never chose.
    if (m_nIOMode1 < m_listIOLevelItems.size()) ui->comboBox_IOMode1->setCurrentIndex(m_nIOMode1);
    if (m_nIOMode2 < m_listPresetItems.size()) ui->comboBox_IOModel2->setCurrentIndex(m_nIOMode2);

    ShowText(ui->lineEdit_EmailSender, m_strEmailSender);
    ui->lineEdit_EmailSMTPPort->setText(QString::number(m_nEmailSMTPPort));
    ShowText(ui->lineEdit_EmailUsername, m_strEmailUsername);
    ShowText(ui->lineEdit_EmailPassword, m_strEmailPassword);
    ShowText(ui->lineEdit_EmailReceiver1, m_strEmailReceiver1);
    ShowText(ui->lineEdit_EmailReceiver2, m_strEmailReceiver2);
    ShowText(ui->lineEdit_EmailReceiver3, m_strEmailReceiver3);
    ShowText(ui->lineEdit_EmailReceiver4, m_strEmailReceiver4);
    ui->checkBox_EmailAuthentication->setChecked(m_bEmailNeedAuthentication);
    // When this moves the box, its slot runs at once and stores the preset's name as the server.
    if (m_nEmailSMTPServerIndex < m_listSMTPServers.size())
        ui->comboBox_EmailSMTPServer->setCurrentIndex(m_nEmailSMTPServerIndex);
    if (m_nEmailSSLIndex < m_listSSLTypes.size()) ui->comboBox_EmailSSL->setCurrentIndex(m_nEmailSSLIndex);
    ui->groupBox_EmailAuthor->setVisible(m_bEmailNeedAuthentication);
    ShowText(ui->lineEdit_FtpServer, m_strFTPServer);
    ui->lineEdit_FTPPort->setText(QString::number(m_nFTPPort));
    ShowText(ui->lineEdit_FTPUsername, m_strFTPUsername);
    ShowText(ui->lineEdit_FTPPassword, m_strFTPPassword);
    ShowText(ui->lineEdit_FTPUploadPath, m_strFTPUploadPath);
}

// ---- answers and results ----

void QFormAlarmSet::slot_GetAlarmInfo(QString sDID, const MSG_GET_ALARM_INFO_RESP* pResp) {
    // The connections to a camera bound earlier are not removed, so its answers can still arrive
    // here; the DID check drops them.
    if (!pResp || sDID != m_strDID) return;
    // The whole record is kept, not just the unpacked values, because a later save writes into
    // this copy and sends it back.
    std::memcpy(&m_alarmInfo, pResp, sizeof m_alarmInfo);
    const alarmset::AlarmValues v = alarmset::AlarmValuesOf(m_alarmInfo);
    m_bMoveDetection = v.moveDetection;
    m_nMoveSensitivity = v.moveSensitivity;
    m_bOpenIOInput = v.openIOInput;
    m_nIOMode1 = v.ioMode1;
    m_bOutputToIO = v.outputToIO;
    m_nIOMode2 = v.ioMode2;
    m_bSnapToEmail = v.snapToEmail;
    m_bSnapToFTP = v.snapToFTP;
    m_bRecordToSDCard = v.recordToSDCard;
    m_bRecordToFTP = v.recordToFTP;
    m_nVoiceSensitivity = v.voiceSensitivity;
    m_bVoiceDetection = true;
    // Raised after all fields are filled; from here on slot_SaveTheCurrentAlarmInfo may send the
    // record.
    m_bHaveAlarmInfo = true;
    emit signal_SucceedGetAlarmInfo();
}

void QFormAlarmSet::slot_GetFTPInfo(QString sDID, const MSG_GET_FTP_INFO_RESP* pResp) {
    if (!pResp || sDID != m_strDID) return;
    std::memcpy(&m_ftpInfo, pResp, sizeof m_ftpInfo);
    const alarmset::FtpValues v = alarmset::FtpValuesOf(m_ftpInfo);
    m_strFTPServer = v.server;
    m_strFTPUsername = v.user;
    m_strFTPPassword = v.password;
    m_strFTPUploadPath = v.dir;
    m_nFTPPort = v.port;
    // The page has no control for the mode. It is held here so that a save passes back the value
    // the camera reported.
    m_nFTPMode = v.mode;
    m_bHaveFTPInfo = true;
    emit signal_SucceedGetFTPInfo();
}

void QFormAlarmSet::slot_GetEmailInfo(QString sDID, const MSG_GET_EMAIL_INFO_RESP* pResp) {
    // As with the other two answers, a record from any camera but the bound one is ignored and
    // leaves the fields untouched.
    if (!pResp || sDID != m_strDID) return;
    std::memcpy(&m_emailInfo, pResp, sizeof m_emailInfo);
    const alarmset::EmailValues v = alarmset::EmailValuesOf(m_emailInfo);
    m_strEmailSMTPServer = v.server;
    m_strEmailUsername = v.user;
    m_strEmailPassword = v.password;
    m_strEmailSender = v.sender;
    m_strEmailReceiver1 = v.receiver1;
    m_strEmailReceiver2 = v.receiver2;
    m_strEmailReceiver3 = v.receiver3;
    m_strEmailReceiver4 = v.receiver4;
    m_nEmailSMTPPort = v.port;
    m_nEmailSSLIndex = v.ssl;
    m_bHaveEmailInfo = true;
    emit signal_SucceedGetEmailInfo();
}

void QFormAlarmSet::slot_SucceedGetAlarmInfo() {
    refreshTheUI();
}

// The panel shows an FTP or e-mail answer at once.
void QFormAlarmSet::slot_SucceedGetFTPInfo() {
    refreshTheUI();
}

void QFormAlarmSet::slot_SucceedGetEmailInfo() {
    refreshTheUI();
}

void QFormAlarmSet::slot_SetAlarmInfoFinished(QString sDID, int nResult) {
    // The DID is checked here and dropped from the forwarded signal, so a late result of another
    // camera opens no message box.
    if (sDID == m_strDID) emit signal_SetAlarmInfoFinished(nResult);
}

void QFormAlarmSet::slot_SetEmailInfoFinished(QString sDID, int nResult) {
    if (sDID == m_strDID) emit signal_SetEmailInfoFinished(nResult);
}

void QFormAlarmSet::slot_SetFTPInfoFinished(QString sDID, int nResult) {
    if (sDID == m_strDID) emit signal_SetFTPInfoFinished(nResult);
}

void QFormAlarmSet::slot_SetTheAlarmInfoFinished(int nResult) {
    // The box is modal but runs its own event loop, so answers and results go on being delivered
    // to the page while it is open.
    QMessageBox::about(
        nullptr, tr("Tips"),
        recordfield::SetSucceeded(nResult) ? tr("Set Alarm infomation succeed!") : tr("Set Alarm infomation failed!"));
}

void QFormAlarmSet::slot_SetTheFTPInfoFinished(int nResult) {
    QMessageBox::about(
        nullptr, tr("Tips"),
        recordfield::SetSucceeded(nResult) ? tr("Set FTP infomation succeed!") : tr("Set FTP infomation failed!"));
}

void QFormAlarmSet::slot_SetTheEmailInfoFinished(int nResult) {
    QMessageBox::about(
        nullptr, tr("Tips"),
        recordfield::SetSucceeded(nResult) ? tr("Set Email infomation succeed!") : tr("Set Email infomation failed!"));
}

// ---- saves ----

void QFormAlarmSet::Warn(const char* source) {
    // The source text comes from the alarmset checks and is translated at run time, so its
    // translations must be listed under this class's context.
    QMessageBox::warning(this, tr("Warnning"), tr(source), QMessageBox::Ok);
}

// Gives -1 without a camera, kNoAnswerYet before the first answer, and otherwise whatever
// SetCameraAlarmInfo returns.
int QFormAlarmSet::slot_SaveTheCurrentAlarmInfo() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (!camera) return -1;
    // Before an answer the record holds no camera data, and sending it would overwrite settings
    // that this page does not show.
    if (!m_bHaveAlarmInfo) return recordfield::kNoAnswerYet;
    alarmset::AlarmValues v;
    v.moveDetection = m_bMoveDetection;
    v.moveSensitivity = m_nMoveSensitivity;
    v.openIOInput = m_bOpenIOInput;
    v.ioMode1 = m_nIOMode1;
    v.outputToIO = m_bOutputToIO;
    v.ioMode2 = m_nIOMode2;
    v.snapToEmail = m_bSnapToEmail;
    v.snapToFTP = m_bSnapToFTP;
    v.recordToSDCard = m_bRecordToSDCard;
    v.recordToFTP = m_bRecordToFTP;
    v.voiceSensitivity = m_nVoiceSensitivity;
    // Changes the kept record in place, so the next save starts from these values whatever the
    // camera makes of this one.
    alarmset::WriteAlarmValues(v, &m_alarmInfo);
    return camera->SetCameraAlarmInfo(&m_alarmInfo);
}

int QFormAlarmSet::slot_SaveTheCurrentFTPInfo() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (!camera) return -1;
    alarmset::FtpValues v;
    v.server = m_strFTPServer;
    v.user = m_strFTPUsername;
    v.password = m_strFTPPassword;
    v.dir = m_strFTPUploadPath;
    v.port = m_nFTPPort;
    v.mode = m_nFTPMode;
    // A non-null result is the warning's source text. The refusal comes before WriteFtpValues, so
    // the kept record stays as it was and the user's input remains in the fields for correction.
    if (const char* problem = alarmset::FtpProblem(v)) {
        Warn(problem);
        return recordfield::kFieldRefused;
    }
    // Checked after the fields, so a user with a wrong entry is warned even while the camera's
    // answer is still awaited.
    if (!m_bHaveFTPInfo) return recordfield::kNoAnswerYet;
    alarmset::WriteFtpValues(v, &m_ftpInfo);
    return camera->SetCameraFTPInfo(&m_ftpInfo);
}

int QFormAlarmSet::slot_SaveTheCurrentEmailInfo() {
    alarmset::EmailValues v;
    v.server = m_strEmailSMTPServer;
    v.user = m_strEmailUsername;
    v.password = m_strEmailPassword;
    v.sender = m_strEmailSender;
    v.receiver1 = m_strEmailReceiver1;
    v.receiver2 = m_strEmailReceiver2;
    v.receiver3 = m_strEmailReceiver3;
    v.receiver4 = m_strEmailReceiver4;
    v.port = m_nEmailSMTPPort;
    v.ssl = m_nEmailSSLIndex;
    // Here the fields are checked before the camera is looked up, unlike the FTP save: a wrong
    // entry gives its warning and kFieldRefused even with no camera to send to.
    if (const char* problem = alarmset::EmailProblem(v, m_bEmailNeedAuthentication)) {
        Warn(problem);
        return recordfield::kFieldRefused;
    }
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (!camera) return -1;
    if (!m_bHaveEmailInfo) return recordfield::kNoAnswerYet;
    // The authentication choice is not part of EmailValues, so it is passed beside them both here
    // and to the check above.
    alarmset::WriteEmailValues(v, m_bEmailNeedAuthentication, &m_emailInfo);
    return camera->SetCameraEmailInfo(&m_emailInfo);
}

void QFormAlarmSet::slot_btnAlarmSetSaveButtonClicked() {
    // The return code is not used here; a result reported by the camera reaches the user through
    // slot_SetTheAlarmInfoFinished.
    slot_SaveTheCurrentAlarmInfo();
}

void QFormAlarmSet::slot_btnFTPSetWidgetSetButtonClicked() {
    slot_SaveTheCurrentFTPInfo();
}

void QFormAlarmSet::slot_btnEmailSetWidgetSetButtonClicked() {
    slot_SaveTheCurrentEmailInfo();
}

// ---- the FTP and e-mail panel ----

void QFormAlarmSet::ShowTheBottomPanel(int nPage) {
    ui->stackedWidget_bottom->setVisible(true);
    setMaximumHeight(kPageWithPanelMaximumHeight);
    ui->stackedWidget_bottom->setCurrentIndex(nPage);
}

void QFormAlarmSet::slot_ShowTheFTPSetWidget() {
    ShowTheBottomPanel(kFTPPage);
}

void QFormAlarmSet::slot_ShowTheEmailSetWidget() {
    ShowTheBottomPanel(kEmailPage);
}

// Hides the panel without discarding anything: edits stay in the fields and show again when it is
// reopened.
void QFormAlarmSet::slot_HideTheFTPEmailSetWidget() {
    ui->stackedWidget_bottom->hide();
    setMaximumHeight(kPageMaximumHeight);
}

void QFormAlarmSet::slot_btnSetFTPClicked() {
    qCDebug(lcUi) << "QFormAlarmSet::slot_btnSetFTPClicked()";
    slot_ShowTheFTPSetWidget();
}

void QFormAlarmSet::slot_btnTestFTPClicked() {
    slot_ShowTheFTPSetWidget();
}

void QFormAlarmSet::slot_btnSetEmailClicked() {
    slot_ShowTheEmailSetWidget();
}

void QFormAlarmSet::slot_btnTestEmailClicked() {
    slot_ShowTheEmailSetWidget();
}

void QFormAlarmSet::slot_checkboxEmailSetWidgetNeedAuthorClicked(bool bChecked) {
    // Kept for the next e-mail save and for refreshTheUI, which would otherwise set the box and
    // the group's visibility back.
    m_bEmailNeedAuthentication = bChecked;
    slot_showTheEmailSetAuthorInfo(bChecked);
}

void QFormAlarmSet::slot_showTheEmailSetAuthorInfo(bool bShow) {
    ui->groupBox_EmailAuthor->setVisible(bShow);
}

void QFormAlarmSet::slot_comboxEmailSetWidgetSMTPServerIndexChanged(int nIndex) {
    // A combo box reports -1 when nothing is selected, which must not be used as a list index.
    if (nIndex < 0 || nIndex >= m_listSMTPServers.size()) return;
    // The preset replaces the server name the camera reported, and this name is what the e-mail
    // save sends.
    m_strEmailSMTPServer = m_listSMTPServers[nIndex];
    m_nEmailSMTPServerIndex = nIndex;
}

void QFormAlarmSet::slot_comboxEmailSetWidgetSSLTypeIndexChanged(int nIndex) {
    // The index itself is the saved value: 0 for NONE, 1 for SSL, 2 for TLS. Reordering
    // m_listSSLTypes would change what a save means.
    m_nEmailSSLIndex = nIndex;
}

// ---- the alarm controls ----

void QFormAlarmSet::slot_checkboxMoveDetetionClicked(bool bChecked) {
    // Like the other alarm controls, this changes just the field; nothing is sent until the save
    // button is clicked.
    m_bMoveDetection = bChecked;
}

void QFormAlarmSet::slot_checkboxVoiceDetetionClicked(bool bChecked) {
    m_bVoiceDetection = bChecked;
}

void QFormAlarmSet::slot_checkboxIOAlarmInputClicked(bool bChecked) {
    m_bOpenIOInput = bChecked;
}

void QFormAlarmSet::slot_checkboxOutputToIOClicked(bool bChecked) {
    m_bOutputToIO = bChecked;
}

void QFormAlarmSet::slot_checkboxSnapToEmailClicked(bool bChecked) {
    m_bSnapToEmail = bChecked;
}

void QFormAlarmSet::slot_checkboxSnapToFTPClicked(bool bChecked) {
    m_bSnapToFTP = bChecked;
}

void QFormAlarmSet::slot_checkboxRecordToSDCardClicked(bool bChecked) {
    m_bRecordToSDCard = bChecked;
}

void QFormAlarmSet::slot_checkboxRecordToFTPClicked(bool bChecked) {
    m_bRecordToFTP = bChecked;
}

void QFormAlarmSet::slot_sliderMoveDetetionValueChanged(int nValue) {
    // Also runs when refreshTheUI moves the slider, and then stores the value already limited to 0
    // to 9.
    m_nMoveSensitivity = nValue;
}

void QFormAlarmSet::slot_sliderVoiceDetetionValueChanged(int nValue) {
    m_nVoiceSensitivity = nValue;
}

void QFormAlarmSet::slot_comboxMode1CurrentIndexChanged(int nIndex) {
    // 0 is the low level and 1 the high level, the order in which InitUI added the entries.
    m_nIOMode1 = nIndex;
}

void QFormAlarmSet::slot_comboxMode2CurrentIndexChanged(int nIndex) {
    m_nIOMode2 = nIndex;
}

void QFormAlarmSet::changeEvent(QEvent* event) {
    if (event->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    // The new language's texts can be longer or shorter, so the buttons are measured again after
    // retranslateUi has set them.
    FitTheTexts();
    // retranslateUi can put the form's own texts back into widgets, so the field values are
    // written over them last.
    refreshTheUI();
}
