/*
 * Wraps a generated form as one tab and turns clicks on its two push buttons into a single signal
 * with an index, leaving the owner to decide what the click does. The tab's colour lives in its
 * palette while the buttons' look comes from a style sheet. A new tab starts in the clicked
 * colour.
 */
#include "qbrqformtopbutton.h"

#include "brqlogcategories.h"
#include "ui_qbrqformtopbutton.h"

#include <QColor>
#include <QDebug>
#include <QPalette>

namespace {
// Generic family: the tab text follows the desktop's sans-serif face.
const char kButtonStyle[] =
    "QPushButton{ min-height:40px;border-radius: 0px; font-family:'sans-serif';font-size:12px;color:#FFFFFF;}";
const QColor kClickedColor(9, 132, 187);
const QColor kDefaultColor(44, 167, 222);
}  // namespace

QBRQFormTopButton::QBRQFormTopButton(QWidget* parent) : QWidget(parent), ui(new Ui::QBRQFormTopButton) {
    ui->setupUi(this);
    try {
        initUI();
        ConnectAllSlots();
        ui->pushButton_close->setText(QString());
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QBRQFormTopButton::~QBRQFormTopButton() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QBRQFormTopButton()";
        // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
        blockSignals(true);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
    // Frees the struct of pointers; the widgets it names are children of this widget and go with
    // it.
    delete ui;
    ui = nullptr;
}

void QBRQFormTopButton::initData() {}

void QBRQFormTopButton::initUI() {
    SetClickedColor();
    ui->pushButton_title->setStyleSheet(QString::fromLatin1(kButtonStyle));
    ui->pushButton_close->setStyleSheet(QString::fromLatin1(kButtonStyle));
}

void QBRQFormTopButton::ConnectAllSlots() {
    connect(ui->pushButton_title, &QPushButton::clicked, this, &QBRQFormTopButton::slot_buttonTitleClicked);
    connect(ui->pushButton_close, &QPushButton::clicked, this, &QBRQFormTopButton::slot_buttonCloseClicked);
}

void QBRQFormTopButton::refreshTheUI() {}

void QBRQFormTopButton::SetTitle(QString title) {
    ui->pushButton_title->setText(title);
}

void QBRQFormTopButton::SetCloseBtnText(const QString& text) {
    ui->pushButton_close->setText(text);
}

void QBRQFormTopButton::SetCloseBtnImage(const QPixmap&) {}

void QBRQFormTopButton::SetLeftIconImage(const QPixmap& image) {
    // A label holds either a pixmap or a text, so this and SetLeftIconText replace each other's
    // content.
    ui->label_LeftIcon->setPixmap(image);
}

void QBRQFormTopButton::SetLeftIconText(const QString& text) {
    ui->label_LeftIcon->setText(text);
}

void QBRQFormTopButton::SetLeftIconSytle(const QString& style) {
    // An empty style keeps the label's present style sheet instead of clearing it.
    if (style.isEmpty()) return;
    ui->label_LeftIcon->setStyleSheet(style);
}

void QBRQFormTopButton::SetClickedColor() {
    SetWindowColor(kClickedColor);
}

void QBRQFormTopButton::SetDefaultColor() {
    SetWindowColor(kDefaultColor);
}

void QBRQFormTopButton::SetWindowColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    // Without auto-fill a child widget does not paint its own Window colour and the palette change
    // would not show.
    setAutoFillBackground(true);
}

void QBRQFormTopButton::slot_buttonTitleClicked() {
    // The main window resets every tab's colour inside the emit; this tab is marked after it.
    emit signal_buttonClicked(0);
    SetClickedColor();
}

void QBRQFormTopButton::slot_buttonCloseClicked() {
    // The tab neither hides nor deletes itself; that is left to whoever receives the 1.
    emit signal_buttonClicked(1);
}

void QBRQFormTopButton::slot_buttonClicked(int) {}

void QBRQFormTopButton::changeEvent(QEvent*) {}
