/*
 * Builds the recording page: a read-only table of weekdays by hours, the schedule grid in its own
 * area, and a label column of one width. The schedule widget is tracked by a single pointer, where
 * null means there is none; InitTheSDCardScheduleWidget creates it and ClearAllResource deletes
 * it. Of the slots, only the one for a finished save acts, by showing the result to the user.
 */
#include "qformsdrecord.h"

#include "ui_qformsdrecord.h"

#include "brqlogcategories.h"
#include "qformsdcardscheduletimewidget.h"
#include "sdrecordrules.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QStringList>

QFormSDRecord::QFormSDRecord(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormSDRecord;
        ui->setupUi(this);
        InitData();
        InitUI();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormSDRecord::~QFormSDRecord() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QFormSDRecord()";
        // Deleting the schedule widget here also takes it out of its parent's child list, so Qt
        // does not delete it a second time with the page.
        ClearAllResource();
        delete ui;
        ui = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

// Forgets the pointer without deleting the widget. Once a schedule widget exists, call
// ClearAllResource first, or the next InitUI would add a second grid beside the first.
void QFormSDRecord::InitData() {
    m_pSDCardScheduleTimeWidget = nullptr;
}

void QFormSDRecord::InitUI() {
    FitSettingsLabels();
    InitTheTableWidget();
    // Pages are counted from zero, so this shows the second one.
    ui->stackedWidget->setCurrentIndex(1);
    InitTheSDCardScheduleWidget();
}

void QFormSDRecord::FitSettingsLabels() {
    // One width for the three labels, so their fields stay in one column in every language.
    const QList<QLabel*> labels = {ui->label_RecordResultion, ui->label_RecordAudio, ui->label_RecordFileLength};
    // The constant is the least width. Label hints of 120, 170 and 90 give all three 170; if none
    // is above 150, they get 150.
    int width = kSettingsLabelWidth;
    for (QLabel* label : labels) width = qMax(width, label->sizeHint().width());
    for (QLabel* label : labels) label->setFixedWidth(width);
}

void QFormSDRecord::InitTheTableWidget() {
    QStringList hours;
    for (int h = 0; h < 24; ++h) hours << QString::number(h);
    // Sunday first, the same order in which the schedule widget takes its day strings.
    const QStringList days = {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                              tr("Thursday"), tr("Friday"), tr("Saturday")};
    // Rows and columns must exist before the titles are set, since Qt gives titles only to those
    // already there.
    ui->tableWidget->setRowCount(days.size());
    ui->tableWidget->setColumnCount(hours.size());
    ui->tableWidget->setHorizontalHeaderLabels(hours);
    ui->tableWidget->setVerticalHeaderLabels(days);
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Twenty-four hours share the width: their titles are set a little smaller so two digits
    // fit a column and stay apart.
    QFont hourFont = ui->tableWidget->horizontalHeader()->font();
    hourFont.setPixelSize(10);
    ui->tableWidget->horizontalHeader()->setFont(hourFont);
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void QFormSDRecord::InitTheSDCardScheduleWidget() {
    // Keeps a repeated call from adding a second grid.
    if (m_pSDCardScheduleTimeWidget) return;
    m_pSDCardScheduleTimeWidget = new QFormSDCardScheduleTimeWidget(nullptr);
    // A layout left from an earlier schedule widget is reused; a widget holds only one.
    QLayout* layout = ui->widget_recordSchedule->layout();
    if (!layout) {
        layout = new QHBoxLayout;
        // The grid does not scale: the schedule area is sized to hold it whole.
        layout->setContentsMargins(0, 0, 0, 0);
        ui->widget_recordSchedule->setLayout(layout);
    }
    // The widget was made without a parent; adding it to the layout makes it a child of the
    // schedule area, which is why the layout is installed there first.
    layout->addWidget(m_pSDCardScheduleTimeWidget);
}

void QFormSDRecord::ClearAllResource() {
    if (!m_pSDCardScheduleTimeWidget) return;
    delete m_pSDCardScheduleTimeWidget;
    m_pSDCardScheduleTimeWidget = nullptr;
}

void QFormSDRecord::slot_tableWidgetCellButtonClicked(int index, int nCellRow, int nCellCol) {
    Q_UNUSED(index)
    Q_UNUSED(nCellRow)
    Q_UNUSED(nCellCol)
}

void QFormSDRecord::slot_GetSDCardInfo(QString sDID, const BRQ_MSG_GET_SDCARD_REC_PARAM_RESP* pResp) {
    Q_UNUSED(sDID)
    Q_UNUSED(pResp)
}

// The box has no parent window and the call returns only when the user closes it. The device id is
// not used, so the text does not tell which device answered.
void QFormSDRecord::slot_SetSDCardInfoFinished(QString sDID, int nResult) {
    Q_UNUSED(sDID)
    const QString text = sdrecord::SetResultSucceeded(nResult) ? tr("Set sdcard infomation succeed!")
                                                               : tr("Set sdcard infomation failed!");
    QMessageBox::about(nullptr, tr("Tips"), text);
}

void QFormSDRecord::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
}

void QFormSDRecord::changeEvent(QEvent* event) {
    if (event && event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Must follow retranslateUi, because the widths are measured from the new texts. The hint
        // does not depend on the fixed width set earlier, so the column can also get narrower
        // again.
        FitSettingsLabels();
    }
}
