/*
 * Shows and changes one camera's clock settings: time zone, NTP switch and server, and setting the
 * time from this computer. SetTheDID binds the page to a camera; the camera's answer is copied
 * into held members, and the controls are filled from those. User changes go to the held members
 * too, and a request is built from them on Save or when the local time box is ticked. Nothing is
 * sent before the camera has answered. Camera signals are passed on through the page's own queued
 * signals.
 */
#include "qformtimeset.h"
#include "ui_qformtimeset.h"

#include "brq_timezoneinfo.h"
#include "brqcameradirectory.h"
#include "brqfieldtext.h"
#include "brqlogcategories.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "recordfieldrules.h"
#include "timesetrules.h"

#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QMessageBox>
#include <QSignalBlocker>

#include <cstring>

namespace {
const int kRowTitleWidth = 150;
}  // namespace

QFormTimeSet::QFormTimeSet(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormTimeSet;
        ui->setupUi(this);
        InitData();
        InitUI();
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormTimeSet::~QFormTimeSet() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QFormTimeSet()";
        // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
        blockSignals(true);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
    delete ui;
}

void QFormTimeSet::InitData() {
    m_listZoneLabelsM.clear();
    m_listZoneOffsetsM.clear();
    // Labels and offsets are filled in step, so combo row i has its offset at index i. The M and X
    // tables are kept apart, and IsXSeries decides which pair applies.
    for (const BRQ_TimeZoneInfo& row : timeset::ZoneRows(timeset::ZoneTable::M)) {
        m_listZoneLabelsM << row.m_strLabel;
        m_listZoneOffsetsM << row.m_nOffsetSeconds;
    }
    m_listZoneLabelsX.clear();
    m_listZoneOffsetsX.clear();
    for (const BRQ_TimeZoneInfo& row : timeset::ZoneRows(timeset::ZoneTable::X)) {
        m_listZoneLabelsX << row.m_strLabel;
        m_listZoneOffsetsX << row.m_nOffsetSeconds;
    }
    m_listNTPServers = timeset::NtpServers();
    // Comes last because it reads the labels collected above.
    FillZoneCombo();
}

void QFormTimeSet::InitUI() {
    FitTheRowTitles();
    // A zone's label is longer than the row leaves the combo: its face ends in an ellipsis.
    labelfit::ElideComboFace(ui->comboBox_timezone);
    ui->comboBox_NTPServer->addItems(m_listNTPServers);
    refreshTheUI();
    // The row handler is connected only now: start from the row the combo shows.
    m_nSelectedRow = ui->comboBox_timezone->currentIndex();
}

void QFormTimeSet::ConnectAllSlots() {
    connect(ui->checkBox_correctTimeByServer, &QCheckBox::clicked, this,
            &QFormTimeSet::slot_btnCheckboxCorrectByNTPServer);
    connect(ui->checkBox_correct_time_by_local_time, &QCheckBox::clicked, this,
            &QFormTimeSet::slot_btnCheckboxCorrectByLocalTime);
    connect(ui->comboBox_NTPServer, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFormTimeSet::slot_comboxNTPServerCurrentIndexChanged);
    connect(ui->comboBox_timezone, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFormTimeSet::slot_comboxTimeZoneCurrentIndexChanged);
    connect(ui->pushButton_Save, &QPushButton::clicked, this, &QFormTimeSet::slot_btnSaveClicked);
    // Queued, so the refresh and the message box run from the event loop after the camera's slot
    // has returned.
    connect(this, &QFormTimeSet::signal_SucceedGetDateTimeInfoNotification, this,
            &QFormTimeSet::slot_SucceedGetDateTimeInfoNotification, Qt::QueuedConnection);
    connect(this, &QFormTimeSet::signal_SetDateTimeFinishedNotification, this,
            &QFormTimeSet::slot_SetDateTimeFinishedNotification, Qt::QueuedConnection);
}

void QFormTimeSet::ClearAllResource() {}

// The row titles share one width, at least 150 and enough for the longest translation, so the
// controls stay in one column in every language.
void QFormTimeSet::FitTheRowTitles() {
    QLabel* const titles[] = {ui->label_devicetime_title, ui->label_timezone_title, ui->label_4,
                              ui->label_ntp_server_title, ui->label_5};
    // Starts from the floor each time, so a change from titles 210 wide to titles 160 wide narrows
    // the column again.
    int width = kRowTitleWidth;
    for (QLabel* title : titles) width = qMax(width, title->sizeHint().width());
    for (QLabel* title : titles) title->setMinimumWidth(width);
}

bool QFormTimeSet::IsXSeries() const {
    return timeset::IsXSeries(m_nCameraSeries);
}

void QFormTimeSet::FillZoneCombo() {
    QComboBox* combo = ui->comboBox_timezone;
    combo->clear();
    if (IsXSeries()) {
        combo->addItems(m_listZoneLabelsX);
        // A row of -1, meaning no camera row is known, passes this test and clears the selection;
        // a row past the end of the table leaves the selection as it is.
        if (m_nCameraZoneRow < m_listZoneLabelsX.size()) combo->setCurrentIndex(m_nCameraZoneRow);
    } else {
        // No row is chosen here for the M table; refreshTheUI finds it from the held offset.
        combo->addItems(m_listZoneLabelsM);
    }
    labelfit::WidenComboPopup(combo);
}

// Returns -1 for an empty ID and 1 otherwise, even when no camera object is found for the ID.
// Giving the same ID again neither forgets the held values nor refreshes the page.
int QFormTimeSet::SetTheDID(const QString& sDID) {
    if (sDID.isEmpty()) return -1;
    // Another camera: nothing of the last one may be shown or sent to this one.
    const bool another = sDID != m_strDID;
    if (another) ForgetTheCamera();
    m_strDID = sDID;
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(sDID)) {
        // Drops this camera's earlier connections to the page, so that calling SetTheDID again
        // does not deliver each answer twice. A previously shown camera stays connected; the slots
        // ignore it by its ID.
        QObject::disconnect(camera, nullptr, this, nullptr);
        // The sender waits until the slot returns, so the response pointer stays valid while it is
        // copied. The signal must come from another thread: from the page's own thread, a blocking
        // connection deadlocks.
        connect(camera, &QBRQCamera::signal_GetDateTimeParams, this, &QFormTimeSet::slot_GetDateTimeInfo,
                Qt::BlockingQueuedConnection);
        connect(camera, &QBRQCamera::signal_SetDateTimeFinished, this, &QFormTimeSet::slot_SetDateTimeInfoFinished,
                Qt::QueuedConnection);
        const bool wasX = IsXSeries();
        m_nCameraSeries = camera->GetCameraType();
        // The combo is refilled just when the series moves between the two tables.
        if (IsXSeries() != wasX) FillZoneCombo();
    }
    if (another) refreshTheUI();
    return 1;
}

void QFormTimeSet::ForgetTheCamera() {
    m_nHeldTime = 0;
    m_nHeldOffset = 0;
    m_nNTPEnable = 0;
    m_strCameraNTPServer.clear();
    m_nCameraZoneRow = -1;
    m_bHaveAnswer = false;
    m_bUserPickedServer = false;
    m_strPickedServer.clear();
    std::memset(&m_stSendDatetime, 0, sizeof m_stSendDatetime);
    {
        // Without the blocker, filling the combo would select a row, and
        // slot_comboxNTPServerCurrentIndexChanged would record it as the user's pick, undoing the
        // reset above.
        const QSignalBlocker blocker(ui->comboBox_NTPServer);
        ui->comboBox_NTPServer->clear();
        ui->comboBox_NTPServer->addItems(m_listNTPServers);
    }
    // setChecked does not emit clicked, so this sends nothing.
    ui->checkBox_correct_time_by_local_time->setChecked(false);
}

void QFormTimeSet::refreshTheUI() {
    ui->label_devicetime_value->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy:MM:dd:hh:mm:ss")));
    ui->checkBox_correctTimeByServer->setChecked(m_nNTPEnable != 0);
    if (IsXSeries()) {
        // An X camera reports a table row, which is used directly; the other series are matched by
        // their offset in seconds.
        if (m_nCameraZoneRow < m_listZoneLabelsX.size()) ui->comboBox_timezone->setCurrentIndex(m_nCameraZoneRow);
    } else {
        ui->comboBox_timezone->setCurrentIndex(GetListIndexByTimeZoneSecM(m_nHeldOffset));
    }
    // A server the user picked but has not saved survives a refresh, such as the one after a
    // language change.
    if (!m_bUserPickedServer) ShowCameraNTPServer();
}

void QFormTimeSet::ShowCameraNTPServer() {
    // Until an answer arrives the presets stay as they are, since the camera's server is unknown.
    if (!m_bHaveAnswer) return;
    QComboBox* combo = ui->comboBox_NTPServer;
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(m_listNTPServers);
    if (m_strCameraNTPServer.isEmpty()) {
        // With no server on the camera no row is selected; a preset shown here would suggest a
        // name that a save does not send.
        combo->setCurrentIndex(-1);
        return;
    }
    // The combo shows what a save sends: the camera's own server, listed first when no preset has it.
    int row = m_listNTPServers.indexOf(m_strCameraNTPServer);
    if (row < 0) {
        // Inserting moves the presets down by one: with three presets, the camera's server takes
        // row 0 and they take rows 1 to 3. Combo rows then no longer match m_listNTPServers.
        combo->insertItem(0, m_strCameraNTPServer);
        row = 0;
    }
    combo->setCurrentIndex(row);
}

int QFormTimeSet::GetListIndexByTimeZoneSecM(int nSeconds) const {
    return timeset::FirstRowWithOffset(m_listZoneOffsetsM, nSeconds);
}

int QFormTimeSet::GetListIndexByTimeZoneSecX(int nSeconds) const {
    return timeset::FirstRowWithOffset(m_listZoneOffsetsX, nSeconds);
}

void QFormTimeSet::slot_GetDateTimeInfo(QString sDID, const MSG_GET_DATETIME_RESP* pResp) {
    // An answer from a camera shown earlier can still arrive; its ID no longer matches and it is
    // dropped.
    if (sDID != m_strDID || !pResp) return;
    m_nHeldTime = pResp->nSecToNow;
    m_nHeldOffset = pResp->nSecTimeZone;
    m_nNTPEnable = pResp->bEnableNTP;
    m_nCameraZoneRow = pResp->nIndexTimeZoneTable;
    m_strCameraNTPServer = BRQFieldText(pResp->szNtpSvr);
    m_bHaveAnswer = true;
    // A fresh answer replaces any unsaved pick, so the combo returns to the camera's server.
    m_bUserPickedServer = false;
    m_strPickedServer.clear();
    // The refresh is left to a queued signal, so the waiting camera thread goes on as soon as the
    // values are copied.
    emit signal_SucceedGetDateTimeInfoNotification();
}

void QFormTimeSet::slot_SucceedGetDateTimeInfoNotification() {
    refreshTheUI();
}

void QFormTimeSet::slot_SetDateTimeInfoFinished(QString sDID, int nResult) {
    if (sDID == m_strDID) emit signal_SetDateTimeFinishedNotification(nResult);
}

void QFormTimeSet::slot_SetDateTimeFinishedNotification(int nResult) {
    QMessageBox::about(nullptr, tr("Tips"),
                       recordfield::SetSucceeded(nResult) ? tr("Set datetime infomation succeed!")
                                                          : tr("Set datetime infomation failed!"));
}

void QFormTimeSet::slot_btnCheckboxCorrectByNTPServer(bool bChecked) {
    // Held until the next request; ticking this box sends nothing by itself.
    m_nNTPEnable = bChecked ? 1 : 0;
}

void QFormTimeSet::slot_btnCheckboxCorrectByLocalTime(bool bChecked) {
    if (!bChecked) return;
    m_nHeldTime = static_cast<int>(QDateTime::currentSecsSinceEpoch());
    // Sends at once, without Save, and the request also carries any zone, NTP switch or server
    // change made so far. Clearing the box sends nothing.
    SendTheDatetime(true);
}

void QFormTimeSet::slot_comboxTimeZoneCurrentIndexChanged(int nIndex) {
    m_nSelectedRow = nIndex;
    const QList<int>& offsets = IsXSeries() ? m_listZoneOffsetsX : m_listZoneOffsetsM;
    // An index of -1, as from a cleared combo, changes the selected row but keeps the last offset.
    if (nIndex >= 0 && nIndex < offsets.size()) m_nHeldOffset = offsets[nIndex];
}

void QFormTimeSet::slot_comboxNTPServerCurrentIndexChanged(int nIndex) {
    // Programmatic changes are made with the combo's signals blocked: this is the user's pick.
    if (nIndex < 0) return;
    m_bUserPickedServer = true;
    // The text is taken from the combo, not from the preset list, because an inserted camera
    // server shifts the rows.
    m_strPickedServer = ui->comboBox_NTPServer->itemText(nIndex);
}

void QFormTimeSet::slot_btnSaveClicked() {
    SaveTheDatetimeInfo();
}

int QFormTimeSet::SaveTheDatetimeInfo() {
    return SendTheDatetime(false);
}

// Returns -1 without a camera object, kNoAnswerYet before the first answer, kFieldRefused for a
// bad server name, and otherwise what the camera call returns. The camera's result arrives later
// through slot_SetDateTimeInfoFinished.
int QFormTimeSet::SendTheDatetime(bool bFromLocalTime) {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (!camera) return -1;
    // Before the answer the held values are mere defaults, and sending them would overwrite the
    // camera's own zone and server.
    if (!m_bHaveAnswer) return recordfield::kNoAnswerYet;
    // An untouched server field sends back the camera's own name, so saving another setting does
    // not replace it with a preset.
    const QString server = m_bUserPickedServer ? m_strPickedServer : m_strCameraNTPServer;
    if (recordfield::HasControlChars(server)) {
        QMessageBox::warning(this, tr("Warnning"), tr("NTP Server Field is invalid!"), QMessageBox::Ok);
        return recordfield::kFieldRefused;
    }
    m_stSendDatetime = timeset::DatetimeRequest(timeset::NowToSend(bFromLocalTime, m_nHeldTime), m_nHeldOffset,
                                                m_nNTPEnable, server, m_nSelectedRow);
    return camera->SetCameraDatetimeInfo(&m_stSendDatetime);
}

void QFormTimeSet::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    // Measured after the retranslation, because the width depends on the new titles; refreshTheUI
    // then fills in the values again.
    FitTheRowTitles();
    refreshTheUI();
}
