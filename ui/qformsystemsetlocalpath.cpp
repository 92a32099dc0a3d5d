/*
 * Shows the record folder and lets the user pick another through a replaceable chooser function. A
 * click first asks the camera manager whether anything records; if so, a short tip appears and
 * nothing changes. Otherwise the chosen path goes to the member, the manager and the saved
 * configuration, in that order, and the edit field is filled from the member. The tip dialog is
 * created on first use, reused, and deleted with the page.
 */
#include "qformsystemsetlocalpath.h"

#include "ui_qformsystemsetlocalpath.h"

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqcomtipdialog.h"
#include "brqlogcategories.h"
#include "labelfit.h"
#include "qkcameramanager.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>

namespace {

QString PlatformFolderChooser(QWidget* parent, const QString& title, const QString& start) {
    // With DontResolveSymlinks a folder picked through a link keeps the link's path instead of the
    // target's.
    return QFileDialog::getExistingDirectory(parent, title, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QFormSystemSetLocalPath::FolderChooser& Chooser() {
    // One chooser serves all pages. As a function-local static it is built on first use, so
    // SetFolderChooser may be called before any page exists.
    static QFormSystemSetLocalPath::FolderChooser chooser = PlatformFolderChooser;
    return chooser;
}

}  // namespace

void QFormSystemSetLocalPath::SetFolderChooser(FolderChooser chooser) {
    // An empty function restores the platform dialog, since calling an empty std::function would
    // throw.
    Chooser() = chooser ? std::move(chooser) : FolderChooser(PlatformFolderChooser);
}

QFormSystemSetLocalPath::QFormSystemSetLocalPath(QWidget* parent)
    : QWidget(parent), ui(new Ui::QFormSystemSetLocalPath) {
    try {
        ui->setupUi(this);
        labelfit::FitButton(ui->pushButton_change);
        LoadDataFromIniFile();
        ui->lineEdit_path->setText(m_strRecordPath);
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormSystemSetLocalPath::~QFormSystemSetLocalPath() {
    qCDebug(lcUi) << "析构函数调用：--~QFormSystemSetLocalPath()";
    HideTheAutoHideMsgTip();
    delete ui;
}

// Loads without showing: the edit field keeps its text until InitUI or RefreshTheUI runs.
void QFormSystemSetLocalPath::InitData() {
    LoadDataFromIniFile();
}

void QFormSystemSetLocalPath::LoadDataFromIniFile() {
    m_strRecordPath = BRQCameraDirectory::Current()->AppSettings().recordDirPath;
}

void QFormSystemSetLocalPath::InitUI() {
    ui->lineEdit_path->setText(m_strRecordPath);
}

void QFormSystemSetLocalPath::ConnectAllSlots() {
    connect(ui->pushButton_change, &QPushButton::clicked, this, &QFormSystemSetLocalPath::slot_btnChangePathClicked);
    connect(this, &QFormSystemSetLocalPath::signal_hadLoadDataFromIniFile, this,
            &QFormSystemSetLocalPath::RefreshTheUI);
}

void QFormSystemSetLocalPath::SetTheRecordPath(const QString& path) {
    m_strRecordPath = path;
    QKCameraManager* manager = QKCameraManager::GetInstance();
    // The manager has to hold the new path before the save, or the save would run with the old
    // one.
    manager->SetRecordAndImageDirPath(m_strRecordPath);
    manager->SaveAllValueIntoSystemConfigIniFile();
}

void QFormSystemSetLocalPath::slot_btnChangePathClicked() {
    // Recordings keep writing into the folder they started in: no change while any runs.
    if (QKCameraManager::GetInstance()->HasTheCameraRecording()) {
        ShowTheAutoHideMsgTip(tr("Some camera is recording,please turn off the recording before you change the path!"));
        return;
    }
    // The chooser opens where the recordings go now; a folder that is gone leaves it at home.
    const QString start = QDir(m_strRecordPath).exists() ? m_strRecordPath : QDir::homePath();
    const QString path = Chooser()(this, tr("Open Directory"), start);
    qCDebug(lcUi) << path;
    // An empty path means the user cancelled, so the old folder stays and the next line shows it
    // again.
    if (!path.isEmpty()) SetTheRecordPath(path);
    ui->lineEdit_path->setText(m_strRecordPath);
}

void QFormSystemSetLocalPath::RefreshTheUI() {
    ui->lineEdit_path->setText(m_strRecordPath);
}

void QFormSystemSetLocalPath::slot_fileDialogCurrentChanged(QString sPath) {
    qCDebug(lcUi) << "slot_fileDialogCurrentChanged()" << sPath;
}

void QFormSystemSetLocalPath::slot_fileDialogFileSelected() {
    qCDebug(lcUi) << "slot_fileDialogFileSelected()";
}

void QFormSystemSetLocalPath::ShowTheAutoHideMsgTip(const QString& text) {
    // A dialog that already exists keeps the text it was built with, so SetText below replaces it
    // on each call.
    if (!m_pAutoHideMsgTip) m_pAutoHideMsgTip = new BRQComTipDialog(1000, text, this);
    const QRect r = geometry();
    // Centres the tip near the lower edge of the page's rectangle. For a page at 0,0 of 800 by 600
    // it starts at 300,480; the resize that follows makes the height 100 instead of 60, so it ends
    // at 580.
    m_pAutoHideMsgTip->setGeometry(r.x() + r.width() / 2 - 100, r.y() + r.height() - 120, 200, 60);
    m_pAutoHideMsgTip->resize(200, 100);
    m_pAutoHideMsgTip->SetText(text);
    m_pAutoHideMsgTip->show();
    m_pAutoHideMsgTip->Start(1000, 35);
}

void QFormSystemSetLocalPath::HideTheAutoHideMsgTip() {
    if (!m_pAutoHideMsgTip) return;
    m_pAutoHideMsgTip->hide();
    delete m_pAutoHideMsgTip;
    // Cleared so that ClearAllResource and the destructor can both come here, and so that the next
    // tip builds a new dialog.
    m_pAutoHideMsgTip = nullptr;
}

void QFormSystemSetLocalPath::ClearAllResource() {
    HideTheAutoHideMsgTip();
}

void QFormSystemSetLocalPath::refreshTheUI() {}

void QFormSystemSetLocalPath::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    // The new caption may be longer or shorter, so the button is fitted again.
    labelfit::FitButton(ui->pushButton_change);
}
