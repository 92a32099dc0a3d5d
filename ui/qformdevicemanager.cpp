#include "qformdevicemanager.h"

#include "ui_qformdevicemanager.h"

#include "adddevicedialog.h"
#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqlogcategories.h"
#include "camerarowsrules.h"
#include "qformdevicesetrules.h"
#include "qformdevicesettablewidgetcellitem.h"
#include "qformdevicesettreeitem.h"

#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeWidgetItem>

namespace {

// The button column keeps its width of 160 unless the translated head needs more: its title
// stays on one line beside the icon.
void FitTheRightColumn(QWidget* page, Ui::QFormDeviceManager* ui) {
    page->ensurePolished();
    // The head's own font comes from the page's sheet: the label is polished before it is measured.
    ui->label_rightMyDevice->ensurePolished();
    ui->label_rightIcon->ensurePolished();
    QLayout* head = ui->widget_rightMyDeviceBg->layout();
    const QMargins m = head ? head->contentsMargins() : QMargins();
    // The inner row's left margin (9), and room on the right so a bold last glyph is not cut.
    constexpr int kInnerMargin = 9;
    constexpr int kRoom = 12;
    const int need = m.left() + m.right() + kInnerMargin + ui->label_rightIcon->minimumWidth() +
                     ui->label_rightMyDevice->sizeHint().width() + kRoom;
    const int width = qMax(160, qMax(need, ui->widget_rightMyDeviceBg->sizeHint().width()));
    ui->stackedWidget_right->setMaximumWidth(width);
}

}  // namespace

QFormDeviceManager::QFormDeviceManager(QWidget* parent) : QWidget(parent) {
    try {
        ui = new Ui::QFormDeviceManager;
        ui->setupUi(this);
        m_pAddDeviceDialog = new AddDeviceDialog(this);
        ui->tableView_list->setModel(&m_modelTable);
        LoadAllDataFromDB();
        InitTheTreeWidget();
        ui->stackedWidget_left->setCurrentIndex(0);
        InitTheTableWidget();
        ConnectAllSlots();
        ui->tableWidget_list->installEventFilter(this);
        setAttribute(Qt::WA_MouseTracking);
        SetTheStyleSheet();
        FitTheRightColumn(this, ui);
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QFormDeviceManager::~QFormDeviceManager() {
    try {
        ClearAllResource();
        qCDebug(lcUi) << "析构函数调用：--~QFormDeviceManager()";
        delete ui;
        ui = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

void QFormDeviceManager::ClearAllResource() {
    // Blocked, not disconnected: Qt still sends destroyed, which its style sheet and accessibility caches need.
    blockSignals(true);
    // The database is the registry's and stays open until the process ends (the registry closes it
    // only at a quit that ends with a camera's link still closing): a page that closed it here
    // would make every later registry write fail for the rest of the process.
    delete m_pAddDeviceDialog;
    m_pAddDeviceDialog = nullptr;
}

void QFormDeviceManager::LoadAllDataFromDB() {
    m_listCameras = BRQCameraDirectory::Current()->GetAllCamera();
}

void QFormDeviceManager::UpdateTheTableWidget() {
    LoadAllDataFromDB();
    InitTheTableWidget();
    if (ui->stackedWidget_left->currentIndex() == 2) InitTheTreeWidget();
}

void QFormDeviceManager::SetTheStyleSheet() {
    const QString path = BRQComFun::GetMyAppStyleCssFileDirPath(false) + QStringLiteral("/device_manager.css");
    BRQComFun::SetWidgetCSSStyle(this, path, true);
}

void QFormDeviceManager::ConnectAllSlots() {
    connect(m_pAddDeviceDialog, &AddDeviceDialog::signal_SucceedAddOneDevice, this,
            &QFormDeviceManager::slot_SucceedAddOneDevice);
    connect(ui->pushButton_Add, &QPushButton::clicked, this, &QFormDeviceManager::slot_btnAddClicked);
    connect(ui->pushButton_Delete, &QPushButton::clicked, this, &QFormDeviceManager::slot_btnDeleteClicked);
    connect(ui->pushButton_icon, &QPushButton::clicked, this, &QFormDeviceManager::slot_btnShowIConsClicked);
    connect(ui->pushButton_list, &QPushButton::clicked, this, &QFormDeviceManager::slot_btnShowListClicked);
    connect(ui->pushButton_Set, &QPushButton::clicked, this, &QFormDeviceManager::slot_btnSetClicked);
    connect(ui->tableView_list, &QTableView::clicked, this, &QFormDeviceManager::slot_tableviewRowClicked);
    connect(ui->tableView_list, &QTableView::doubleClicked, this, &QFormDeviceManager::slot_tableviewRowDoubleClicked);
    connect(ui->treeWidget_list, &QTreeWidget::itemClicked, this, &QFormDeviceManager::slot_ListTreeItemClicked);
    connect(ui->treeWidget_list, &QTreeWidget::itemDoubleClicked, this,
            &QFormDeviceManager::slot_ListTreeItemDoubleClicked);
}

QList<QFormDeviceSetTableWidgetCellItem*> QFormDeviceManager::Cells() const {
    QList<QFormDeviceSetTableWidgetCellItem*> cells;
    for (const auto& cell : m_listCells) {
        if (cell) cells.append(cell.data());
    }
    return cells;
}

QList<QFormDeviceSetTreeItem*> QFormDeviceManager::Rows() const {
    QList<QFormDeviceSetTreeItem*> rows;
    for (const auto& row : m_listRows) {
        if (row) rows.append(row.data());
    }
    return rows;
}

// ---------------------------------------------------------------- grid and list builds

void QFormDeviceManager::ClearTheTableWidget() {
    // Removing the rows only schedules the cells' deletion: delete them now, so no cell of a
    // deleted or moved camera is left behind (or still follows its camera) after the build.
    QTableWidget* grid = ui->tableWidget_list;
    // A reset also empties the view's own set of cell widgets: removing the rows alone would leave
    // an entry of every removed cell in it for good.
    grid->clearContents();
    grid->setRowCount(0);
    grid->setColumnCount(0);
    for (const auto& cell : m_listCells) delete cell.data();
    m_listCells.clear();
}

void QFormDeviceManager::InitTheTableWidget() {
    QTableWidget* grid = ui->tableWidget_list;
    const int count = m_listCameras.size();
    const devlib::GridShape shape = devlib::GridFor(count, grid->geometry().width());
    // The cells stay in their places, each shown as a new cell would be: one whose camera is
    // unchanged with its box unchecked, thumbnail and status read again; one whose place another
    // camera took now showing and following that camera. An add makes one cell, a delete removes
    // one, however many are listed. Other columns move every cell: all are made again.
    if (shape.columns != grid->columnCount()) ClearTheTableWidget();
    QList<QFormDeviceSetTableWidgetCellItem*> shown;
    for (const auto& cell : m_listCells) shown.append(cell.data());
    for (int i = count; i < shown.size(); ++i) {
        if (shown.at(i) == nullptr) continue;
        grid->removeCellWidget(shown.at(i)->Row(), shown.at(i)->Column());
        delete shown.at(i);
    }
    const QString sheet = QStringLiteral("selection-background-color:white;");
    // Set again, the same sheet would style every cell in the grid again.
    if (grid->styleSheet() != sheet) grid->setStyleSheet(sheet);
    grid->setRowCount(shape.rows);
    grid->setColumnCount(shape.columns);
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sized to an empty grid's contents, as before its first cells; kept cells would only be asked
    // for sizes that the row heights and the stretched columns below replace.
    if (shown.isEmpty()) {
        grid->resizeColumnsToContents();
        grid->resizeRowsToContents();
    }
    // Set again, it would repaint every cell.
    if (grid->showGrid()) grid->setShowGrid(false);
    // The check boxes choose cameras: a highlighted current cell would only mislead.
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < shape.rows; ++r) grid->setRowHeight(r, devlib::kCellHeight);
    m_listCells.clear();
    for (int i = 0; i < count; ++i) {
        const int row = devlib::GridRowOf(i, shape.columns);
        const int column = devlib::GridColumnOf(i, shape.columns);
        if (QFormDeviceSetTableWidgetCellItem* old = i < shown.size() ? shown.at(i) : nullptr) {
            if (camerarows::SameRecord(old->m_cameraInfo, m_listCameras.at(i)))
                old->ShowAsNew();
            else
                old->ShowTheCamera(m_listCameras.at(i), i, row, column);
            m_listCells.append(old);
            continue;
        }
        auto* cell = new QFormDeviceSetTableWidgetCellItem(m_listCameras.at(i), i, row, column, nullptr);
        cell->setFixedSize(devlib::kCellWidth, devlib::kCellHeight);
        connect(cell, &QFormDeviceSetTableWidgetCellItem::signal_mouseClicked, this,
                &QFormDeviceManager::slot_TableWidgetCellMouseClicked);
        connect(cell, &QFormDeviceSetTableWidgetCellItem::signal_mouseDoubleClicked, this,
                &QFormDeviceManager::slot_TableWidgetCellMouseDoubleClicked);
        grid->setCellWidget(row, column, cell);
        // The columns of a grid with cells already have their (stretched) widths: set again, each
        // would repaint every cell.
        if (shown.isEmpty()) grid->setColumnWidth(column, devlib::kCellWidth);
        m_listCells.append(cell);
    }
}

void QFormDeviceManager::InitTheTreeWidget() {
    QTreeWidget* list = ui->treeWidget_list;
    // A row whose camera is unchanged stays, shown as a new one would be (box unchecked, counts,
    // thumbnail and status read again): an add, delete or rename of one camera makes or removes one
    // row, however many are listed.
    QList<QTreeWidgetItem*> items;
    QList<CKCameraInfoObj> shown;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        items.append(list->topLevelItem(i));
        const auto* row = qobject_cast<QFormDeviceSetTreeItem*>(list->itemWidget(items.last(), 0));
        shown.append(row != nullptr ? row->m_cameraInfo : CKCameraInfoObj());
    }
    const QVector<int> keep = camerarows::RowsToKeep(shown, m_listCameras);
    QVector<bool> kept(items.size(), false);
    for (int row : keep)
        if (row >= 0) kept[row] = true;
    for (int i = items.size() - 1; i >= 0; --i) {
        if (kept.at(i)) continue;
        // Removing the item only schedules its row's deletion: the row goes now, so no row of a
        // deleted camera still follows it.
        QWidget* row = list->itemWidget(items.at(i), 0);
        delete items.at(i);
        delete row;
    }
    for (int row : keep)
        if (row >= 0)
            if (auto* widget = qobject_cast<QFormDeviceSetTreeItem*>(list->itemWidget(items.at(row), 0)))
                widget->ShowAsNew();
    // Each run of new rows goes into the list at once: a list on show lays out all its rows again
    // at each insertion.
    for (const camerarows::Run& run : camerarows::NewRuns(keep)) {
        QList<QTreeWidgetItem*> added;
        for (int i = 0; i < run.count; ++i) {
            auto* item = new QTreeWidgetItem(0);
            item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
            added.append(item);
        }
        list->insertTopLevelItems(run.first, added);
        for (int i = 0; i < run.count; ++i) {
            // Measured alone, in its own fonts: the list gives each row that height.
            auto* row = new QFormDeviceSetTreeItem(m_listCameras.at(run.first + i), nullptr);
            connect(row, &QFormDeviceSetTreeItem::signal_LocalPhotoClicked, this,
                    &QFormDeviceManager::slot_DeviceTreeListLocalPhotoClicked);
            connect(row, &QFormDeviceSetTreeItem::signal_LocalPhotoDoubleClicked, this,
                    &QFormDeviceManager::slot_DeviceTreeListLocalPhotoDoubleClicked);
            connect(row, &QFormDeviceSetTreeItem::signal_LocalVideoClicked, this,
                    &QFormDeviceManager::slot_DeviceTreeListLocalVideoClicked);
            connect(row, &QFormDeviceSetTreeItem::signal_LocalVideoDoubleClicked, this,
                    &QFormDeviceManager::slot_DeviceTreeListLocalVideoDoubleClicked);
            added.at(i)->setSizeHint(0, row->sizeHint());
            list->setItemWidget(added.at(i), 0, row);
        }
    }
    m_listRows.clear();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (auto* row = qobject_cast<QFormDeviceSetTreeItem*>(list->itemWidget(list->topLevelItem(i), 0)))
            m_listRows.append(row);
}

// ---------------------------------------------------------------- check scans

void QFormDeviceManager::CheckTheAllIconTableSelectedCamera() {
    m_listCheckedCells.clear();
    QTableWidget* grid = ui->tableWidget_list;
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto* cell = qobject_cast<QFormDeviceSetTableWidgetCellItem*>(grid->cellWidget(r, c));
            if (cell != nullptr && cell->IsChecked()) m_listCheckedCells.append(cell->m_cameraInfo);
        }
    }
}

void QFormDeviceManager::CheckTheAllListTableSelectedCamera() {
    m_listCheckedRows.clear();
    QTreeWidget* list = ui->treeWidget_list;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        auto* row = qobject_cast<QFormDeviceSetTreeItem*>(list->itemWidget(list->topLevelItem(i), 0));
        if (row != nullptr && row->IsChecked()) m_listCheckedRows.append(row->m_cameraInfo);
    }
}

// ---------------------------------------------------------------- Delete

void QFormDeviceManager::slot_btnDeleteClicked() {
    DeleteAllSelectedCameras();
}

void QFormDeviceManager::DeleteAllSelectedCameras() {
    const int index = ui->stackedWidget_left->currentIndex();
    if (index == 0)
        DeleteTheTableWidgetAllSelectItems();
    else if (index == 2)
        DeleteTheTreeWidgetAllSelectItems();
}

void QFormDeviceManager::DeleteTheTableWidgetAllSelectItems() {
    DeleteTheCheckedCameras(true);
}
void QFormDeviceManager::DeleteTheTreeWidgetAllSelectItems() {
    DeleteTheCheckedCameras(false);
}

void QFormDeviceManager::DeleteTheCheckedCameras(bool grid) {
    auto scan = [this, grid]() -> const QList<CKCameraInfoObj>& {
        if (grid) {
            CheckTheAllIconTableSelectedCamera();
            return m_listCheckedCells;
        }
        CheckTheAllListTableSelectedCamera();
        return m_listCheckedRows;
    };
    if (scan().isEmpty()) {
        QMessageBox::information(this, tr("Tip"), tr("Please choose device that you want to delete!"), QMessageBox::Ok);
        return;
    }
    QMessageBox question(QMessageBox::NoIcon, tr("Tips"), tr("Are you sure to delete all the selected cameras!"),
                         QMessageBox::Yes | QMessageBox::No, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (question.exec() != QMessageBox::Yes) return;

    BRQCameraDirectory* cameras = BRQCameraDirectory::Current();
    QStringList failed;
    for (const QString& did : devlib::DIDsToDelete(scan())) {
        if (!cameras->DeleteCameraInfoByDID(did)) failed.append(did);
        emit signal_deleteoneCameraFromDBChanged(did);
    }
    LoadAllDataFromDB();
    InitTheTableWidget();
    InitTheTreeWidget();
    emit signal_dbCamerasChanged();
    emit signal_succeedDeleteCamera();
    if (!failed.isEmpty()) ShowDeleteFailures(failed);
}

void QFormDeviceManager::ShowDeleteFailures(const QStringList& dids) {
    // DIDs come from users and cameras: plain text.
    QMessageBox box(QMessageBox::Warning, tr("Tip"),
                    tr("These cameras could not be deleted:") + QLatin1Char('\n') + dids.join(QLatin1Char('\n')),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// ---------------------------------------------------------------- Set and Add

void QFormDeviceManager::slot_btnSetClicked() {
    const int index = ui->stackedWidget_left->currentIndex();
    if (index == 0)
        DealTheSetButtonClickedForIconTablePage();
    else if (index == 2)
        DealTheSetButtonClickedForListTablePage();
}

void QFormDeviceManager::DealTheSetButtonClickedForIconTablePage() {
    CheckTheAllIconTableSelectedCamera();
    const QString did = devlib::DIDToSet(m_listCheckedCells);
    if (m_listCheckedCells.size() != 1) {
        QMessageBox::warning(this, tr("Tip"), tr("Please choose one device that you want to set!"), QMessageBox::Ok);
        return;
    }
    m_strCurrentDID = did;
    emit signal_hasChooseDevice(m_strCurrentDID);
}

void QFormDeviceManager::DealTheSetButtonClickedForListTablePage() {
    CheckTheAllListTableSelectedCamera();
    const QString did = devlib::DIDToSet(m_listCheckedRows);
    if (m_listCheckedRows.size() != 1) {
        QMessageBox::information(this, tr("Tip"), tr("Please choose one device that you want to set!"),
                                 QMessageBox::Ok);
        return;
    }
    m_strCurrentDID = did;
    emit signal_hasChooseDevice(m_strCurrentDID);
}

void QFormDeviceManager::slot_btnAddClicked() {
    m_pAddDeviceDialog->show();
}

void QFormDeviceManager::slot_SucceedAddOneDevice() {
    LoadAllDataFromDB();
    InitTheTableWidget();
    InitTheTreeWidget();
    emit signal_succeedAddOneCamera();
    emit signal_dbCamerasChanged();
}

// ---------------------------------------------------------------- views and clicks

void QFormDeviceManager::slot_btnShowIConsClicked() {
    ui->stackedWidget_left->setCurrentIndex(0);
    InitTheTableWidget();
}

void QFormDeviceManager::slot_btnShowListClicked() {
    ui->stackedWidget_left->setCurrentIndex(2);
    InitTheTreeWidget();
}

void QFormDeviceManager::slot_btnSynchronizedClicked() {}

void QFormDeviceManager::slot_tableviewRowClicked(QModelIndex index) {
    m_nTableRow = index.row();
    if (m_nTableRow >= 0 && m_nTableRow < m_listCameras.size())
        m_strCurrentDID = m_listCameras.at(m_nTableRow).m_strDID;
}

void QFormDeviceManager::slot_tableviewRowDoubleClicked(QModelIndex index) {
    slot_tableviewRowClicked(index);
}

void QFormDeviceManager::slot_tableWidgetCellClicked(int, int) {}
void QFormDeviceManager::slot_tableWidgetCellDoubleClicked(int, int) {}
void QFormDeviceManager::slot_hideTheMsgTip() {}

void QFormDeviceManager::slot_TableWidgetCellMouseClicked(bool, QString sDID) {
    if (!sDID.isEmpty()) m_strCurrentDID = sDID;
}

void QFormDeviceManager::slot_TableWidgetCellMouseDoubleClicked(bool, QString sDID) {
    if (sDID.isEmpty()) return;
    m_strCurrentDID = sDID;
    emit signal_hasChooseDevice(m_strCurrentDID);
}

void QFormDeviceManager::slot_ListTreeItemClicked(QTreeWidgetItem* item, int column) {
    if (item == nullptr) return;
    auto* row = qobject_cast<QFormDeviceSetTreeItem*>(ui->treeWidget_list->itemWidget(item, column));
    if (row != nullptr && !row->m_cameraInfo.m_strDID.isEmpty()) m_strCurrentDID = row->m_cameraInfo.m_strDID;
}

void QFormDeviceManager::slot_ListTreeItemDoubleClicked(QTreeWidgetItem* item, int column) {
    if (item == nullptr) return;
    auto* row = qobject_cast<QFormDeviceSetTreeItem*>(ui->treeWidget_list->itemWidget(item, column));
    if (row == nullptr || row->m_cameraInfo.m_strDID.isEmpty()) return;
    m_strCurrentDID = row->m_cameraInfo.m_strDID;
    emit signal_hasChooseDevice(m_strCurrentDID);
}

void QFormDeviceManager::slot_DeviceTreeListLocalPhotoClicked(QString sDID) {
    emit signal_gotoCameraManagerLocalRecordLibraryPage(sDID);
}

void QFormDeviceManager::slot_DeviceTreeListLocalVideoClicked(QString sDID) {
    emit signal_gotoCameraManagerLocalRecordLibraryPage(sDID);
}

void QFormDeviceManager::slot_DeviceTreeListLocalPhotoDoubleClicked(QString) {}
void QFormDeviceManager::slot_DeviceTreeListLocalVideoDoubleClicked(QString) {}

// ---------------------------------------------------------------- events

void QFormDeviceManager::resizeEvent(QResizeEvent*) {
    InitTheTableWidget();
}

bool QFormDeviceManager::eventFilter(QObject* watched, QEvent* e) {
    if (ui != nullptr && watched == ui->tableWidget_list && e->type() == QEvent::Resize) {
        QTableWidget* grid = ui->tableWidget_list;
        const devlib::GridShape shape = devlib::GridFor(m_listCameras.size(), grid->geometry().width());
        if (shape.rows != grid->rowCount() || shape.columns != grid->columnCount()) InitTheTableWidget();
    }
    return QWidget::eventFilter(watched, e);
}

void QFormDeviceManager::changeEvent(QEvent* e) {
    if (e->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    FitTheRightColumn(this, ui);
}
