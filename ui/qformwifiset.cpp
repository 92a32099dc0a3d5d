/*
 * Carries Wi-Fi data between one camera and the form's widgets. SetTheDID picks the camera and
 * connects its answer signals; those slots copy the answer into m_listWifi or m_stCurrentWifi
 * while the link's thread waits, then emit a queued signal so that the slower work on widgets and
 * boxes starts after that thread is released. Search asks the camera for a scan, whose answer
 * refills the table, and a click on a row copies its name into the SSID box. Save changes the SSID
 * and key inside the last record the camera reported and sends that record back, so the record has
 * to arrive before a save can go out.
 */
#include "qformwifiset.h"

#include "ui_qformwifiset.h"

#include "brqcameradirectory.h"
#include "brqcomtipdialog.h"
#include "brqlogcategories.h"
#include "camsettingsrules.h"
#include "labelfit.h"
#include "qbrqcamera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QMessageBox>

#include <cstring>

namespace {
const int kConnected = JQP2P_STATUS_CONNECTED;
// Travels in the event's m_nCode; customEvent goes by the event type and does not look at the
// code.
const int kRefreshCode = 1101;

// The process-wide refresh event of the pages: one int code.
class QKCustomRefreshUIEvent : public QEvent {
public:
    static QEvent::Type EventType_RefreshUI() {
        // 2001 is a hint: Qt hands out another free number if it is already registered. The static
        // keeps the first result, so posting and comparing use the same type.
        static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType(2001));
        return type;
    }
    explicit QKCustomRefreshUIEvent(int code) : QEvent(EventType_RefreshUI()), m_nCode(code) {}
    int m_nCode;
};
}  // namespace

QFormWifiSet::QFormWifiSet(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormWifiSet;
        // Creates the widgets, so it has to come before InitData and ConnectAllSlots, which use
        // them.
        ui->setupUi(this);
        InitData();
        ui->lineEdit_Password->setEchoMode(QLineEdit::Password);
        ConnectAllSlots();
        // The page filters its own events, so eventFilter sees a posted refresh before customEvent
        // does.
        installEventFilter(this);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormWifiSet::~QFormWifiSet() {
    qCDebug(lcUi) << "析构函数调用：--~QFormWifiSet()";
    ClearAllResource();
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
    // Frees just the struct of pointers; the widgets themselves are children of the page and go
    // with the QWidget base.
    delete ui;
}

// QStandardItemModel::clear drops the header texts and the column count along with the rows, so
// this has to run again after a clear for the titles to come back.
void QFormWifiSet::SetHeaders() {
    m_model.setColumnCount(4);
    m_model.setHorizontalHeaderLabels({tr("SSID"), tr("Encryption Type"), tr("Security Mode"), tr("Signal Strength")});
}

void QFormWifiSet::InitData() {
    m_strCurrentSSID.clear();
    m_model.clear();
    SetHeaders();
    ui->tableView_wifiList->setModel(&m_model);
    ui->tableView_wifiList->setShowGrid(false);
    ui->tableView_wifiList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView_wifiList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Starting widths for the still empty table: a view 400 wide gives q = 100 and columns of 200,
    // 120, 110 and 110, the last one stretched. RefreshTheTableView lays the columns out anew.
    const int q = ui->tableView_wifiList->width() / 4;
    ui->tableView_wifiList->setColumnWidth(0, 2 * q);
    ui->tableView_wifiList->setColumnWidth(1, q + 20);
    ui->tableView_wifiList->setColumnWidth(2, q + 10);
    ui->tableView_wifiList->setColumnWidth(3, q + 10);
    ui->tableView_wifiList->horizontalHeader()->setStretchLastSection(true);
}

void QFormWifiSet::InitUI() {
    ui->lineEdit_Password->setEchoMode(QLineEdit::Password);
}

void QFormWifiSet::ConnectAllSlots() {
    connect(ui->tableView_wifiList, &QTableView::clicked, this, &QFormWifiSet::slot_tableViewRowClicked);
    connect(ui->tableView_wifiList, &QTableView::doubleClicked, this, &QFormWifiSet::slot_tableViewRowDoubleClicked);
    // Queued because the emitting slots run while the link's thread is blocked, and the scan slot
    // also holds m_lockList; the table is rebuilt after both are released.
    connect(this, &QFormWifiSet::signal_refreshTheTableView, this, &QFormWifiSet::slot_refreshTheUI,
            Qt::QueuedConnection);
    connect(this, &QFormWifiSet::signal_SetWifiFinishedReturnResult, this,
            &QFormWifiSet::slot_SetWifiFinishedReturnResult, Qt::QueuedConnection);
    connect(this, &QFormWifiSet::signal_ReceivedOneWifiObjWhenScanWifi, this,
            &QFormWifiSet::slot_ReceivedOneWifiObjWhenScanWifi);
    connect(ui->pushButton_topSearch, &QPushButton::clicked, this, &QFormWifiSet::slot_btnSearchClicked);
    connect(ui->pushButton_Save, &QPushButton::clicked, this, &QFormWifiSet::slot_btnSaveClicked);
    connect(ui->checkBox_ShowPassword, &QCheckBox::clicked, this, &QFormWifiSet::slot_btnCheckboxChecked);
}

void QFormWifiSet::ClearAllResource() {
    HideTheAutoHideMsgTip();
}

// Returns -1 for an empty DID, which leaves the page as it was, and 1 otherwise, even when the
// directory has no camera for the DID. In that case the DID is still stored, and Search and Save
// look the camera up again.
int QFormWifiSet::SetTheDID(const QString& DID) {
    if (DID.isEmpty()) return -1;
    if (DID != m_strDID) {
        // Another camera: nothing of the last one may be shown or sent back.
        {
            std::lock_guard<std::mutex> lock(m_lockList);
            m_listWifi.clear();
        }
        m_strCurrentSSID.clear();
        std::memset(&m_stCurrentWifi, 0, sizeof m_stCurrentWifi);
        // Closes Save for the new camera until slot_GetDeviceCurrentWifiParams has stored that
        // camera's own record.
        m_bHaveCurrentWifi = false;
        ui->lineEdit_SSID->clear();
        ui->lineEdit_Password->clear();
        RefreshTheTableView();
    }
    m_strDID = DID;
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(DID);
    if (!camera) return 1;
    // Setting the same camera again would otherwise add a second set of connections and run each
    // answer slot twice. An earlier, different camera stays connected; the DID test in the slots
    // drops its answers.
    QObject::disconnect(camera, nullptr, this, nullptr);
    // Blocking, so the record behind the pointer stays valid while the slot copies it. Such a
    // signal must come from a thread other than the GUI thread, or the emitter would wait for
    // itself.
    connect(camera, &QBRQCamera::signal_GetAllScanWifi, this, &QFormWifiSet::slot_GetAllScanWifi,
            Qt::BlockingQueuedConnection);
    connect(camera, &QBRQCamera::signal_GetOneWifiObjWhenScanWifi, this, &QFormWifiSet::slot_GetOneWifiObjWhenScanWifi,
            Qt::BlockingQueuedConnection);
    connect(camera, &QBRQCamera::signal_GetDeviceCurrentWifiParams, this,
            &QFormWifiSet::slot_GetDeviceCurrentWifiParams, Qt::BlockingQueuedConnection);
    connect(camera, &QBRQCamera::signal_SetDeviceCurrentWifiFinished, this,
            &QFormWifiSet::slot_SetDeviceCurrentWifiFinished, Qt::BlockingQueuedConnection);
    return 1;
}

void QFormWifiSet::refreshTheUI() {
    ui->lineEdit_SSID->setText(m_strCurrentSSID);
}

QString QFormWifiSet::GetTheWifiEncryptType(int nType) {
    // The rule yields an untranslated text that tr looks up at run time, so a table refresh
    // follows the current language. An empty text means there is no name for the number and leaves
    // the cell blank.
    const char* source = camsettings::EncryptTypeSource(nType);
    return *source ? tr(source) : QString();
}

QString QFormWifiSet::GetTheWifiEncryptMode(int nMode) {
    const char* source = camsettings::EncryptModeSource(nMode);
    return *source ? tr(source) : QString();
}

void QFormWifiSet::SendRefreshUINotifiy() {
    // postEvent takes ownership of the event and returns at once; customEvent handles it later
    // from the event loop.
    QCoreApplication::postEvent(this, new QKCustomRefreshUIEvent(kRefreshCode), Qt::NormalEventPriority);
}

void QFormWifiSet::slot_btnSearchClicked() {
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (!camera) return;
    if (camera->GetCameraConnectStatus() != kConnected) {
        QMessageBox::warning(this, tr("Warnning"), tr("Camera is not connnected!"), QMessageBox::Ok);
        return;
    }
    // Empties the table, headers included, until the answer arrives. m_listWifi keeps the previous
    // scan meanwhile, and slot_GetAllScanWifi replaces it as a whole.
    m_model.clear();
    camera->GetCameraScanWifiList();
}

void QFormWifiSet::slot_GetAllScanWifi(QString sDID, const MSG_GET_WIFI_LIST_RESP* pResp) {
    if (sDID != m_strDID || !pResp) return;
    std::lock_guard<std::mutex> lock(m_lockList);
    m_listWifi.clear();
    // The count comes from the camera and is bounded before it is used as an index: -1 becomes 0
    // and gives an empty list, and a count above JQP2P_MAX_WIFI_LIST is cut to that limit.
    const int count = qBound(0, pResp->nResultCount, JQP2P_MAX_WIFI_LIST);
    for (int i = 0; i < count; ++i) {
        const JQP2P_RESULT_WIFI_INFO& entry = pResp->wifi[i];
        BRQ_WifiInfo info;
        info.m_strSSID = camsettings::FieldText(entry.szSSID, sizeof entry.szSSID);
        info.m_strMac = camsettings::FieldText(entry.szMac, sizeof entry.szMac);
        info.m_nSecurity = entry.nSecurity;
        info.m_strSignal0 = camsettings::FieldText(entry.szDbm0, sizeof entry.szDbm0);
        info.m_strSignal1 = camsettings::FieldText(entry.szDbm1, sizeof entry.szDbm1);
        info.m_nMode = entry.nMode;
        info.m_nChannel = entry.nChannel;
        qCDebug(lcUi) << "get one wifi:" << info.m_strSSID << "authtype:" << info.m_nSecurity;
        m_listWifi.append(info);
    }
    emit signal_refreshTheTableView();
}

void QFormWifiSet::slot_refreshTheUI() {
    // This also runs after a scan answer, so the SSID box goes back to the camera's current
    // network, replacing a name picked or typed before.
    ui->lineEdit_SSID->setText(m_strCurrentSSID);
    RefreshTheTableView();
}

void QFormWifiSet::RefreshTheTableView() {
    m_model.clear();
    SetHeaders();
    // Table row i shows m_listWifi[i]; slot_tableViewRowClicked relies on this match, so sorting
    // or filtering the table would need a mapping there. The model takes ownership of the items.
    for (int i = 0; i < m_listWifi.size(); ++i) {
        const BRQ_WifiInfo& info = m_listWifi[i];
        m_model.setItem(i, 0, new QStandardItem(info.m_strSSID));
        m_model.setItem(i, 1, new QStandardItem(GetTheWifiEncryptType(info.m_nSecurity)));
        m_model.setItem(i, 2, new QStandardItem(GetTheWifiEncryptMode(info.m_nMode)));
        m_model.setItem(i, 3, new QStandardItem(info.m_strSignal0));
    }
    // Headers and texts stay readable whatever width the view has: the columns share it, none
    // narrower than its title or its texts.
    ui->tableView_wifiList->horizontalHeader()->setStretchLastSection(false);
    labelfit::SpreadColumnsOverViewport(ui->tableView_wifiList, true);
}

void QFormWifiSet::slot_GetDeviceCurrentWifiParams(QString sDID, const MSG_GET_CURRENT_WIFI_RESP* pResp) {
    if (sDID != m_strDID || !pResp) return;
    m_strCurrentSSID = camsettings::FieldText(pResp->szSSID, sizeof pResp->szSSID);
    // The whole record is kept, not just the SSID, because Save sends it back with two fields
    // changed. The pointer is not used after this slot returns.
    std::memcpy(&m_stCurrentWifi, pResp, sizeof m_stCurrentWifi);
    m_bHaveCurrentWifi = true;
    emit signal_refreshTheTableView();
}

void QFormWifiSet::slot_tableViewRowClicked(QModelIndex index) {
    const int row = index.row();
    // The row is checked against the list, not the model, since the name is read from the list; an
    // invalid index has row -1 and is ignored.
    if (row >= 0 && row < m_listWifi.size()) ui->lineEdit_SSID->setText(m_listWifi[row].m_strSSID);
}

void QFormWifiSet::slot_tableViewRowDoubleClicked(QModelIndex) {}
void QFormWifiSet::slot_GetOneWifiObjWhenScanWifi(QString, const JQP2P_RESULT_WIFI_INFO*, int, bool) {}
void QFormWifiSet::slot_ReceivedOneWifiObjWhenScanWifi(const JQP2P_RESULT_WIFI_INFO*, int, bool) {}

void QFormWifiSet::slot_btnSaveClicked() {
    const QString ssid = ui->lineEdit_SSID->text();
    const QString key = ui->lineEdit_Password->text();
    if (ssid.isEmpty()) {
        QMessageBox::warning(this, tr("Warnning"), tr("SSID can not be empty!"), QMessageBox::Ok);
        return;
    }
    // A text that does not fit its field in the record is refused here, before PutField writes
    // anything. The key is tested for length but not for being empty.
    if (!camsettings::FitsField(ssid, sizeof m_stCurrentWifi.szSSID)) {
        QMessageBox::warning(this, tr("Warnning"), tr("SSID is too long!"), QMessageBox::Ok);
        return;
    }
    if (!camsettings::FitsField(key, sizeof m_stCurrentWifi.szWpaPsk)) {
        QMessageBox::warning(this, tr("Warnning"), tr("Password is too long!"), QMessageBox::Ok);
        return;
    }
    QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(m_strDID);
    if (!camera) return;
    if (camera->GetCameraConnectStatus() != kConnected) {
        QMessageBox::warning(this, tr("Warnning"), tr("Camera is not connnected!"), QMessageBox::Ok);
        return;
    }
    if (!m_bHaveCurrentWifi) {
        // Asked now, so that the retry the box calls for finds the answer.
        camera->GetCameraCurrentWifiParams();
        // The box runs its own event loop, so the answer to the request above can be delivered
        // while it is still open.
        QMessageBox::warning(this, tr("Warnning"),
                             tr("The camera's current Wi-Fi settings have not been read yet, please try again!"),
                             QMessageBox::Ok);
        return;
    }
    // The remaining fields go back as the camera reported them. m_strCurrentSSID is left alone and
    // keeps the last reported name until the camera reports again.
    camsettings::PutField(m_stCurrentWifi.szSSID, sizeof m_stCurrentWifi.szSSID, ssid);
    camsettings::PutField(m_stCurrentWifi.szWpaPsk, sizeof m_stCurrentWifi.szWpaPsk, key);
    camera->SetCameraCurrentWifiInfo(&m_stCurrentWifi);
}

void QFormWifiSet::slot_SetDeviceCurrentWifiFinished(QString sDID, int nResult) {
    if (sDID != m_strDID) return;
    // Passed on through a queued signal, because a message box opened here would keep the link's
    // thread waiting until the user closed it.
    emit signal_SetWifiFinishedReturnResult(nResult);
}

void QFormWifiSet::slot_SetWifiFinishedReturnResult(int nResult) {
    if (nResult >= 0)
        QMessageBox::about(nullptr, tr("Tips"), tr("Set wifi succeed!"));
    else
        QMessageBox::about(nullptr, tr("Tips"), tr("Set wifi failed!"));
}

void QFormWifiSet::slot_btnCheckboxChecked(bool bChecked) {
    ui->lineEdit_Password->setEchoMode(bChecked ? QLineEdit::Normal : QLineEdit::Password);
}

void QFormWifiSet::ShowTheAutoHideMsgTip(QString sText) {
    // The tip is created once and reused with a new text until HideTheAutoHideMsgTip deletes it.
    if (!m_pAutoHideMsgTip) m_pAutoHideMsgTip = new BRQComTipDialog(1000, sText, this);
    const QRect g = geometry();
    // Centred, near the lower edge: for a page at 0,0 of 800 by 600 the tip starts at 300,480. The
    // resize below then makes its height 100, so it ends at 580.
    m_pAutoHideMsgTip->setGeometry(g.x() + g.width() / 2 - 100, g.y() + g.height() - 120, 200, 60);
    m_pAutoHideMsgTip->resize(200, 100);
    m_pAutoHideMsgTip->SetText(sText);
    m_pAutoHideMsgTip->show();
    m_pAutoHideMsgTip->Start(1000, 35);
}

void QFormWifiSet::HideTheAutoHideMsgTip() {
    if (!m_pAutoHideMsgTip) return;
    m_pAutoHideMsgTip->hide();
    delete m_pAutoHideMsgTip;
    // Cleared so that the next tip is created anew and a second call, such as the one from the
    // destructor, does nothing.
    m_pAutoHideMsgTip = nullptr;
}

bool QFormWifiSet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QKCustomRefreshUIEvent::EventType_RefreshUI())
        qCDebug(lcUi) << "receive the refresh ui event in QFormWifiSet::eventFilter";
    // The base returns false, so the event is logged here and still reaches customEvent.
    return QObject::eventFilter(watched, event);
}

void QFormWifiSet::customEvent(QEvent* event) {
    if (event->type() == QKCustomRefreshUIEvent::EventType_RefreshUI()) {
        qCDebug(lcUi) << "receive the refresh ui event in QFormWifiSet::customEvent";
        // Refills the SSID box alone; the table is rebuilt through signal_refreshTheTableView.
        refreshTheUI();
    }
    QObject::customEvent(event);
}

void QFormWifiSet::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
}

void QFormWifiSet::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    // Puts the current SSID back into its box after the form's texts were set again.
    refreshTheUI();
}
