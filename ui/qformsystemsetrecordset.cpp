/*
 * Shows the recording settings and writes each change straight to the shared application settings.
 * Values are loaded into members first, then shown, and the handlers are connected last. After
 * that a click, a pick in the length combo or a new spin box value updates the member and the
 * settings together; there is no save button. The length travels as text: the item's caption is
 * the number that gets stored.
 */
#include "qformsystemsetrecordset.h"

#include "ui_qformsystemsetrecordset.h"

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqlogcategories.h"

#include <QDebug>
#include <QEvent>

QFormSystemSetRecordSet::QFormSystemSetRecordSet(QWidget* parent)
    : QWidget(parent), ui(new Ui::QFormSystemSetRecordSet) {
    try {
        ui->setupUi(this);
        InitData();
        InitUI();
        // Last, so that showing the stored values stores nothing.
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormSystemSetRecordSet::~QFormSystemSetRecordSet() {
    qCDebug(lcUi) << "析构函数调用：--~QFormSystemSetRecordSet()";
    delete ui;
}

void QFormSystemSetRecordSet::InitData() {
    m_bAllowCoverRecordFile = false;
    m_listRecordFileTime.clear();
    // These captions pass through tr but are parsed by toInt and matched against QString::number,
    // so a translation has to keep them as plain decimal digits.
    m_listRecordFileTime << tr("10") << tr("20") << tr("30") << tr("40") << tr("50") << tr("60") << tr("70") << tr("80")
                         << tr("90") << tr("100") << tr("110") << tr("120") << tr("150");
    LoadDataFromIniFile();
}

void QFormSystemSetRecordSet::LoadDataFromIniFile() {
    const BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    // Just the value 1 counts as allowed; any other number shows the box clear.
    m_bAllowCoverRecordFile = settings.allowOverRecord.Value() == 1;
    m_nEveryRecordFileTime = settings.recordFileMinutes.Value();
    m_nPrecentOfDisk = settings.stopRecordDiskPercent.Value();
}

void QFormSystemSetRecordSet::InitUI() {
    // Has to run before ConnectAllSlots. With the handlers connected, clear would emit index -1,
    // whose empty text parses to 0, and 0 would be stored as the file length.
    ui->comboBox_RecordFileLength->clear();
    ui->comboBox_RecordFileLength->addItems(m_listRecordFileTime);
    // Needs the items in place, because the length is selected by matching its text: 60 finds the
    // item "60", while 45 finds none.
    RefreshTheUI();
    ui->widget_RecoverRBg->hide();
}

void QFormSystemSetRecordSet::ConnectAllSlots() {
    connect(this, &QFormSystemSetRecordSet::signal_hadLoadDataFromIniFile, this,
            &QFormSystemSetRecordSet::RefreshTheUI);
    connect(ui->checkBox_RecoverRecordFile, &QCheckBox::stateChanged, this,
            &QFormSystemSetRecordSet::slot_CheckBoxStatusChanged);
    // The settings are written from clicked, which setChecked does not emit; stateChanged also
    // fires when RefreshTheUI sets the box, and its handler does nothing.
    connect(ui->checkBox_RecoverRecordFile, &QCheckBox::clicked, this, &QFormSystemSetRecordSet::slot_CheckBoxClicked);
    connect(ui->comboBox_RecordFileLength, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                // The signal gives a row, but the slot wants the caption, so the row is looked up
                // here.
                slot_ComboxRecordTimeCurrentIndexTextChanged(ui->comboBox_RecordFileLength->itemText(index));
            });
    connect(ui->spinBox_Percent, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &QFormSystemSetRecordSet::slot_SpinBoxPrecentDiskValueChanged);
}

void QFormSystemSetRecordSet::ClearAllResource() {}

void QFormSystemSetRecordSet::refreshTheUI() {}

void QFormSystemSetRecordSet::RefreshTheUI() {
    ui->checkBox_RecoverRecordFile->setChecked(m_bAllowCoverRecordFile);
    // A stored length that is no item leaves the selection alone; the stored number stays in force.
    ui->comboBox_RecordFileLength->setCurrentText(QString::number(m_nEveryRecordFileTime));
    // A spin box limits the value to its own range. Once the handlers are connected, a value that
    // changes here is also stored through slot_SpinBoxPrecentDiskValueChanged.
    ui->spinBox_Percent->setValue(m_nPrecentOfDisk);
}

void QFormSystemSetRecordSet::slot_CheckBoxStatusChanged(int nStatus) {
    Q_UNUSED(nStatus)
}

void QFormSystemSetRecordSet::slot_CheckBoxClicked(bool bchecked) {
    m_bAllowCoverRecordFile = bchecked;
    BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    settings.Set(settings.allowOverRecord, bchecked ? 1 : 0);
}

void QFormSystemSetRecordSet::slot_ComboxRecordTimeCurrentIndexTextChanged(QString sText) {
    // Text that is no number gives 0, so the combo may hold nothing but numeric captions.
    m_nEveryRecordFileTime = sText.toInt(nullptr, 10);
    BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    settings.Set(settings.recordFileMinutes, m_nEveryRecordFileTime);
}

void QFormSystemSetRecordSet::slot_SpinBoxPrecentDiskValueChanged(int nValue) {
    m_nPrecentOfDisk = nValue;
    BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    settings.Set(settings.stopRecordDiskPercent, nValue);
}

void QFormSystemSetRecordSet::changeEvent(QEvent* e) {
    // The length items are not built again: their digits serve every language, and refilling the
    // combo would store lengths the user never picked.
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
