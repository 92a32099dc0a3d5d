/*
 * Shows a model of one row and four columns in a table view without grid lines or editing.
 */
#include "qformsdrecordtableviewitem.h"

#include "brqlogcategories.h"

#include "ui_qformsdrecordtableviewitem.h"

#include <QEvent>

QFormSDRecordTableViewItem::QFormSDRecordTableViewItem(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormSDRecordTableViewItem;
        // The model has to exist before initUI, which sizes it and hands it to the view.
        m_itemModel.reset(new QStandardItemModel);
        ui->setupUi(this);
        initUI();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormSDRecordTableViewItem::~QFormSDRecordTableViewItem() {
    qCDebug(lcUi) << "析构函数调用：--~QFormSDRecordTableViewItem()";
    delete ui;
    ui = nullptr;
    // The table view is a child of this widget and still exists here; Qt deletes it after this
    // body ends.
    m_itemModel.reset();
}

void QFormSDRecordTableViewItem::initUI() {
    setWindowFlags(Qt::FramelessWindowHint);
    InitTheTableView();
}

void QFormSDRecordTableViewItem::InitTheTableView() {
    m_itemModel->setColumnCount(4);
    m_itemModel->setRowCount(1);
    // The view does not take ownership of the model, so m_itemModel keeps it alive.
    ui->tableView->setModel(m_itemModel.get());
    ui->tableView->setShowGrid(false);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void QFormSDRecordTableViewItem::changeEvent(QEvent* event) {
    if (event && event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
