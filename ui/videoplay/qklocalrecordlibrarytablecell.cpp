/*
 * Shows one file and reports clicks on it, leaving the playing and any other action to whoever
 * receives the signals. The constructor takes name, path, size and kind from the QFileInfo, and
 * later signals hand that same QFileInfo back. The mark lives both in the check box and in
 * m_bChecked; clicks on the box and on the tile's surface change both, through different signals.
 * The picture is painted by the tile itself, which scales it to its own size.
 */
#include "qklocalrecordlibrarytablecell.h"

#include "ui_qklocalrecordlibrarytablecell.h"

#include "brqcomfun.h"
#include "brqlogcategories.h"
#include "qkbuttonpicture.h"
#include "qklocalrecordrules.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

QKLocalRecordLibraryTableCell::QKLocalRecordLibraryTableCell(QFileInfo info, int row, int column, QWidget* parent)
    : QWidget(parent),
      m_nRow(row),
      m_nColumn(column),
      ui(new Ui::QKLocalRecordLibraryTableCell),
      m_fileInfo(std::move(info)) {
    ui->setupUi(this);
    m_bChecked = false;
    try {
        InitUI();
        // Connected to clicked, which setChecked does not emit; marking from code, as SetChecked
        // does, therefore sends no signal_checkboxChecked.
        connect(ui->checkBox, &QCheckBox::clicked, this, &QKLocalRecordLibraryTableCell::slot_btnCheckboxChecked);
        connect(ui->pushButton_localRecordStart, &QPushButton::clicked, this,
                &QKLocalRecordLibraryTableCell::slot_btnStartRecordPlayClicked);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKLocalRecordLibraryTableCell::~QKLocalRecordLibraryTableCell() {
    delete ui;
}

void QKLocalRecordLibraryTableCell::InitData() {
    m_bChecked = false;
}

void QKLocalRecordLibraryTableCell::InitUI() {
    setWindowFlags(Qt::FramelessWindowHint);
    m_strFileName = m_fileInfo.fileName();
    m_strAbsoluteFilePath = m_fileInfo.absoluteFilePath();
    m_nFileSize = m_fileInfo.size();
    const bool picture = LocalRecordRules::IsPicture(m_fileInfo);
    if (picture) {
        m_nFileType = 1;
        // A file that cannot be read leaves the image null, and paintEvent then takes the default
        // picture, as it does for a recording.
        m_thumbnail = QImage(m_strAbsoluteFilePath);
        ui->pushButton_localRecordStart->hide();
        update();
    } else {
        m_nFileType = 2;
        ui->pushButton_localRecordStart->show();
    }
    // Plain text keeps a file name that contains markup from being rendered as rich text. It must
    // be set before such a name is shown.
    ui->label_filesize->setTextFormat(Qt::PlainText);
    ui->label_filename->setTextFormat(Qt::PlainText);
    ui->label_filesize->setText(LocalRecordRules::SizeText(m_nFileSize, picture, false));
    ui->label_filename->setText(m_strFileName);
    SetTheStyleSheet();
}

void QKLocalRecordLibraryTableCell::InitTheButtonStyle() {
    QKButtonPicture::Apply(ui->pushButton_localRecordStart, QStringLiteral("icon_playback_128.png"));
}

void QKLocalRecordLibraryTableCell::SetTheStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(
        this, BRQComFun::GetMyAppStyleCssFileDirPath() + QStringLiteral("/local_video_library_cell.css"), true);
}

void QKLocalRecordLibraryTableCell::SetName(const QString& name) {
    ui->label_filename->setText(name);
}

void QKLocalRecordLibraryTableCell::SetBgImage(const QImage& image) {
    m_thumbnail = image;
    update();
}

// Moves the check box alone; m_bChecked takes the new state over at the next IsChecked.
void QKLocalRecordLibraryTableCell::SetChecked(bool checked) {
    ui->checkBox->setChecked(checked);
}

bool QKLocalRecordLibraryTableCell::IsChecked() {
    // The check box decides and m_bChecked is brought in line with it, so a partly checked box
    // counts as marked.
    m_bChecked = ui->checkBox->checkState() != Qt::Unchecked;
    return m_bChecked;
}

void QKLocalRecordLibraryTableCell::slot_btnCheckboxChecked(bool bChecked) {
    m_bChecked = bChecked;
    emit signal_checkboxChecked(bChecked, m_nRow, m_nColumn);
}

void QKLocalRecordLibraryTableCell::slot_btnStartRecordPlayClicked() {
    emit signal_PlayButtonClicked(m_fileInfo);
}

void QKLocalRecordLibraryTableCell::slot_cellClicked() {
    m_bChecked = !m_bChecked;
    ui->checkBox->setChecked(m_bChecked);
}

void QKLocalRecordLibraryTableCell::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
}

// A left release on the tile's surface flips the mark and reports it with the file. Clicks on the
// check box and the play button are handled by those widgets and take their own slots. As
// setChecked emits no clicked, one release gives one report.
void QKLocalRecordLibraryTableCell::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_bChecked = !m_bChecked;
        ui->checkBox->setChecked(m_bChecked);
        emit signal_mouseClicked(m_bChecked, m_fileInfo);
    }
    QWidget::mouseReleaseEvent(event);
}

void QKLocalRecordLibraryTableCell::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends press, release, double click, release. An unmarked tile is marked by the first
    // release, reports true here, and is unmarked by the second, so a double click ends with the
    // mark it began with.
    if (event->button() == Qt::LeftButton) emit signal_mouseDoubleClicked(m_bChecked, m_fileInfo);
    QWidget::mouseDoubleClickEvent(event);
}

void QKLocalRecordLibraryTableCell::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
}

void QKLocalRecordLibraryTableCell::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
}

void QKLocalRecordLibraryTableCell::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
}

void QKLocalRecordLibraryTableCell::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_thumbnail.isNull()) {
        // Loaded once: the scaled copy below replaces it.
        m_thumbnail = QImage(QKButtonPicture::PathOf(QStringLiteral("default_video_bg_200_200.png")));
    }
    // The height checks keep both ratios from dividing by zero.
    if (!m_thumbnail.isNull() && m_thumbnail.height() > 0 && height() > 0) {
        const double imageRatio = static_cast<double>(m_thumbnail.width()) / m_thumbnail.height();
        const double cellRatio = static_cast<double>(width()) / height();
        // The side that limits the fit is chosen: in a 200x200 tile a 1600x800 picture has ratio 2
        // against 1, so it is scaled to width 200 and becomes 200x100.
        m_thumbnail = imageRatio > cellRatio ? m_thumbnail.scaledToWidth(width(), Qt::FastTransformation)
                                             : m_thumbnail.scaledToHeight(height(), Qt::FastTransformation);
        // The whole scaled picture is stretched into this area, which leaves 5 pixels at either
        // side, 10 above and 50 below; in a 200x200 tile it is 190x140.
        painter.drawImage(QRect(5, 10, width() - 10, height() - 60), m_thumbnail,
                          QRect(0, 0, m_thumbnail.width(), m_thumbnail.height()));
    }
    painter.end();
    QWidget::paintEvent(event);
}

void QKLocalRecordLibraryTableCell::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
}

void QKLocalRecordLibraryTableCell::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's texts are empty; the name and size are put back.
        ui->label_filename->setText(m_strFileName);
        // The size is formatted again, not kept as text, from the stored byte count and kind, with
        // the same arguments as in InitUI.
        ui->label_filesize->setText(LocalRecordRules::SizeText(m_nFileSize, m_nFileType == 1, false));
    }
}
