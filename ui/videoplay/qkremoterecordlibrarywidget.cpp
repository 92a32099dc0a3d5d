/*
 * Shows a camera's recordings as table rows. SetTheDID connects the page to a camera, and an
 * accepted query empties the list and notes which camera it belongs to. Arriving entries are
 * appended as copies, and an end mark makes the page signal itself to rebuild the table from the
 * whole list. Row i of the table is entry i of the list, so a double-clicked row directly selects
 * the recording handed to the host.
 */
#include "qkremoterecordlibrarywidget.h"

#include "brqlogcategories.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardItem>

#include <cstring>

#include "brqcameradirectory.h"
#include "brqcomtipdialog.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "ui_qkremoterecordlibrarywidget.h"

namespace {

// Copies a zero-terminated text of a field, never past the field's width.
template <size_t N>
void CopyField(char (&to)[N], const char (&from)[N]) {
    // The search stops at the field's width. "abc" in a field of 8 gives n = 3; a field without a
    // zero gives n = N and is copied whole, so the copy then has no terminator either.
    const void* end = std::memchr(from, 0, N);
    const size_t n = end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - from) : N;
    std::memset(to, 0, N);
    std::memcpy(to, from, n);
}

template <size_t N>
QString FieldText(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    const int n = end != nullptr ? static_cast<int>(static_cast<const char*>(end) - field) : static_cast<int>(N);
    // The explicit length lets a field that fills its whole width be converted without a
    // terminating zero.
    return QString::fromUtf8(field, n);
}

}  // namespace

REC_FILE_INFO BRQCopyRecFileInfo(const REC_FILE_INFO& from) {
    REC_FILE_INFO to;
    // Zeroing first leaves defined bytes behind the shorter texts and in whatever is not assigned
    // below.
    std::memset(&to, 0, sizeof(to));
    CopyField(to.szBeginTime, from.szBeginTime);
    CopyField(to.szEndTime, from.szEndTime);
    to.byRecType = from.byRecType;
    // byDevice is an array of uint8_t, which the char template does not accept, so the same
    // bounded copy is written out here.
    const void* end = std::memchr(from.byDevice, 0, sizeof(from.byDevice));
    const size_t n =
        end != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(end) - from.byDevice) : sizeof(from.byDevice);
    std::memcpy(to.byDevice, from.byDevice, n);
    to.nTimeLenSec = from.nTimeLenSec;
    to.nFileSizeKB = from.nFileSizeKB;
    CopyField(to.szFilePath, from.szFilePath);
    return to;
}

QString BRQRecFilePath(const REC_FILE_INFO& info) {
    return FieldText(info.szFilePath);
}

QKRemoteRecordLibraryWidget::QKRemoteRecordLibraryWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::QKRemoteRecordLibraryWidget) {
    ui->setupUi(this);
    try {
        m_listAllRecFile.clear();
        m_listDays.clear();
        m_strDID.clear();
        initUI();
        // Sender and receiver are the same object, so without the explicit type the slot would run
        // inside the emit. Queued, it runs from the event loop after the emitting slot has
        // returned.
        connect(this, &QKRemoteRecordLibraryWidget::signal_receiveTheGetRecordFilesResult, this,
                &QKRemoteRecordLibraryWidget::slot_receiveTheGetRecordFilesResult, Qt::QueuedConnection);
        connect(this, &QKRemoteRecordLibraryWidget::signal_receiveTheRecordFileListFinished, this,
                &QKRemoteRecordLibraryWidget::slot_receiveTheRecordFileListFinished, Qt::QueuedConnection);
        connect(this, &QKRemoteRecordLibraryWidget::signal_succeedGetAllRecordFiles, this,
                &QKRemoteRecordLibraryWidget::slot_succeedGetAllRecordFiles, Qt::QueuedConnection);
        connect(ui->tableView, &QTableView::doubleClicked, this,
                &QKRemoteRecordLibraryWidget::slot_tableviewRowDoubleClicked);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKRemoteRecordLibraryWidget::~QKRemoteRecordLibraryWidget() {
    try {
        ClearAllResource();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
    delete ui;
}

void QKRemoteRecordLibraryWidget::ClearAllResource() {
    if (!m_strDID.isEmpty()) {
        QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
        // The camera can outlive this page, so its connections are cut before the members its
        // slots use are destroyed.
        if (camera != nullptr) QObject::disconnect(camera, nullptr, this, nullptr);
    }
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
}

void QKRemoteRecordLibraryWidget::initUI() {
    ui->stackedWidget->setCurrentWidget(ui->page_tableView);
    InitTheTableView();
}

int QKRemoteRecordLibraryWidget::SetTheDID(const QString& DID) {
    if (DID.isEmpty()) return -1;
    // Stored before the lookup: with no camera found the id is still kept and 1 is returned, but
    // nothing is connected until this is called again.
    m_strDID = DID;
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(DID);
    if (camera == nullptr) return 1;
    // Without this, setting the same camera twice would connect the slots twice and append each
    // entry two times.
    QObject::disconnect(camera, nullptr, this, nullptr);
    // The blocking connections make the camera's thread wait until the slot returns, which keeps
    // the pointer arguments valid meanwhile. They deadlock if the signal is emitted from this
    // widget's own thread, and a slow slot holds up the camera.
    connect(camera, &QBRQCamera::signal_ReceiveGetRemoteRecordDayByMonthResp, this,
            &QKRemoteRecordLibraryWidget::slot_ReceiveGetRemoteRecordDayByMonthResp, Qt::BlockingQueuedConnection);
    connect(camera, &QBRQCamera::signal_ReceiveGetAllRemoteRecordFilesByDayResp, this,
            &QKRemoteRecordLibraryWidget::slot_ReceiveGetAllRemoteRecordFilesByDayResp, Qt::BlockingQueuedConnection);
    connect(camera, &QBRQCamera::signal_ReceiveTheGetOneRemoteRecordFilesByDayResp, this,
            &QKRemoteRecordLibraryWidget::slot_ReceiveTheGetOneRemoteRecordFilesByDayResp,
            Qt::BlockingQueuedConnection);
    return 1;
}

int QKRemoteRecordLibraryWidget::GetAllRemoteRecordFilesInOneDay2(int nYearMonDay, int nRecordType, int nFirst,
                                                                  int nLast) {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (camera == nullptr) return -1;
    qCDebug(lcUi) << "QKRemoteRecordLibraryWidget::GetAllRemoteRecordFilesInOneDay2() nRecordType=" << nRecordType;
    const int result = camera->GetAllRemoteRecordFilesInOneDay2(nYearMonDay, nRecordType, nFirst, nLast);
    // A refused query leaves the old list and rows on display. The entry slots run through this
    // thread's event loop, so when this is called in the widget's thread no entry of the new query
    // can be appended before the list is emptied. The list and its camera id change together.
    if (result >= 0) {
        m_listAllRecFile.clear();
        m_model.clear();
        m_strListDID = m_strDID;
    }
    return result;
}

void QKRemoteRecordLibraryWidget::slot_ReceiveGetRemoteRecordDayByMonthResp(
    QString sDID, const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP* pResp) {
    // The camera id is compared because connections to a camera chosen earlier are not cut by
    // SetTheDID, so its answers can still arrive.
    if (pResp == nullptr || sDID != m_strDID) return;
    MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP copy;
    std::memset(&copy, 0, sizeof(copy));
    copy.nYearMonth = pResp->nYearMonth;
    copy.nRecType = pResp->nRecType;
    CopyField(copy.szDayList, pResp->szDayList);
    // Only the bytes before the first zero are taken; the others stay zero from the memset.
    const void* end = std::memchr(pResp->byReserved, 0, sizeof(pResp->byReserved));
    const size_t n = end != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(end) - pResp->byReserved)
                                    : sizeof(pResp->byReserved);
    std::memcpy(copy.byReserved, pResp->byReserved, n);
    m_listDays.append(copy);
}

void QKRemoteRecordLibraryWidget::slot_ReceiveGetAllRemoteRecordFilesByDayResp(
    QString sDID, int nResult, const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP* pResp, bool bAllReceivedFinished) {
    Q_UNUSED(pResp)
    Q_UNUSED(bAllReceivedFinished)
    qCDebug(lcUi) << "QKRemoteRecordLibraryWidget::slot_ReceiveGetAllRemoteRecordFilesByDayResp() did=" << sDID;
    // Passes on only the result code. The queued signal lets the camera's thread continue before
    // the tip is shown.
    if (sDID == m_strDID) emit signal_receiveTheGetRecordFilesResult(nResult);
}

void QKRemoteRecordLibraryWidget::slot_ReceiveTheGetOneRemoteRecordFilesByDayResp(QString sDID, int nResult,
                                                                                  const REC_FILE_INFO* pResp, bool bEnd,
                                                                                  bool bAllReceivedFinished) {
    // An entry has to match both the current camera and the one the list was started for. After a
    // switch to another camera, entries are therefore dropped until a query to that camera has
    // been accepted.
    Q_UNUSED(nResult)
    if (sDID != m_strDID || sDID != m_strListDID || pResp == nullptr) return;
    // Only the copy runs while the camera's thread waits; the table follows queued.
    m_listAllRecFile.append(BRQCopyRecFileInfo(*pResp));
    // One entry can carry both marks. Each then queues a rebuild, and since a rebuild starts from
    // an empty model, the second one adds no duplicate rows.
    if (bEnd) emit signal_receiveTheRecordFileListFinished();
    if (bAllReceivedFinished) emit signal_succeedGetAllRecordFiles();
}

void QKRemoteRecordLibraryWidget::slot_receiveTheGetRecordFilesResult(int nResult) {
    if (nResult == 0)
        ShowTheAutoHideMsgTip(tr("Get SDcard record infomation succeed!"));
    else if (nResult == 1)
        ShowTheAutoHideMsgTip(tr("Get SDCard record failed!\n The device no sdcard!"));
    else
        ShowTheAutoHideMsgTip(tr("Get SDCard record failed!"));
}

void QKRemoteRecordLibraryWidget::slot_receiveTheRecordFileListFinished() {
    qCDebug(lcUi) << "QKRemoteRecordLibraryWidget::slot_receiveTheRecordFileListFinished()";
    InitTheTableView();
}

void QKRemoteRecordLibraryWidget::slot_succeedGetAllRecordFiles() {
    InitTheTableView();
}

void QKRemoteRecordLibraryWidget::slot_tableviewRowDoubleClicked(const QModelIndex& index) {
    const int row = index.row();
    // An invalid index has row -1, and the upper bound guards the list access on the receiver's
    // side.
    if (row < 0 || row >= m_listAllRecFile.size()) return;
    qCDebug(lcUi) << "QKRemoteRecordLibraryWidget select the row =" << row;
    // Sends the id the list was filled for, because SetTheDID may have chosen another camera
    // since.
    emit signal_tableviewRowDoubleClicked(row, m_strListDID, m_listAllRecFile);
}

void QKRemoteRecordLibraryWidget::ShowTheAutoHideMsgTip(const QString& text) {
    // The tip is made once, as a child of this page, and reused with new text.
    // HideTheAutoHideMsgTip deletes it and resets the pointer, so the next call makes a new one.
    if (m_pTip == nullptr) m_pTip = new BRQComTipDialog(1000, text, this);
    const QRect g = geometry();
    const int cx = g.left() + g.width() / 2;
    const int cy = g.top() + g.height() / 2;
    // Centres a 200 x 60 tip horizontally, with its lower edge 60 pixels above the middle. A page
    // of 800 x 600 at the origin has its centre at (400, 300), which puts the tip at (300, 180).
    m_pTip->setGeometry(cx - 100, cy - 120, 200, 60);
    m_pTip->SetText(text);
    m_pTip->show();
    m_pTip->Start(1000, 35);
}

void QKRemoteRecordLibraryWidget::HideTheAutoHideMsgTip() {
    if (m_pTip != nullptr) {
        m_pTip->hide();
        delete m_pTip;
        m_pTip = nullptr;
    }
}

void QKRemoteRecordLibraryWidget::InitTheTableView() {
    // clear() removes the headers and columns along with the items, so both are set again on each
    // rebuild.
    m_model.clear();
    m_model.setColumnCount(4);
    m_model.setHorizontalHeaderLabels(
        {tr("File Name"), tr("File Size（MB）"), tr("Time Length (Minute)"), tr("File Type")});
    ui->tableView->setModel(&m_model);
    ui->tableView->setShowGrid(false);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < m_listAllRecFile.size(); ++i) {
        const QStringList texts = RowTexts(m_listAllRecFile.at(i));
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QStandardItem(texts.at(c));
            item->setTextAlignment(Qt::AlignCenter);
            // The model takes ownership of the item and deletes it on the next clear.
            m_model.setItem(i, c, item);
        }
    }
    // Comes last because the widths depend on the texts in the cells.
    ResizeTheTableViewColWidth();
}

QStringList QKRemoteRecordLibraryWidget::RowTexts(const REC_FILE_INFO& info) {
    // 1536 KB is shown as "1.50 MB", and 90 seconds as "1.5 Minute". A record type other than 1, 2
    // or 3 leaves the type text empty.
    const float sizeMB = static_cast<float>(info.nFileSizeKB) * (1.0f / 1024.0f);
    const float minutes = static_cast<float>(info.nTimeLenSec) / 60.0f;
    QString type;
    if (info.byRecType == 3)
        type = tr("all");
    else if (info.byRecType == 2)
        type = tr("alarm");
    else if (info.byRecType == 1)
        type = tr("plan");
    // Only the last part of the card path is shown; the full path stays in the list entry.
    return {QFileInfo(BRQRecFilePath(info)).fileName(),
            QString::asprintf("%0.2f", static_cast<double>(sizeMB)) + tr(" MB"),
            QString::asprintf("%0.1f", static_cast<double>(minutes)) + tr(" Minute"), type};
}

void QKRemoteRecordLibraryWidget::ResizeTheTableViewColWidth() {
    // Four equal columns over the width inside the frame, whether a scroll bar shows or not (the
    // row numbers, which say nothing, are hidden); a column whose title or (where there is room
    // for it) widest cell needs more keeps what it needs and the others share the rest.
    QTableView* view = ui->tableView;
    view->verticalHeader()->hide();
    view->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    labelfit::SpreadColumnsOverViewportFittingCells(view);
}

void QKRemoteRecordLibraryWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeTheTableViewColWidth();
}

void QKRemoteRecordLibraryWidget::refreshTheUI() {
    m_model.setHorizontalHeaderLabels(
        {tr("File Name"), tr("File Size（MB）"), tr("Time Length (Minute)"), tr("File Type")});
    // The rows shown are made again from their entries in the new language (a query under way
    // may have more entries than rows yet: those come with its table).
    const int rows = qMin(m_model.rowCount(), m_listAllRecFile.size());
    for (int i = 0; i < rows; ++i) {
        const QStringList texts = RowTexts(m_listAllRecFile.at(i));
        for (int c = 0; c < texts.size(); ++c)
            if (QStandardItem* item = m_model.item(i, c)) item->setText(texts.at(c));
    }
    // Translated titles and texts can need a different width.
    ResizeTheTableViewColWidth();
}

void QKRemoteRecordLibraryWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The form renews only its own texts. Headers and cells live in the model and are renewed
        // by refreshTheUI.
        ui->retranslateUi(this);
        refreshTheUI();
    }
    QWidget::changeEvent(event);
}
