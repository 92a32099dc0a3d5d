/*
 * Shows four start-up settings and the interface language, and passes the user's changes on. The
 * start-up values are copied from the shared application settings into integer members, shown in
 * check boxes, and written back one at a time when a box is clicked. The language has no copy
 * here: its row is read from the settings on a refresh, and a pick goes to the camera manager. A
 * language change comes back as an event that renames the combo entries in place.
 */
#include "qformsystemsetautorestart.h"

#include "ui_qformsystemsetautorestart.h"

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqlogcategories.h"
#include "labelfit.h"
#include "qkcameramanager.h"

#include <QDebug>
#include <QEvent>

QFormSystemSetAutoRestart::QFormSystemSetAutoRestart(QWidget* parent)
    : QWidget(parent), ui(new Ui::QFormSystemSetAutoRestart) {
    try {
        ui->setupUi(this);
        InitData();
        InitUI();
        // Last, so that showing the stored values calls no setter.
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormSystemSetAutoRestart::~QFormSystemSetAutoRestart() {
    qCDebug(lcUi) << "析构函数调用：--~QFormSystemSetAutoRestart()";
    // This frees the struct of pointers; the widgets it names are children of the page, and Qt
    // deletes them with it.
    delete ui;
}

void QFormSystemSetAutoRestart::InitData() {
    m_nAllowAutoStartWithSystemStart = 0;
    m_nAllowAutoMinimumWhenFirstStart = 0;
    m_nAllowAutoConnectAllDeviceWhenStart = 0;
    m_nAllowRunInBackgroundWhenClose = 0;
    LoadDataFromIniFile();
    InitTheComboxListData();
    // Cleared first, so that a second run would not append the names twice.
    ui->comboBox_language->clear();
    ui->comboBox_language->addItems(m_listLanguageNames);
    labelfit::FitCombo(ui->comboBox_language);
}

// Copies the values from the settings object of the current camera directory; the controls stay as
// they are until RefreshTheUI runs.
void QFormSystemSetAutoRestart::LoadDataFromIniFile() {
    const BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    m_nAllowAutoStartWithSystemStart = settings.autoStart.Value();
    m_nAllowAutoMinimumWhenFirstStart = settings.minimumWhenStart.Value();
    m_nAllowAutoConnectAllDeviceWhenStart = settings.connectAllWhenStart.Value();
    m_nAllowRunInBackgroundWhenClose = settings.runInBackground.Value();
}

void QFormSystemSetAutoRestart::InitUI() {
    RefreshTheUI();
}

void QFormSystemSetAutoRestart::ConnectAllSlots() {
    connect(this, &QFormSystemSetAutoRestart::signal_hadLoadDataFromIniFile, this,
            &QFormSystemSetAutoRestart::RefreshTheUI);
    // clicked is not emitted by setChecked, so RefreshTheUI can set the boxes without writing the
    // settings back.
    connect(ui->checkBox_autoRestart, &QCheckBox::clicked, this,
            &QFormSystemSetAutoRestart::slot_checkBoxAutoStartClicked);
    connect(ui->checkBox_minAfterStart, &QCheckBox::clicked, this,
            &QFormSystemSetAutoRestart::slot_checkBoxAutoMinumClicked);
    connect(ui->checkBox_connectAllAfterStart, &QCheckBox::clicked, this,
            &QFormSystemSetAutoRestart::slot_checkBoxAutoConnnectClicked);
    connect(ui->checkBox_runInBackground, &QCheckBox::clicked, this,
            &QFormSystemSetAutoRestart::slot_checkRunInBackgroundClicked);
    // Unlike clicked, currentIndexChanged also fires when code moves the row, so any later change
    // of the combo's selection reaches the language slot.
    connect(ui->comboBox_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFormSystemSetAutoRestart::slot_comboBoxChooseLanguageValueChanged);
}

void QFormSystemSetAutoRestart::InitTheComboxListData() {
    m_listLanguageNames.clear();
    m_listLanguageNames << tr("Chinese") << tr("English");
}

// Puts the stored values into the controls. The method refreshTheUI, which differs only in the
// case of its first letter, renames the language entries instead.
void QFormSystemSetAutoRestart::RefreshTheUI() {
    // The first three boxes need exactly 1, while run in background takes any value but 0: a
    // stored 2 would leave the first three clear and tick the last.
    ui->checkBox_autoRestart->setChecked(m_nAllowAutoStartWithSystemStart == 1);
    ui->checkBox_minAfterStart->setChecked(m_nAllowAutoMinimumWhenFirstStart == 1);
    ui->checkBox_connectAllAfterStart->setChecked(m_nAllowAutoConnectAllDeviceWhenStart == 1);
    ui->checkBox_runInBackground->setChecked(m_nAllowRunInBackgroundWhenClose != 0);
    ui->checkBox_autoRestart->hide();
    ui->checkBox_minAfterStart->hide();
    ui->checkBox_runInBackground->hide();
    ui->checkBox_connectAllAfterStart->hide();
    // Type 0 selects the first row and every other type the second, so a stored 5 shows English.
    ui->comboBox_language->setCurrentIndex(BRQCameraDirectory::Current()->AppSettings().languageType.Value() == 0 ? 0
                                                                                                                  : 1);
}

void QFormSystemSetAutoRestart::refreshTheUI() {
    InitTheComboxListData();
    // Renaming in place keeps the selected row. Clearing the combo would emit index -1, which the
    // language slot turns into type 1, and so would switch the language in the middle of a
    // language change.
    for (int i = 0; i < m_listLanguageNames.size(); ++i)
        ui->comboBox_language->setItemText(i, m_listLanguageNames.at(i));
    labelfit::FitCombo(ui->comboBox_language);
}

void QFormSystemSetAutoRestart::slot_checkBoxAutoStartClicked(bool bChecked) {
    // Stored as 1 or 0, the form that RefreshTheUI compares with.
    m_nAllowAutoStartWithSystemStart = bChecked ? 1 : 0;
    BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    settings.Set(settings.autoStart, m_nAllowAutoStartWithSystemStart);
}

void QFormSystemSetAutoRestart::slot_checkBoxAutoMinumClicked(bool bChecked) {
    m_nAllowAutoMinimumWhenFirstStart = bChecked ? 1 : 0;
    BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    settings.Set(settings.minimumWhenStart, m_nAllowAutoMinimumWhenFirstStart);
}

void QFormSystemSetAutoRestart::slot_checkBoxAutoConnnectClicked(bool bChecked) {
    m_nAllowAutoConnectAllDeviceWhenStart = bChecked ? 1 : 0;
    BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    settings.Set(settings.connectAllWhenStart, m_nAllowAutoConnectAllDeviceWhenStart);
}

void QFormSystemSetAutoRestart::slot_checkRunInBackgroundClicked(bool bChecked) {
    m_nAllowRunInBackgroundWhenClose = bChecked ? 1 : 0;
    BRQAppSettings& settings = BRQCameraDirectory::Current()->AppSettings();
    settings.Set(settings.runInBackground, m_nAllowRunInBackgroundWhenClose);
}

void QFormSystemSetAutoRestart::slot_comboBoxChooseLanguageValueChanged(int index) {
    // Entry i is language type i; anything else falls back to English.
    const int type = (index >= 0 && index <= 9) ? index : 1;
    QKCameraManager::GetInstance()->SetTheAppLanguage(type);
}

void QFormSystemSetAutoRestart::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        // The language names are set in code, so they are written again after the form's own
        // texts.
        ui->retranslateUi(this);
        refreshTheUI();
    }
}
