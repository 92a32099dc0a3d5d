// The add-camera dialog and its LAN search panel.
#include "adddevicedialog.h"

#include "ui_adddevicedialog.h"

#include "brqcameradirectory.h"
#include "brqlogcategories.h"
#include "camsettingsrules.h"
#include "ckcamerainfoobj.h"
#include "labelfit.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QMessageBox>
#include <mutex>

#include <cstdio>
#include <cstring>

static_assert(sizeof(SCH_SEARCH_RESP) == SCH_SEARCH_RESP_LEN, "search answer layout");
static_assert(offsetof(SCH_SEARCH_RESP, ip) == 16 && offsetof(SCH_SEARCH_RESP, mac) == 336 &&
                  offsetof(SCH_SEARCH_RESP, did) == 400 && offsetof(SCH_SEARCH_RESP, http_port) == 912 &&
                  offsetof(SCH_SEARCH_RESP, kind) == 916,
              "search answer fields");

namespace {

// A text field of a search answer: up to its first zero byte, never beyond the field.
template <size_t N>
QString FieldText(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    const size_t len = end ? static_cast<size_t>(static_cast<const char*>(end) - field) : N;
    return QString::fromUtf8(field, static_cast<int>(len));
}

int ON_PSCH_LANSearchCallback(char* record, unsigned int length, void* user) {
    qCDebug(lcUi) << "ON_PSCH_LANSearchCallback dataSize=" << length;
    if (!record || !user) return 0;
    // The command and result sit in the first 8 bytes; anything shorter carries neither.
    if (length < 8) return 0;
    uint16_t cmd = 0;
    int32_t result = 0;
    std::memcpy(&cmd, record + 2, sizeof cmd);
    std::memcpy(&result, record + 4, sizeof result);
    qCDebug(lcUi) << "ON_PSCH_LANSearchCallback cmd =" << cmd;
    if (cmd == CMD_SET_RESP) {
        qCDebug(lcUi) << "ON_PSCH_LANSearchCallback CMD_SET_RESP result =" << result;
    } else if (cmd == CMD_SEARCH_RESP && result == 0 && length >= SCH_SEARCH_RESP_LEN) {
        SCH_SEARCH_RESP resp;
        std::memcpy(&resp, record, sizeof resp);
        static_cast<AddDeviceDialog*>(user)->OnReceiveSearchOneDevice(&resp);
    }
    return 0;
}

}  // namespace

AddDeviceDialog::AddDeviceDialog(QWidget* parent) : QDialog(parent) {
    ui = new Ui::AddDeviceDialog;
    ui->setupUi(this);
    try {
        SCH_Initialize();
        char buffer[256];
        std::memset(buffer, 0, sizeof buffer);
        const int ver = SCH_GetSdkVer(buffer, static_cast<int>(sizeof buffer));
        buffer[sizeof buffer - 1] = 0;
        std::printf("JQP2P_API ver=%d.%d.%d.%d, %s\n", ver >> 24, static_cast<int8_t>((ver >> 16) & 0xff),
                    static_cast<int8_t>((ver >> 8) & 0xff), static_cast<int8_t>(ver & 0xff), buffer);
        SCH_SetCallback(ON_PSCH_LANSearchCallback, this);
        initUI();
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

AddDeviceDialog::~AddDeviceDialog() {
    qCDebug(lcUi) << "析构函数调用：--~AddDeviceDialog()";
    // Joins the search threads: no callback reaches this dialog afterwards.
    SCH_DeInitialize();
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
    delete ui;
}

bool AddDeviceDialog::IsDIDSavable(const QString& did) {
    if (did == QLatin1String(".") || did == QLatin1String("..")) return false;
    for (const QChar c : did) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) return false;
    }
    return true;
}

QString AddDeviceDialog::GetSeriesStringBy(int kind) {
    switch (kind) {
    case 1: return QStringLiteral("Q");
    case 2: return QStringLiteral("B");
    case 3: return QStringLiteral("L");
    case 4: return QStringLiteral("M");
    case 9: return QStringLiteral("P2P");
    default: return QString();
    }
}

void AddDeviceDialog::initUI() {
    setWindowTitle(tr("Add Camera"));
    ui->stackedWidget_right->hide();
    FitTheSize();
    InitTheLineEdit();
    initTheTableWidget();
    FitTheSize();
}

// 400 x 400, and 400 more in width with the search panel; the left side (at most 358 wide in
// it) grows only when its translated buttons need more.
void AddDeviceDialog::FitTheSize() {
    const int need = qMax(kLeftWidth, ui->verticalLayout_8->sizeHint().width());
    ui->widget_left->setMaximumWidth(need);
    const int left = kFormWidth + need - kLeftWidth;
    setFixedSize(ui->stackedWidget_right->isVisibleTo(this) ? left + kFormWidth : left, kFormWidth);
}

void AddDeviceDialog::SetPlaceholders() {
    ui->lineEdit_cameraID->setPlaceholderText(tr("Input Camera ID"));
    ui->lineEdit_cameraName->setPlaceholderText(tr("Input Camera Name"));
    ui->lineEdit_userName->setPlaceholderText(tr("Input Username"));
    ui->lineEdit_Password->setPlaceholderText(tr("Input password"));
}

void AddDeviceDialog::InitTheLineEdit() {
    CleanAllTheUI();
    SetPlaceholders();
}

void AddDeviceDialog::SetHeaderTexts() {
    m_modelDevices.setColumnCount(5);
    m_modelDevices.setHorizontalHeaderLabels(
        {tr("DID"), tr("IP Address"), tr("Http Port"), tr("Mac Address"), tr("Series")});
}

void AddDeviceDialog::initTheTableWidget() {
    SetHeaderTexts();
    QTableView* view = ui->tableView_devicelist;
    view->setModel(&m_modelDevices);
    view->setShowGrid(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row numbers say nothing and take room from the columns. A column the user narrows at
    // its title keeps the start and the end of its texts on their one line (addresses of one
    // network differ at their ends), and a cut text shows whole as the cell's tooltip.
    view->verticalHeader()->hide();
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideMiddle);
    labelfit::TipCutCells(view);
    FitTheColumns();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Every column as wide as its title and its widest cell, so addresses read whole; room left over
// is shared out, and where the columns need more than the view has, the view scrolls sideways with
// each column at just its need, the DID first. Fitted again as the view's width changes and as
// rows come in.
void AddDeviceDialog::FitTheColumns() {
    labelfit::SpreadColumnsOverViewport(ui->tableView_devicelist, true);
}

// Rows come in bursts: the columns are fitted once to all of them, not again for each row.
void AddDeviceDialog::FitTheColumnsSoon() {
    if (m_bFitPending) return;
    m_bFitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bFitPending = false;
            FitTheColumns();
        },
        Qt::QueuedConnection);
}

void AddDeviceDialog::ShowThePanel() {
    ui->stackedWidget_right->show();
    FitTheSize();
    if (layout()) layout()->activate();
    FitTheColumns();
}

void AddDeviceDialog::refreshTheUI() {
    setWindowTitle(tr("Add Camera"));
    SetHeaderTexts();
    SetPlaceholders();
    FitTheSize();
    if (ui->stackedWidget_right->isVisibleTo(this)) FitTheColumns();
}

void AddDeviceDialog::ConnectAllSlots() {
    connect(ui->pushButton_left_cancel, &QPushButton::clicked, this, &AddDeviceDialog::slot_btnCancelClicked);
    connect(ui->pushButton_left_lanSearch, &QPushButton::clicked, this, &AddDeviceDialog::slot_btnLANSearchClicked);
    connect(ui->pushButton_left_save, &QPushButton::clicked, this, &AddDeviceDialog::slot_btnSaveClicked);
    connect(ui->pushButton_left_savequit, &QPushButton::clicked, this, &AddDeviceDialog::slot_btnSaveAndQuitClicked);
    connect(ui->pushButton_left_showRight, &QPushButton::clicked, this,
            &AddDeviceDialog::slot_btnShowRightWidgetClicked);
    connect(ui->pushButton_searchAgain, &QPushButton::clicked, this, &AddDeviceDialog::slot_btnSearchAgainClicked);
    connect(this, &AddDeviceDialog::singal_ReceiveOneDeviceToUpdateTableViewIndex, this,
            &AddDeviceDialog::slot_ReceiveOneDeviceToUpdateTableViewIndex);
    connect(ui->tableView_devicelist, &QTableView::clicked, this, &AddDeviceDialog::slot_tableviewRowClicked);
}

void AddDeviceDialog::CleanAllTheUI() {
    ui->lineEdit_cameraID->setText(QString());
    ui->lineEdit_cameraName->setText(QString());
    ui->lineEdit_userName->setText(QString());
    ui->lineEdit_Password->setText(QString());
}

void AddDeviceDialog::ShowTips(const QString& text) {
    QMessageBox::about(nullptr, tr("Tips"), text);
}

int AddDeviceDialog::slot_btnSaveClicked() {
    const QString did = ui->lineEdit_cameraID->text();
    const QString name = ui->lineEdit_cameraName->text();
    const QString user = ui->lineEdit_userName->text();
    const QString password = ui->lineEdit_Password->text();
    if (did.isEmpty()) {
        ShowTips(tr("Camera ID can not be empty!"));
        return -1;
    }
    if (name.isEmpty()) {
        ShowTips(tr("Camera name can not be empty!"));
        return -2;
    }
    if (user.isEmpty()) {
        ShowTips(tr("User name can not be empty!"));
        return -3;
    }
    // The DID names the camera's folder of pictures and recordings.
    if (!IsDIDSavable(did)) {
        ShowTips(tr("Camera ID can not contain '/', '\\' or control characters, nor be \".\" or \"..\"!"));
        return kSaveRefusedDIDPath;
    }
    // A name shows on one line in the lists and over the panes.
    if (!camsettings::StoredNameAllowed(name, QString())) {
        ShowTips(tr("Camera name can not contain control characters!"));
        return kSaveRefusedNameControl;
    }
    // The same limits as at edit; a new camera has no earlier text, so every one counts.
    const struct {
        const QString& text;
        int bytes;
        QString problem;
    } limits[] = {{name, camsettings::kStoredNameBytes, tr("Camera name is too long!")},
                  {user, camsettings::kStoredUserBytes, tr("User name is too long!")},
                  {password, camsettings::kStoredPasswordBytes, tr("Password is too long!")}};
    for (const auto& l : limits) {
        if (camsettings::StoredTextAllowed(l.text, QString(), l.bytes)) continue;
        ShowTips(l.problem + QLatin1Char(' ') + tr("At most %1 bytes.").arg(l.bytes));
        return kSaveRefusedTooLong;
    }
    CKCameraInfoObj info;
    info.m_strDID = did;
    info.m_strDeviceName = name;
    info.m_strUserName = user;
    info.m_strPassword = password;
    BRQCameraDirectory* cameras = BRQCameraDirectory::Current();
    if (cameras->GetCameraInfoCountByID(did) > 0) {
        ShowTips(tr("Save Failed! The device is exist!"));
        return -4;
    }
    if (cameras->InsertOneCameraInfo(info)) {
        emit signal_SucceedAddOneDevice();
        ShowTips(tr("Save Succeed!"));
        return 1;
    }
    // A database that could not be read at start says which file and why.
    const QString reason = cameras->GetDatabaseProblemText();
    ShowTips(reason.isEmpty() ? tr("Save Failed!") : tr("Save Failed!") + QLatin1Char('\n') + reason);
    return -5;
}

int AddDeviceDialog::slot_btnSaveAndQuitClicked() {
    const int result = slot_btnSaveClicked();
    if (result > 0) close();
    return result;
}

void AddDeviceDialog::slot_btnCancelClicked() {
    close();
}

bool AddDeviceDialog::event(QEvent* e) {
    if (e->type() == QEvent::Close) CleanAllTheUI();
    return QDialog::event(e);
}

void AddDeviceDialog::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    refreshTheUI();
}

// ---------------------------------------------------------------- LAN search panel

void AddDeviceDialog::StartSearch() {
    // The old search ends first, so none of its late answers lands in the new list.
    SCH_StopSearch();
    {
        std::lock_guard<std::mutex> lock(m_mutexSearchResp);
        m_listSearchResp.clear();
    }
    m_modelDevices.clear();
    initTheTableWidget();
    if (SCH_StartSearch(SERIES_P2P) == 0)
        qCDebug(lcUi) << "SCH_StartSearch(SERIES_P2P) excute succeed";
    else
        qCDebug(lcUi) << "SCH_StartSearch(SERIES_P2P) excute failed";
}

void AddDeviceDialog::slot_btnLANSearchClicked() {
    StartSearch();
    ShowThePanel();
}

void AddDeviceDialog::slot_btnSearchAgainClicked() {
    StartSearch();
}

void AddDeviceDialog::slot_btnShowRightWidgetClicked() {
    if (ui->stackedWidget_right->isVisible()) {
        ui->stackedWidget_right->hide();
        FitTheSize();
    } else {
        ShowThePanel();
    }
}

void AddDeviceDialog::OnReceiveSearchOneDevice(const SCH_SEARCH_RESP* record) {
    SCH_SEARCH_RESP copy;
    std::memcpy(&copy, record, sizeof copy);
    int index = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutexSearchResp);
        m_listSearchResp.append(copy);
        index = m_listSearchResp.size() - 1;
    }
    // Logged on the GUI thread when the row is added: Qt's log is not for the search thread.
    emit singal_ReceiveOneDeviceToUpdateTableViewIndex(index);
}

void AddDeviceDialog::slot_ReceiveOneDeviceToUpdateTableViewIndex(int index) {
    InsertOneDataToTableViewAtIndex(index);
}

void AddDeviceDialog::InsertOneDataToTableViewAtIndex(int index) {
    QStringList texts;
    {
        std::lock_guard<std::mutex> lock(m_mutexSearchResp);
        if (index < 0 || index >= m_listSearchResp.size()) return;
        const SCH_SEARCH_RESP& r = m_listSearchResp.at(index);
        texts << FieldText(r.did) << FieldText(r.ip) << QString::number(r.http_port) << FieldText(r.mac)
              << GetSeriesStringBy(static_cast<int8_t>(r.kind));
    }
    qCDebug(lcUi) << "OnReceiveSearchOneDevice chIpAddr= " << texts.at(1) << " port = " << texts.at(2);
    for (int c = 0; c < texts.size(); ++c) {
        auto* item = new QStandardItem(texts.at(c));
        item->setData(static_cast<int>(Qt::AlignCenter), Qt::TextAlignmentRole);
        m_modelDevices.setItem(index, c, item);
    }
    FitTheColumnsSoon();
}

void AddDeviceDialog::slot_tableviewRowClicked(QModelIndex index) {
    int count = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutexSearchResp);
        count = m_listSearchResp.size();
    }
    if (count > 0 && index.isValid() && index.row() < count) ShowTheSelectedItemDetailContent(index.row());
}

void AddDeviceDialog::ShowTheSelectedItemDetailContent(int row) {
    QString did;
    {
        std::lock_guard<std::mutex> lock(m_mutexSearchResp);
        if (row < 0 || row >= m_listSearchResp.size()) return;
        did = FieldText(m_listSearchResp.at(row).did);
    }
    ui->lineEdit_cameraID->setText(did);
    ui->lineEdit_cameraName->setText(did);
}
