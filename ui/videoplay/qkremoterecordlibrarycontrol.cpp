/*
 * Keeps the camera id, record type and day of a query and hands them out through signals. Choosing
 * a type or a day updates the stored value first and then announces it, while the query button
 * sends all three together. Construction sets the stored defaults, then fills the widgets, and
 * connects the slots last.
 */
#include "qkremoterecordlibrarycontrol.h"

#include "brqdatetext.h"
#include "brqlogcategories.h"
#include "labelfit.h"

#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QLocale>

#include "ui_qkremoterecordlibrarycontrol.h"

QKRemoteRecordLibraryControl::QKRemoteRecordLibraryControl(QWidget* parent)
    : QWidget(parent), ui(new Ui::QKRemoteRecordLibraryControl) {
    ui->setupUi(this);
    try {
        initData();
        initUI();
        // Comes after the widgets are filled, so their first index and date changes do not reach
        // the slots or the host.
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKRemoteRecordLibraryControl::~QKRemoteRecordLibraryControl() {
    delete ui;
}

void QKRemoteRecordLibraryControl::initData() {
    m_listTypeNames = QStringList{tr("All"), tr("Plan"), tr("Alarm")};
    m_strDID.clear();
    // Stands for "All", the entry at index 0 that a freshly filled combo box selects, so value and
    // display agree from the start.
    m_nRecordType = 3;
    m_strDate = brq::CardDayText(QDate::currentDate());
}

void QKRemoteRecordLibraryControl::initUI() {
    ui->comboBox_recordType->clear();
    ui->comboBox_recordType->addItems(m_listTypeNames);
    ui->dateEdit_chooseDate->setDateTime(QDateTime::currentDateTime());
    ui->dateEdit_chooseDate->setCalendarPopup(true);
    labelfit::FitCalendar(ui->dateEdit_chooseDate->calendarWidget());
}

void QKRemoteRecordLibraryControl::ConnectAllSlots() {
    // This method is public, and the unique connections keep a repeated call from making each slot
    // run twice.
    connect(ui->comboBox_recordType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QKRemoteRecordLibraryControl::slot_comboxRecordTypeIndexChanged, Qt::UniqueConnection);
    connect(ui->dateEdit_chooseDate, &QDateEdit::userDateChanged, this,
            &QKRemoteRecordLibraryControl::slot_userDateChanged, Qt::UniqueConnection);
    connect(ui->pushButton_query, &QPushButton::clicked, this, &QKRemoteRecordLibraryControl::slot_btnQueryClicked,
            Qt::UniqueConnection);
}

// An empty id is refused with -1 and the earlier id stays.
int QKRemoteRecordLibraryControl::SetTheDID(const QString& DID) {
    if (DID.isEmpty()) return -1;
    m_strDID = DID;
    return 1;
}

void QKRemoteRecordLibraryControl::slot_comboxRecordTypeIndexChanged(int index) {
    // Index 1 gives type 1, index 2 gives type 2, and index 0 gives 3. The -1 of an emptied combo
    // box also gives 3. The signal carries the index, not the type.
    if (index == 2)
        m_nRecordType = 2;
    else if (index == 1)
        m_nRecordType = 1;
    else
        m_nRecordType = 3;
    emit signal_hasChooseRecordType(index);
}

void QKRemoteRecordLibraryControl::slot_userDateChanged(const QDate& date) {
    m_strDate = brq::CardDayText(date);
    emit signal_hasChooseDay(m_strDate);
}

void QKRemoteRecordLibraryControl::slot_btnQueryClicked() {
    // Read from the edit again, so the query carries the day on display.
    m_strDate = brq::CardDayText(ui->dateEdit_chooseDate->date());
    emit signal_btnQueryClicked(m_strDID, m_nRecordType, m_strDate);
}

void QKRemoteRecordLibraryControl::refreshTheUI() {
    m_listTypeNames = QStringList{tr("All"), tr("Plan"), tr("Alarm")};
    ui->comboBox_recordType->clear();
    ui->comboBox_recordType->addItems(m_listTypeNames);
}

void QKRemoteRecordLibraryControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        refreshTheUI();
    } else if (event->type() == QEvent::LocaleChange) {
        // The edit keeps the format of the locale it was made in; the default one follows the language.
        ui->dateEdit_chooseDate->setDisplayFormat(locale().dateFormat(QLocale::ShortFormat));
    }
    QWidget::changeEvent(event);
}
