/*
 * Reports clicks on four buttons together with the table cell they belong to. The cell's row and
 * column are taken in the constructor and not changed afterwards; each click slot adds its button
 * number, counted from 1, and sends all three through one signal.
 */
#include "qformsdcardbuttons.h"

#include "brqlogcategories.h"

#include "ui_qformsdcardbuttons.h"

#include <QEvent>

QFormSDCardButtons::QFormSDCardButtons(int cellRow, int cellCol, QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormSDCardButtons;
        m_nCellRow = cellRow;
        m_nCellCol = cellCol;
        ui->setupUi(this);
        setWindowFlags(Qt::FramelessWindowHint);
        ConnectAllSlots();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormSDCardButtons::~QFormSDCardButtons() {
    qCDebug(lcUi) << "析构函数调用：--~QFormSDCardButtons()";
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
    // The four buttons are children of this widget and outlive this line; only the form object
    // holding their pointers goes.
    delete ui;
}

void QFormSDCardButtons::InitUI() {
    setWindowFlags(Qt::FramelessWindowHint);
}

// Called by the constructor. Another call would connect the buttons again and report each click
// twice.
void QFormSDCardButtons::ConnectAllSlots() {
    connect(ui->pushButton_1, &QPushButton::clicked, this, &QFormSDCardButtons::slot_button1Clicked);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &QFormSDCardButtons::slot_button2Clicked);
    connect(ui->pushButton_3, &QPushButton::clicked, this, &QFormSDCardButtons::slot_button3Clicked);
    connect(ui->pushButton_4, &QPushButton::clicked, this, &QFormSDCardButtons::slot_button4Clicked);
}

void QFormSDCardButtons::slot_button1Clicked() {
    emit signal_buttonClicked(1, m_nCellRow, m_nCellCol);
}
void QFormSDCardButtons::slot_button2Clicked() {
    emit signal_buttonClicked(2, m_nCellRow, m_nCellCol);
}
void QFormSDCardButtons::slot_button3Clicked() {
    emit signal_buttonClicked(3, m_nCellRow, m_nCellCol);
}
void QFormSDCardButtons::slot_button4Clicked() {
    emit signal_buttonClicked(4, m_nCellRow, m_nCellCol);
}
// Sends a click under a number the caller picks, without a range check. In the cell at row 2,
// column 5, calling it with 3 emits (3, 2, 5), the same as a click on the third button.
void QFormSDCardButtons::slot_buttonClicked(int index) {
    emit signal_buttonClicked(index, m_nCellRow, m_nCellCol);
}

void QFormSDCardButtons::changeEvent(QEvent* event) {
    if (event && event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
