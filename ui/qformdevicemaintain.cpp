/*
 * Lets the user choose a system bin file and connects the page's maintenance buttons. Browse opens
 * a modal file dialog; when one file is chosen, the dialog's signal stores its path and shows it
 * in the line edit. The dialog is built anew each time, so its state and folder are kept in
 * members between uses, for as long as the page lives.
 */
#include "qformdevicemaintain.h"

#include "brqlogcategories.h"

#include "ui_qformdevicemaintain.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QList>
#include <QUrl>

QFormDeviceMaintain::QFormDeviceMaintain(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormDeviceMaintain;
        m_strFilePath.clear();
        m_fileDialogState.clear();
        ui->setupUi(this);
        // Has to follow setupUi, which creates the buttons being connected.
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormDeviceMaintain::~QFormDeviceMaintain() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QFormDeviceMaintain()";
        delete ui;
        ui = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

void QFormDeviceMaintain::ConnectAllSlots() {
    connect(ui->pushButton_Browse, &QPushButton::clicked, this, &QFormDeviceMaintain::slot_btnBrowseClicked);
    connect(ui->pushButton_RecoverDefaultValue, &QPushButton::clicked, this,
            &QFormDeviceMaintain::slot_btnReoverFactorySetClicked);
    connect(ui->pushButton_RestartDevice, &QPushButton::clicked, this,
            &QFormDeviceMaintain::slot_btnRestartDeviceClicked);
    connect(ui->pushButton_Update, &QPushButton::clicked, this, &QFormDeviceMaintain::slot_btnUpdateClicked);
}

void QFormDeviceMaintain::slot_btnBrowseClicked() {
    OpenTheFileDialog();
}

// Follows the highlighted entry for the log; the chosen path changes in
// slot_fileDialogFileSelected.
void QFormDeviceMaintain::slot_fileDialogCurrentChanged(const QString& sPath) {
    qCDebug(lcUi) << "QFormDeviceMaintain::slot_fileDialogCurrentChanged() : " << sPath;
}

void QFormDeviceMaintain::slot_fileDialogFileSelected(const QString& sPath) {
    qCDebug(lcUi) << "QFormDeviceMaintain::slot_fileDialogFileSelected() : " << sPath;
    // Runs while the dialog is closing, so the path is already set when exec() returns in
    // OpenTheFileDialog.
    m_strFilePath = sPath;
    ui->lineEdit_hardPath->setText(m_strFilePath);
}

void QFormDeviceMaintain::OpenTheFileDialog() {
    // Lives on the stack, so the dialog and its connections to the page end with this method.
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setStyleSheet("background-color: rgb(125,206,244);");
    connect(&dialog, &QFileDialog::currentChanged, this, &QFormDeviceMaintain::slot_fileDialogCurrentChanged);
    connect(&dialog, &QFileDialog::fileSelected, this, &QFormDeviceMaintain::slot_fileDialogFileSelected);
    // Qt's own dialog: the same look and behaviour on every desktop, and under a virtual display.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Keeps the user from renaming, deleting or creating files and folders inside the dialog.
    dialog.setOption(QFileDialog::ReadOnly, true);
    dialog.setWindowTitle("Choose the system bin file");
    dialog.setDirectory("./");
    // The pattern is inserted by arg(), so translators cannot break it. Untranslated, the filter
    // reads "System bin file(*.bin*)", which also matches a name such as "a.bin.1".
    dialog.setNameFilter(tr("System bin file%1").arg("(*.bin*)"));
    dialog.setSidebarUrls({QUrl::fromLocalFile(QDir::currentPath())});
    dialog.setLabelText(QFileDialog::LookIn, QString::fromUtf8("查找"));
    // Empty until a dialog has been accepted, so the first one starts in the working folder. Later
    // the remembered folder is set last, to win over "./" and over the directory that restoreState
    // brings back.
    if (!m_fileDialogState.isEmpty()) {
        dialog.restoreState(m_fileDialogState);
        if (!m_strFileDialogFolder.isEmpty()) dialog.setDirectory(m_strFileDialogFolder);
    }
    // Cancelling keeps the earlier path, dialog state and folder.
    if (dialog.exec() != QDialog::Accepted) return;
    for (const QString& path : dialog.selectedFiles()) qCDebug(lcUi) << path;
    m_fileDialogState = dialog.saveState();
    m_strFileDialogFolder = dialog.directory().absolutePath();
}

void QFormDeviceMaintain::changeEvent(QEvent* event) {
    if (event && event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
