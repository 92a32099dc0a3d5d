/*
 * Turns the bar's buttons, date edit, check box and mode list into signals for the owner, and does
 * no file work itself. SetTheDID stores the DID that later signals carry, so it has to be called
 * before they can name a camera. A change of date only updates the kept day text; nothing is
 * emitted for it until Query is clicked. A language change fills the translated texts again.
 */
#include "qklocalrecordlibrarycontrol.h"

#include "ui_qklocalrecordlibrarycontrol.h"

#include "brqdatetext.h"
#include "brqlogcategories.h"
#include "labelfit.h"

#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QLocale>

QKLocalRecordLibraryControl::QKLocalRecordLibraryControl(QWidget* parent)
    : QWidget(parent), ui(new Ui::QKLocalRecordLibraryControl) {
    ui->setupUi(this);
    labelfit::FitButton(ui->checkBox_selectAll);
    // The mode names must exist before InitUI adds them to the list.
    InitData();
    try {
        InitUI();
        // Connected last, so that filling the list and setting today's date in InitUI emit no
        // signals. When InitUI throws a QString, this step is skipped and the bar stays
        // unconnected.
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKLocalRecordLibraryControl::~QKLocalRecordLibraryControl() {
    delete ui;
}

int QKLocalRecordLibraryControl::SetTheDID(const QString& DID) {
    if (DID.isEmpty()) return -1;
    m_strDID = DID;
    return 1;
}

void QKLocalRecordLibraryControl::InitData() {
    m_modeNames = QStringList{tr("Icon"), tr("List")};
}

void QKLocalRecordLibraryControl::InitUI() {
    ui->comboBox_chooseShowMode->clear();
    ui->comboBox_chooseShowMode->addItems(m_modeNames);
    const QDateTime now = QDateTime::currentDateTime();
    // The date slot is not connected yet, so the day is set by hand; without it, a Query before
    // any change of date would send an empty day.
    m_strDay = brq::DayText(now.date());
    ui->dateEdit->setDateTime(now);
    ui->dateEdit->setCalendarPopup(true);
    labelfit::FitCalendar(ui->dateEdit->calendarWidget());
}

void QKLocalRecordLibraryControl::ConnectAllSlots() {
    connect(ui->pushButton_Delete, &QPushButton::clicked, this, &QKLocalRecordLibraryControl::slot_btnDeleteClicked);
    connect(ui->pushButton_FindFiles, &QPushButton::clicked, this,
            &QKLocalRecordLibraryControl::slot_btnFindFilesClicked);
    connect(ui->pushButton_Query, &QPushButton::clicked, this, &QKLocalRecordLibraryControl::slot_btnQueryClicked);
    connect(ui->comboBox_chooseShowMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QKLocalRecordLibraryControl::slot_comboxShowModeTypeIndexChanged);
    connect(ui->dateEdit, &QDateEdit::userDateChanged, this, &QKLocalRecordLibraryControl::slot_userDateChanged);
    // The clicked signal comes from the user's click, not from a setChecked call, so code may set
    // the box without a report.
    connect(ui->checkBox_selectAll, &QCheckBox::clicked, this, &QKLocalRecordLibraryControl::slot_checkboxChecked);
}

// The mode slot is connected by now: clearing a filled list reports index -1, adding the first row
// reports 0, and the choice is Icon again.
void QKLocalRecordLibraryControl::refreshTheUI() {
    m_modeNames = QStringList{tr("Icon"), tr("List")};
    ui->comboBox_chooseShowMode->clear();
    ui->comboBox_chooseShowMode->addItems(m_modeNames);
}

void QKLocalRecordLibraryControl::slot_btnQueryClicked() {
    emit signal_btnQueryClicked(m_strDID, m_strDay);
}

void QKLocalRecordLibraryControl::slot_userDateChanged(const QDate& date) {
    m_strDay = brq::DayText(date);
}

void QKLocalRecordLibraryControl::slot_btnDeleteClicked() {
    emit signal_btnDeleteClicked(m_strDID);
}

void QKLocalRecordLibraryControl::slot_btnFindFilesClicked() {
    emit signal_btnFindFilesClicked(m_strDID);
}

void QKLocalRecordLibraryControl::slot_comboxShowModeTypeIndexChanged(int nIndex) {
    qCDebug(lcUi) << "QKLocalRecordLibraryControl show mode" << nIndex;
    emit signal_selectedShowModeChanged(m_strDID, nIndex);
}

void QKLocalRecordLibraryControl::slot_checkboxChecked(bool bChecked) {
    emit signal_checkboxChecked(m_strDID, bChecked);
}

void QKLocalRecordLibraryControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The translated caption may be longer than the one the box was fitted to, so this follows
        // retranslateUi.
        labelfit::FitButton(ui->checkBox_selectAll);
        refreshTheUI();
    } else if (event->type() == QEvent::LocaleChange) {
        // The edit keeps the format of the locale it was made in; the default one follows the language.
        ui->dateEdit->setDisplayFormat(locale().dateFormat(QLocale::ShortFormat));
    }
}
