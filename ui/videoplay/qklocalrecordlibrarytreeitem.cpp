/*
 * Shows one file as a row of the list and reports what the user does with it, by row number for
 * the check box and by QFileInfo for clicks and play. The constructor fills the row from the
 * QFileInfo first and connects the buttons after that. A file is either a picture, whose own image
 * becomes the icon, or a recording, which the icon button asks to play. The check box and
 * m_bChecked both hold the mark, and a click on either the box or the row's surface sets both.
 */
#include "qklocalrecordlibrarytreeitem.h"

#include "ui_qklocalrecordlibrarytreeitem.h"

#include "brqcomfun.h"
#include "brqlogcategories.h"
#include "labelfit.h"
#include "qklocalrecordrules.h"

#include <QDebug>
#include <QIcon>
#include <QMouseEvent>

QKLocalRecordLibraryTreeItem::QKLocalRecordLibraryTreeItem(const QFileInfo& info, int row, QWidget* parent)
    : QWidget(parent), m_nRow(row), m_fileInfo(info), ui(new Ui::QKLocalRecordLibraryTreeItem) {
    ui->setupUi(this);
    m_bChecked = false;
    InitUI();
    ConnectAllSlots();
}

QKLocalRecordLibraryTreeItem::~QKLocalRecordLibraryTreeItem() {
    delete ui;
}

void QKLocalRecordLibraryTreeItem::InitData() {
    m_bChecked = false;
}

void QKLocalRecordLibraryTreeItem::InitUI() {
    setWindowFlags(Qt::FramelessWindowHint);
    m_strFileName = m_fileInfo.fileName();
    m_strAbsoluteFilePath = m_fileInfo.absoluteFilePath();
    m_dFileSize = static_cast<double>(m_fileInfo.size());
    const bool picture = LocalRecordRules::IsPicture(m_fileInfo);
    // The form has a delete button, but a row does not show it.
    ui->pushButton_Delete->hide();
    if (picture) {
        m_nFileType = 1;
        ui->pushButton_Icon->setIcon(QIcon(m_strAbsoluteFilePath));
        // An icon is drawn at the style's small default size unless told otherwise; the button's
        // size lets the picture fill it. The width and height are those setupUi has given the
        // button.
        ui->pushButton_Icon->setIconSize(QSize(ui->pushButton_Icon->width(), ui->pushButton_Icon->height()));
    } else {
        m_nFileType = 2;
    }
    // File names come from disk and may look like markup; as plain text they show exactly as they
    // are.
    ui->label_LocalTreeFileSize->setTextFormat(Qt::PlainText);
    ui->label_LocalTreeFileName->setTextFormat(Qt::PlainText);
    ui->label_LocalTreeFileSize->setText(LocalRecordRules::SizeText(m_fileInfo.size(), picture, true));
    ui->label_LocalTreeFileName->setText(m_strFileName);
    // The whole name shows; the spacer behind it gives way first.
    labelfit::FitColumn({ui->label_LocalTreeFileName});
    SetTheStyleSheet();
}

void QKLocalRecordLibraryTreeItem::ConnectAllSlots() {
    connect(ui->checkBox, &QCheckBox::clicked, this, &QKLocalRecordLibraryTreeItem::slot_btnCheckboxChecked);
    connect(ui->pushButton_Icon, &QPushButton::clicked, this,
            &QKLocalRecordLibraryTreeItem::slot_btnStartRecordPlayClicked);
}

void QKLocalRecordLibraryTreeItem::SetTheStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(
        this, BRQComFun::GetMyAppStyleCssFileDirPath() + QStringLiteral("/local_video_library_tree_item.css"), true);
}

void QKLocalRecordLibraryTreeItem::SetChecked(bool checked) {
    ui->checkBox->setChecked(checked);
}

// Answers from the check box and, being const, leaves m_bChecked alone. A partly checked box
// counts as marked.
bool QKLocalRecordLibraryTreeItem::IsChecked() const {
    return ui->checkBox->checkState() != Qt::Unchecked;
}

// Runs for the user's clicks on the box only, since setChecked emits no clicked; the row's own
// release handler thus causes no second report through here.
void QKLocalRecordLibraryTreeItem::slot_btnCheckboxChecked(bool bChecked) {
    qCDebug(lcUi) << "QKLocalRecordLibraryTreeItem::slot_btnCheckboxChecked()" << bChecked;
    m_bChecked = bChecked;
    emit signal_checkboxChecked(bChecked, m_nRow);
}

void QKLocalRecordLibraryTreeItem::slot_btnStartRecordPlayClicked() {
    // The icon button is connected for both kinds, so the kind is tested here: a click on a
    // picture's icon emits nothing.
    if (m_nFileType == 2) emit signal_PlayButtonClicked(m_fileInfo);
}

void QKLocalRecordLibraryTreeItem::slot_cellClicked() {
    m_bChecked = !m_bChecked;
    ui->checkBox->setChecked(m_bChecked);
}

void QKLocalRecordLibraryTreeItem::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
}

// A left release on the row outside its buttons and box flips the mark, shows it in the box and
// then reports it, so a receiver that calls IsChecked already gets the new state.
void QKLocalRecordLibraryTreeItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_bChecked = !m_bChecked;
        ui->checkBox->setChecked(m_bChecked);
        emit signal_mouseClicked(m_bChecked, m_fileInfo);
    }
    QWidget::mouseReleaseEvent(event);
}

void QKLocalRecordLibraryTreeItem::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first release of a double click has flipped the mark by now and the second flips it
    // back: a marked row reports false here and ends marked.
    if (event->button() == Qt::LeftButton) emit signal_mouseDoubleClicked(m_bChecked, m_fileInfo);
    QWidget::mouseDoubleClickEvent(event);
}

void QKLocalRecordLibraryTreeItem::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
}

void QKLocalRecordLibraryTreeItem::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
}

void QKLocalRecordLibraryTreeItem::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
}

void QKLocalRecordLibraryTreeItem::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
}

void QKLocalRecordLibraryTreeItem::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
}

void QKLocalRecordLibraryTreeItem::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Name and size are not translated form texts, so they are written again after
        // retranslateUi, which may have replaced them. The name is unchanged, and the width fitted
        // in InitUI still suits it.
        ui->label_LocalTreeFileName->setText(m_strFileName);
        ui->label_LocalTreeFileSize->setText(LocalRecordRules::SizeText(m_fileInfo.size(), m_nFileType == 1, true));
    }
}
