/*
 * Stacks four settings sections in one scrolling column and moves the scroll bar to a section when
 * its button is clicked. A target position is the sum of the heights of the sections above it, so
 * the order in InitUI, the sums in the click slots and the column's zero spacing and margins
 * depend on each other. When the page is destroyed, the application settings are saved before the
 * sections are deleted.
 */
#include "qformsystemset.h"

#include "ui_qformsystemset.h"

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqlogcategories.h"
#include "qformsystemsetaboutsoft.h"
#include "qformsystemsetautorestart.h"
#include "qformsystemsetlocalpath.h"
#include "qformsystemsetrecordset.h"

#include <QDebug>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpacerItem>

namespace {
// The sections get these as fixed heights. In page order they start at 0, 160, 260 and 380, and
// the last one ends at 530.
const int kLocalPathHeight = 160;
const int kRecordSetHeight = 100;
const int kAutoRestartHeight = 120;
const int kAboutSoftHeight = 150;
}  // namespace

QFormSystemSet::QFormSystemSet(QWidget* parent) : QWidget(parent), ui(new Ui::QFormSystemSet) {
    try {
        ui->setupUi(this);
        // The pointers must be null before InitUI, because each creating method returns at once
        // when its pointer is already set.
        InitData();
        InitUI();
        ConnectAllSlots();
        SetStyleSheet();
        setAttribute(Qt::WA_MouseTracking, true);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormSystemSet::~QFormSystemSet() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QFormSystemSet()";
        ClearAllResource();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
    delete ui;
}

// Only forgets the sections, without deleting them. Calling it on a filled page would let InitUI
// add all four again.
void QFormSystemSet::InitData() {
    m_pAboutSoftWidget = nullptr;
    m_pAutoRestartWidget = nullptr;
    m_pLocalPathWidget = nullptr;
    m_pRecordSetWidget = nullptr;
}

// The order of the calls is the order on the page. Moving a section means changing the sums in the
// click slots as well.
void QFormSystemSet::InitUI() {
    InitTheLocalPathWidget();
    InitTheRecordSetWidget();
    InitTheAutoRestartWidget();
    InitTheAboutSoftWidget();
    AddHStrech();
}

void QFormSystemSet::InitTheLocalPathWidget() {
    if (m_pLocalPathWidget) return;
    m_pLocalPathWidget = new QFormSystemSetLocalPath(nullptr);
    m_pLocalPathWidget->setFixedHeight(kLocalPathHeight);
    ui->verticalLayout_scrollV->addWidget(m_pLocalPathWidget, 0);
}

void QFormSystemSet::InitTheRecordSetWidget() {
    if (m_pRecordSetWidget) return;
    m_pRecordSetWidget = new QFormSystemSetRecordSet(nullptr);
    m_pRecordSetWidget->setFixedHeight(kRecordSetHeight);
    ui->verticalLayout_scrollV->addWidget(m_pRecordSetWidget, 0);
}

void QFormSystemSet::InitTheAutoRestartWidget() {
    if (m_pAutoRestartWidget) return;
    m_pAutoRestartWidget = new QFormSystemSetAutoRestart(nullptr);
    m_pAutoRestartWidget->setFixedHeight(kAutoRestartHeight);
    ui->verticalLayout_scrollV->addWidget(m_pAutoRestartWidget, 0);
}

void QFormSystemSet::InitTheAboutSoftWidget() {
    if (m_pAboutSoftWidget) return;
    m_pAboutSoftWidget = new QFormSystemSetAboutSoft(nullptr);
    m_pAboutSoftWidget->setFixedHeight(kAboutSoftHeight);
    ui->verticalLayout_scrollV->addWidget(m_pAboutSoftWidget, 0);
}

// The expanding spacer takes the spare height below the last section, so the sections stay
// together at the top. Spacing or a top margin other than zero would shift the sections away from
// the positions the click slots compute.
void QFormSystemSet::AddHStrech() {
    ui->verticalLayout_scrollV->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ui->verticalLayout_scrollV->setSpacing(0);
    ui->verticalLayout_scrollV->setContentsMargins(0, 0, 0, 0);
}

void QFormSystemSet::ConnectAllSlots() {
    connect(ui->pushButton_LocalPath, &QPushButton::clicked, this, &QFormSystemSet::slot_buttonLocalPathClicked);
    connect(ui->pushButton_RecordSet, &QPushButton::clicked, this, &QFormSystemSet::slot_buttonRecordSetClicked);
    connect(ui->pushButton_AutoRestart, &QPushButton::clicked, this, &QFormSystemSet::slot_buttonAutoRestartClicked);
    connect(ui->pushButton_AboutSoft, &QPushButton::clicked, this, &QFormSystemSet::slot_buttonAboutSoftClicked);
}

void QFormSystemSet::SetStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(this, BRQComFun::GetMyAppStyleCssFileDirPath() + QStringLiteral("/system_setting.css"),
                                 true);
}

// Runs from the destructor, so the camera directory must still exist when this page is destroyed.
void QFormSystemSet::ClearAllResource() {
    // Every quit stores the application settings, changed or not.
    BRQCameraDirectory::Current()->SaveAppSettings();
    // The sections are deleted while the form still exists, and each leaves its parent as it goes,
    // so Qt does not delete it again. The click slots count a null pointer as height 0.
    delete m_pAboutSoftWidget;
    m_pAboutSoftWidget = nullptr;
    delete m_pAutoRestartWidget;
    m_pAutoRestartWidget = nullptr;
    delete m_pLocalPathWidget;
    m_pLocalPathWidget = nullptr;
    delete m_pRecordSetWidget;
    m_pRecordSetWidget = nullptr;
}

void QFormSystemSet::slot_buttonClicked(int index) {
    Q_UNUSED(index)
}

// Qt limits the position to the bar's range, so a target past the end stops at the end.
void QFormSystemSet::MakeVerScrollBarGoTo(int y) {
    ui->scrollArea_left->verticalScrollBar()->setSliderPosition(y);
}

void QFormSystemSet::slot_buttonLocalPathClicked() {
    MakeVerScrollBarGoTo(0);
}

void QFormSystemSet::slot_buttonRecordSetClicked() {
    MakeVerScrollBarGoTo(m_pLocalPathWidget ? m_pLocalPathWidget->height() : 0);
}

// Local path and record sections lie above: 160 + 100 scrolls to 260.
void QFormSystemSet::slot_buttonAutoRestartClicked() {
    int y = 0;
    if (m_pLocalPathWidget) y += m_pLocalPathWidget->height();
    if (m_pRecordSetWidget) y += m_pRecordSetWidget->height();
    MakeVerScrollBarGoTo(y);
}

// Three sections lie above: 160 + 100 + 120 scrolls to 380.
void QFormSystemSet::slot_buttonAboutSoftClicked() {
    int y = 0;
    if (m_pLocalPathWidget) y += m_pLocalPathWidget->height();
    if (m_pRecordSetWidget) y += m_pRecordSetWidget->height();
    if (m_pAutoRestartWidget) y += m_pAutoRestartWidget->height();
    MakeVerScrollBarGoTo(y);
}

void QFormSystemSet::resizeEvent(QResizeEvent* e) {
    // The content is kept much taller than its sections so that even the last one can scroll to
    // the top. A page 600 high gives content of at least 1800; with a viewport no taller than the
    // page, the bar reaches at least 1200, well beyond 380.
    ui->scrollAreaWidgetContents->setMinimumHeight(3 * height());
    QWidget::resizeEvent(e);
}

// Renews only this form's own texts. Qt passes the language change on to child widgets, so the
// sections receive it themselves.
void QFormSystemSet::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
