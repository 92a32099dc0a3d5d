/*
 * Shows one day's alarm log in a four-column table, filtered by alarm type if the user picks one.
 * The calendar and the type box just store their choice in m_strSelectDate and m_nSelectType; the
 * query button reads both, fetches a list from QKCameraManager into m_listAlarmLogInfos, and
 * InitTheTableView turns that list into rows. When the page is built, today's log is fetched
 * without a click. The column widths are spread again after a fill and when the page, the table or
 * its viewport is resized.
 */
#include "qformmessagemanager.h"

#include "brqlogcategories.h"
#include "ui_qformmessagemanager.h"

#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqdatetext.h"
#include "labelfit.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"

#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QStandardItem>

namespace {
// Counted from 0: the fourth title in the header lists and the item set at column 3 of a row.
// Moving that column means changing all of these together.
constexpr int kContentColumn = 3;

QString today() {
    return brq::DayText(QDate::currentDate());
}

// The caller owns the new item until it hands it to the model with setItem.
QStandardItem* centredItem(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}
}  // namespace

QFormMessageManager::QFormMessageManager(QWidget* parent) : QWidget(parent), ui(new Ui::QFormMessageManager) {
    try {
        ui->setupUi(this);
        setMouseTracking(true);
        ui->tableView_messagelist->installEventFilter(this);
        // The viewport is watched as well as the table, because its width can change while the
        // page keeps its size, for example when a vertical scroll bar appears.
        ui->tableView_messagelist->viewport()->installEventFilter(this);
        BRQComFun::SetWidgetCSSStyle(
            this, BRQComFun::GetMyAppStyleCssFileDirPath(false) + QStringLiteral("/message_manager.css"), true);
        // The order matters: InitUI fills the type box before ConnectAllSlots connects it, so this
        // first fill does not reach the slot, and m_nSelectType keeps the 0 from InitData, which
        // matches the first entry.
        InitData();
        InitUI();
        ConnectAllSlots();
        GetTodayAllLogMsg();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormMessageManager::~QFormMessageManager() {
    qCDebug(lcUi) << "析构函数调用：--~QFormMessageManager()";
    // Frees the form object; the widgets are children of the page and go later, with the QWidget
    // base. The resize code tests ui for null before it touches the table.
    delete ui;
    ui = nullptr;
}

void QFormMessageManager::ConnectAllSlots() {
    connect(ui->calendarWidget_right, &QCalendarWidget::clicked, this,
            &QFormMessageManager::slot_calenderWidgetClicked);
    connect(ui->pushButton_Query, &QPushButton::clicked, this, &QFormMessageManager::slot_btnQueryClicked);
    connect(ui->comboBox_right_select, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFormMessageManager::slot_comboxSelectTypeIndexChanged);
}

void QFormMessageManager::InitData() {
    m_nSelectType = 0;
    // This day stays the one queried until a click in the calendar replaces it.
    m_strSelectDate = today();
}

// Leaves the stored day and type alone, so the next query still runs with what the user chose.
void QFormMessageManager::GetTodayAllLogMsg() {
    m_listAlarmLogInfos = QKCameraManager::GetInstance()->GetTheAllAlarmLogInfoByTime(today());
    InitTheTableView();
}

void QFormMessageManager::InitTheTableView() {
    // Clearing the model drops its columns and titles along with the rows, so both are set again
    // before the new rows go in.
    m_modelAlarmLog.clear();
    m_modelAlarmLog.setColumnCount(4);
    m_modelAlarmLog.setHorizontalHeaderLabels({tr("Alarm Type"), tr("DateTime"), tr("DID"), tr("Content")});
    QTableView* view = ui->tableView_messagelist;
    if (view->model() != &m_modelAlarmLog) view->setModel(&m_modelAlarmLog);
    view->setShowGrid(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A text that does not fit ends in an ellipsis on its one line.
    view->setWordWrap(false);
    int row = 0;
    // Rows keep the order of the list. setItem extends the model by a row when needed and takes
    // ownership of the item; an empty list leaves the titles alone.
    for (const BRQAlarmLogInfo& info : qAsConst(m_listAlarmLogInfos)) {
        // Texts from the database (the DID came from a camera) are shown as plain item text.
        m_modelAlarmLog.setItem(row, 0, centredItem(GetTheAlarmTypeMsg(info.event_type)));
        // Stored as UTC; the user reads the time of the day that was queried.
        m_modelAlarmLog.setItem(row, 1, centredItem(brq::AlarmLocalTimeText(info.create_time)));
        m_modelAlarmLog.setItem(row, 2, centredItem(info.did));
        m_modelAlarmLog.setItem(row, 3, centredItem(GetTheAlarmContentMsg(info.event_type)));
        ++row;
    }
    ResizeTheTableViewColWidth();
}

void QFormMessageManager::UpdateTheTableView() {
    InitTheTableView();
}

void QFormMessageManager::ResizeTheTableViewColWidth() {
    if (!ui) return;
    // A quarter of the view each, unless a column's title or one of its texts needs more; when the
    // texts need more than the view has, the content (the one column that says nothing the type
    // does not) gives way, cut with an ellipsis and whole in its tooltip, rather than the view
    // scrolling sideways.
    labelfit::SpreadColumns(ui->tableView_messagelist, ui->tableView_messagelist->viewport()->width(), false, true,
                            kContentColumn);
}

// Runs again on a language change. The type box is connected by then, so emptying and refilling it
// passes -1 and then 0 to the slot, and the choice ends on the first entry.
void QFormMessageManager::InitUI() {
    m_listAlarmTypeNames.clear();
    ui->comboBox_right_select->clear();
    // The position of a name is its type number: the third entry, Input Alarm, has index 2, is
    // queried as type 2, and its rows get their text from case 2 of the two functions below. A new
    // type has to keep these in step.
    m_listAlarmTypeNames << tr("All") << tr("Motion Alarm") << tr("Input Alarm") << tr("Audio Alarm");
    ui->comboBox_right_select->addItems(m_listAlarmTypeNames);
    m_modelAlarmLog.setHorizontalHeaderLabels({tr("Alarm Type"), tr("DateTime"), tr("DID"), tr("Content")});
}

void QFormMessageManager::refreshTheUI() {
    InitUI();
}

// A number outside 0 to 3 gives an empty cell, not the text "unknown", which stands for 0.
QString QFormMessageManager::GetTheAlarmTypeMsg(int type) {
    switch (type) {
    case 0: return tr("unknown");
    case 1: return tr("Motion Alarm");
    case 2: return tr("Input Alarm");
    case 3: return tr("Audio Alarm");
    default: return QString();
    }
}

QString QFormMessageManager::GetTheAlarmContentMsg(int type) {
    switch (type) {
    case 0: return tr("unknown");
    case 1: return tr("Receive one motion alarm");
    case 2: return tr("Receive one input alarm");
    case 3: return tr("Receive one audio alarm");
    default: return QString();
    }
}

// An empty DID returns -1 and keeps the previous one. Otherwise the result is 1, whether or not
// the directory has a camera for it.
int QFormMessageManager::SetTheDID(const QString& DID) {
    if (DID.isEmpty()) return -1;
    m_strDID = DID;
    if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(DID))
        disconnect(camera, nullptr, this, nullptr);
    return 1;
}

void QFormMessageManager::ClearAllResource() {}

void QFormMessageManager::slot_calenderWidgetClicked(QDate date) {
    qCDebug(lcUi) << "select the date: " << date;
    m_strSelectDate = brq::DayText(date);
}

void QFormMessageManager::slot_btnQueryClicked() {
    m_listAlarmLogInfos.clear();
    qCDebug(lcUi) << "slot_btnQueryClicked()";
    qCDebug(lcUi) << "the type:" << m_nSelectType << "the date:" << m_strSelectDate;
    QKCameraManager* manager = QKCameraManager::GetInstance();
    // Types 1 to 3 narrow the query; 0, the first entry, and -1, an empty box, both ask for the
    // whole day.
    if (m_nSelectType >= 1 && m_nSelectType <= 3)
        m_listAlarmLogInfos = manager->GetTheAllAlarmLogInfoByTimeAndType(m_strSelectDate, m_nSelectType);
    else
        m_listAlarmLogInfos = manager->GetTheAllAlarmLogInfoByTime(m_strSelectDate);
    InitTheTableView();
}

void QFormMessageManager::slot_comboxSelectTypeIndexChanged(int nIndex) {
    m_nSelectType = nIndex;
}

void QFormMessageManager::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeTheTableViewColWidth();
}

// Acts on the resize and then passes the event on, so the table still handles it itself.
bool QFormMessageManager::eventFilter(QObject* watched, QEvent* event) {
    if (ui && (watched == ui->tableView_messagelist || watched == ui->tableView_messagelist->viewport()) &&
        event->type() == QEvent::Resize)
        ResizeTheTableViewColWidth();
    return QWidget::eventFilter(watched, event);
}

void QFormMessageManager::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Comes after retranslateUi, so the type names and column titles set in code are the ones
        // that stay.
        InitUI();
    } else if (event->type() == QEvent::LocaleChange) {
        // The calendar has moved its first column to the new locale's first day of the week (it got
        // the change before its page) but keeps its highlight on the same cell, a day off when the
        // first day changed: put it back on the day it holds.
        QCalendarWidget* calendar = ui->calendarWidget_right;
        calendar->setSelectedDate(calendar->selectedDate());
    }
    QWidget::changeEvent(event);
}

// This query and the ones below hand their arguments to the manager unchanged and return its list;
// the table and m_listAlarmLogInfos are not touched.
QList<BRQAlarmLogInfo> QFormMessageManager::GetAllAlarmLogInfoForOneDevice(const QString& DID) {
    return QKCameraManager::GetInstance()->GetAllAlarmLogInfoForOneDevice(DID);
}
QList<BRQAlarmLogInfo> QFormMessageManager::GetTheEvenTypeAlarmLogInfoForOneDevice(const QString& DID, int type) {
    return QKCameraManager::GetInstance()->GetTheEvenTypeAlarmLogInfoForOneDevice(DID, type);
}
QList<BRQAlarmLogInfo> QFormMessageManager::GetTheAllAlarmLogInfoForOneDeviceByTime(const QString& DID,
                                                                                    const QString& time) {
    return QKCameraManager::GetInstance()->GetTheAllAlarmLogInfoForOneDeviceByTime(DID, time);
}
QList<BRQAlarmLogInfo> QFormMessageManager::GetTheAllAlarmLogInfoForOneDeviceBetweenTime(const QString& DID,
                                                                                         const QString& start,
                                                                                         const QString& end) {
    return QKCameraManager::GetInstance()->GetTheAllAlarmLogInfoForOneDeviceBetweenTime(DID, start, end);
}
QList<BRQAlarmLogInfo> QFormMessageManager::GetAllAlarmLogInfo() {
    return QKCameraManager::GetInstance()->GetAllAlarmLogInfo();
}
QList<BRQAlarmLogInfo> QFormMessageManager::GetTheEvenTypeAlarmLogInfo(int type) {
    return QKCameraManager::GetInstance()->GetTheEvenTypeAlarmLogInfo(type);
}
QList<BRQAlarmLogInfo> QFormMessageManager::GetTheAllAlarmLogInfoByTimeAndType(const QString& date, int type) {
    return QKCameraManager::GetInstance()->GetTheAllAlarmLogInfoByTimeAndType(date, type);
}
QList<BRQAlarmLogInfo> QFormMessageManager::GetTheAllAlarmLogInfoByTime(const QString& date) {
    return QKCameraManager::GetInstance()->GetTheAllAlarmLogInfoByTime(date);
}
QList<BRQAlarmLogInfo> QFormMessageManager::GetTheAllAlarmLogInfoBetweenTime(const QString& start, const QString& end) {
    return QKCameraManager::GetInstance()->GetTheAllAlarmLogInfoBetweenTime(start, end);
}
