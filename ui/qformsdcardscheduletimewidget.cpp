/*
 * Holds seven day strings and paints the week grid built from them. SetTheWeekDayTimes copies the
 * strings in, UpdateTheTimeUI turns them into the current model and asks for a repaint, and
 * paintEvent draws from that model alone. A change to the strings therefore shows only after
 * UpdateTheTimeUI has run.
 */
#include "qformsdcardscheduletimewidget.h"

#include "ui_qformsdcardscheduletimewidget.h"

#include "brqdrawtimetableui.h"
#include "brqlogcategories.h"
#include "sdrecordrules.h"

#include <QEvent>

QFormSDCardScheduleTimeWidget::QFormSDCardScheduleTimeWidget(QWidget* parent)
    : QWidget(parent), m_arrModelInfo(new ModelInfo[kModelCount]()) {
    try {
        ui = new Ui::QFormSDCardScheduleTimeWidget;
        m_rectDraw = QRect();
        ui->setupUi(this);
        // Index and strings are reset first, because the build in the next call reads both.
        InitData();
        UpdateTheTimeUI();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormSDCardScheduleTimeWidget::~QFormSDCardScheduleTimeWidget() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QFormSDCardScheduleTimeWidget()";
        delete ui;
        ui = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

// Empties the strings but leaves the built model alone, so the old grid stays until
// UpdateTheTimeUI is called.
void QFormSDCardScheduleTimeWidget::InitData() {
    m_nCurModelIndex = 0;
    for (QString& day : m_strWeekDayTimes) day = QString();
}

void QFormSDCardScheduleTimeWidget::InitUI() {
    UpdateTheTimeUI();
}

void QFormSDCardScheduleTimeWidget::UpdateTheTimeUI() {
    m_rectDraw = rect();
    // Only the model at the current index is rebuilt. InitData sets that index to 0 and nothing in
    // the class moves it, so the first model is the one built and painted.
    sdrecord::BuildModel(m_strWeekDayTimes, &m_arrModelInfo[static_cast<size_t>(m_nCurModelIndex)]);
    update();
}

int QFormSDCardScheduleTimeWidget::SetTheWeekDayTimes(const QStringList& days) {
    // Checked before anything is copied, so a wrong list leaves the old week whole, and days.at(d)
    // stays in range. The text of each string is not checked here.
    if (days.size() != kDayCount) return -1;
    for (int d = 0; d < kDayCount; ++d) m_strWeekDayTimes[d] = days.at(d);
    UpdateTheTimeUI();
    return 0;
}

QStringList QFormSDCardScheduleTimeWidget::weekDayTimes() const {
    QStringList days;
    for (const QString& day : m_strWeekDayTimes) days << day;
    return days;
}

void QFormSDCardScheduleTimeWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Taken afresh at each paint, so a resize needs no code of its own.
    m_rectDraw = rect();
    BRQDrawTimeTableUI::DrawModle(this, &m_painter, m_rectDraw, &m_arrModelInfo[static_cast<size_t>(m_nCurModelIndex)]);
}

void QFormSDCardScheduleTimeWidget::changeEvent(QEvent* event) {
    if (event && event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        update();  // the day names are painted in the new language
    }
    QWidget::changeEvent(event);
}

void QFormSDCardScheduleTimeWidget::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
}
void QFormSDCardScheduleTimeWidget::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
}
void QFormSDCardScheduleTimeWidget::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
}
void QFormSDCardScheduleTimeWidget::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
}
void QFormSDCardScheduleTimeWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
}
void QFormSDCardScheduleTimeWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}
void QFormSDCardScheduleTimeWidget::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
}
