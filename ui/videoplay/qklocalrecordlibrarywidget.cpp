/*
 * Shows one camera's record folder as a grid of cells or a list of rows, with two file lists
 * behind both views. m_folderFiles holds the last listing of the folder, m_shownFiles the part on
 * display, which a day query narrows. Loading and filtering change only these lists, so
 * InitTheTableWidget() or InitTheTreeWidget() has to run afterwards to bring a view up to date.
 * Page 0 of the stacked widget is the grid and page 1 the list; select-all and delete act on the
 * page in front. Marks live in the cell and row widgets and are collected just before a deletion.
 */
#include "qklocalrecordlibrarywidget.h"

#include "ui_qklocalrecordlibrarywidget.h"

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqcomfun.h"
#include "brqlogcategories.h"
#include "qklocalrecordlibrarytablecell.h"
#include "qklocalrecordlibrarytreeitem.h"
#include "qklocalrecordrules.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeWidgetItem>

QKLocalRecordLibraryWidget::QKLocalRecordLibraryWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::QKLocalRecordLibraryWidget) {
    ui->setupUi(this);
    // One column of rows: the header's "1" would only show the form's default column title.
    ui->treeWidget->setHeaderHidden(true);
    // No DID is set yet at this point, and a QString thrown while loading is logged so that the
    // widget still comes up.
    try {
        LoadAllDataFromDB();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKLocalRecordLibraryWidget::~QKLocalRecordLibraryWidget() {
    delete ui;
}

QString QKLocalRecordLibraryWidget::CameraFolder() const {
    return BRQComFun::GetDIDSubPath(BRQCameraDirectory::Current()->AppSettings().recordPath.Value(), m_strDID);
}

// Reloads the file lists only. The views keep the previous camera's rows until one of the Init,
// Update or Show methods rebuilds them.
void QKLocalRecordLibraryWidget::SetTheDID(const QString& DID) {
    qCDebug(lcUi) << "QKLocalRecordLibraryWidget::SetTheDID()" << DID;
    m_strDID = DID;
    LoadAllDataFromDB();
}

void QKLocalRecordLibraryWidget::UpdateTheTableWidget() {
    InitTheTableWidget();
}

void QKLocalRecordLibraryWidget::UpdateTheTreeWidgetList() {
    InitTheTreeWidget();
}

void QKLocalRecordLibraryWidget::initData() {
    LoadAllDataFromDB();
}

// Reads the folder afresh and shows everything in it, so an earlier day filter is dropped. An
// empty or absent folder leaves both lists empty.
void QKLocalRecordLibraryWidget::LoadAllDataFromDB() {
    m_folderFiles.clear();
    m_shownFiles.clear();
    const QString path = CameraFolder();
    qCDebug(lcUi) << "path= " << path;
    m_folderFiles = LocalRecordRules::ListRecordFolder(path);
    m_shownFiles = m_folderFiles;
}

// Filters from m_folderFiles, not from what is shown, so a second query for another day needs no
// reload. A day without files leaves m_shownFiles empty.
void QKLocalRecordLibraryWidget::FindTheAllFilesByDay(const QString& day) {
    if (m_folderFiles.isEmpty()) return;
    m_shownFiles.clear();
    for (const QFileInfo& file : qAsConst(m_folderFiles)) {
        if (LocalRecordRules::FileIsOfDay(file.fileName(), day)) m_shownFiles.append(file);
    }
}

// Rebuilds the grid from m_shownFiles and brings page 0 to the front. QTableWidget::clear() keeps
// the row and column counts; with nothing to show the method ends before new ones are set.
void QKLocalRecordLibraryWidget::InitTheTableWidget() {
    QTableWidget* table = ui->tableWidget;
    table->clear();
    ui->stackedWidget->setCurrentIndex(0);
    table->setStyleSheet(QStringLiteral("selection-background-color:white;"));
    const int n = m_shownFiles.size();
    if (n == 0) return;
    // The shape depends on the table's width at this moment; a later resize does not lay the grid
    // out again.
    const LocalRecordRules::GridShape shape = LocalRecordRules::GridShapeFor(n, table->width());
    table->setRowCount(shape.rows);
    table->setColumnCount(shape.columns);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setShowGrid(false);

    for (int r = 0; r < shape.rows; ++r) {
        table->setRowHeight(r, LocalRecordRules::kCellHeight);
        for (int k = 0; k < shape.columns; ++k) {
            // Cells are filled row by row. With 10 files in 4 columns the shape has 3 rows, and
            // row 2 takes the indexes 8 and 9.
            const int index = r * shape.columns + k;
            // In that example row 2, column 2 would be index 10, so the last row stops there and
            // its remaining cells stay without a widget.
            if (index >= n) break;
            auto* cell = new QKLocalRecordLibraryTableCell(m_shownFiles.at(index), r, k, nullptr);
            cell->setFixedSize(LocalRecordRules::kCellWidth, LocalRecordRules::kCellHeight);
            connect(cell, &QKLocalRecordLibraryTableCell::signal_PlayButtonClicked, this,
                    &QKLocalRecordLibraryWidget::slot_TheItemPlayButtonClicked);
            connect(cell, &QKLocalRecordLibraryTableCell::signal_mouseClicked, this,
                    &QKLocalRecordLibraryWidget::slot_TableWidgetCellMouseClicked);
            connect(cell, &QKLocalRecordLibraryTableCell::signal_mouseDoubleClicked, this,
                    &QKLocalRecordLibraryWidget::slot_TableWidgetCellMouseDoubleClicked);
            // The table takes ownership of the cell here, which is why it was created without a
            // parent.
            table->setCellWidget(r, k, cell);
            if (shape.rows > 1) table->setColumnWidth(k, LocalRecordRules::kCellHeight);
        }
    }
}

// Rebuilds the list from m_shownFiles. Unlike the grid's counterpart it leaves the current page
// alone, so callers that want the list in front switch to page 1 themselves.
void QKLocalRecordLibraryWidget::InitTheTreeWidget() {
    QTreeWidget* tree = ui->treeWidget;
    tree->clear();
    for (int i = 0; i < m_shownFiles.size(); ++i) {
        auto* item = new QTreeWidgetItem;
        item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
        // The item has to be in the tree before setItemWidget() is called, since the widget is
        // placed by the item's index in the model.
        tree->addTopLevelItem(item);
        auto* row = new QKLocalRecordLibraryTreeItem(m_shownFiles.at(i), i, nullptr);
        connect(row, &QKLocalRecordLibraryTreeItem::signal_PlayButtonClicked, this,
                &QKLocalRecordLibraryWidget::slot_TheCellPlayButtonClicked);
        connect(row, &QKLocalRecordLibraryTreeItem::signal_mouseClicked, this,
                &QKLocalRecordLibraryWidget::slot_TreeItemMouseClicked);
        connect(row, &QKLocalRecordLibraryTreeItem::signal_mouseDoubleClicked, this,
                &QKLocalRecordLibraryWidget::slot_TreeItemMouseDoubleClicked);
        tree->setItemWidget(item, 0, row);
    }
}

void QKLocalRecordLibraryWidget::ShowTheIconMode() {
    InitTheTableWidget();
    ui->stackedWidget->setCurrentIndex(0);
}

void QKLocalRecordLibraryWidget::ShowTheListMode() {
    InitTheTreeWidget();
    ui->stackedWidget->setCurrentIndex(1);
}

// Marks or unmarks what the page in front shows; marks on the other page are untouched. The result
// is true whatever the page.
bool QKLocalRecordLibraryWidget::SelectAllFiles(bool bSelected) {
    const int page = ui->stackedWidget->currentIndex();
    if (page == 1)
        SelectAllTreeItems(bSelected);
    else if (page == 0)
        SelectAllTableCellItems(bSelected);
    return true;
}

void QKLocalRecordLibraryWidget::SelectAllTableCellItems(bool bSelected) {
    QTableWidget* table = ui->tableWidget;
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            // The cast gives null for the cells without a widget at the end of a partly filled
            // last row.
            if (auto* cell = qobject_cast<QKLocalRecordLibraryTableCell*>(table->cellWidget(r, c)))
                cell->SetChecked(bSelected);
        }
    }
}

void QKLocalRecordLibraryWidget::SelectAllTreeItems(bool bSelected) {
    QTreeWidget* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (auto* row = qobject_cast<QKLocalRecordLibraryTreeItem*>(tree->itemWidget(tree->topLevelItem(i), 0)))
            row->SetChecked(bSelected);
    }
}

// Collects the marked files anew from the cells and returns their number. Copies of the QFileInfo
// are kept, so the list stays valid when the cells are deleted.
int QKLocalRecordLibraryWidget::CheckTheAllIconTableSelectedFiles() {
    m_tableMarkedFiles.clear();
    QTableWidget* table = ui->tableWidget;
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            auto* cell = qobject_cast<QKLocalRecordLibraryTableCell*>(table->cellWidget(r, c));
            if (cell && cell->IsChecked()) m_tableMarkedFiles.append(cell->FileInfo());
        }
    }
    return m_tableMarkedFiles.size();
}

// Same collection for the list page, into a list of its own, so that the marks of the two views do
// not mix.
int QKLocalRecordLibraryWidget::CheckTheAllListTreeSelectedFiles() {
    m_treeMarkedFiles.clear();
    QTreeWidget* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* row = qobject_cast<QKLocalRecordLibraryTreeItem*>(tree->itemWidget(tree->topLevelItem(i), 0));
        if (row && row->IsChecked()) m_treeMarkedFiles.append(row->FileInfo());
    }
    return m_treeMarkedFiles.size();
}

// Returns false when nothing is marked or the user declines, and the callers then leave lists and
// views as they are. True means that removal was attempted; the callers reload the folder and
// rebuild their view.
bool QKLocalRecordLibraryWidget::ConfirmAndRemove(const QList<QFileInfo>& marked) {
    if (marked.isEmpty()) {
        QMessageBox::information(this, tr("Tip"), tr("Please choose files that you want to delete!"), QMessageBox::Ok);
        return false;
    }
    QMessageBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(tr("Tips"));
    box.setText(tr("Are you sure to delete all the selected files!"));
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Closing the box by other means than Yes counts as a refusal.
    if (box.exec() != QMessageBox::Yes) return false;
    // Only what the last listing showed, and only plain files still in the camera's folder.
    const QString folder = CameraFolder();
    // A file that cannot be removed is logged and the loop goes on with the next. The check runs
    // against the whole folder listing, not just the files of the chosen day.
    for (const QFileInfo& file : marked) {
        if (!LocalRecordRules::RemoveListedFile(folder, file, m_folderFiles))
            qCDebug(lcUi) << "QKLocalRecordLibraryWidget: not removed" << file.fileName();
    }
    return true;
}

// The order matters: collect the marks, ask and remove, reload the lists, then rebuild. Rebuilding
// before the reload would show cells for files that are gone.
void QKLocalRecordLibraryWidget::DeleteTheTableWidgetAllSelectItems() {
    CheckTheAllIconTableSelectedFiles();
    if (!ConfirmAndRemove(m_tableMarkedFiles)) return;
    m_tableMarkedFiles.clear();
    LoadAllDataFromDB();
    InitTheTableWidget();
}

void QKLocalRecordLibraryWidget::DeleteTheTreeWidgetAllSelectItems() {
    CheckTheAllListTreeSelectedFiles();
    if (!ConfirmAndRemove(m_treeMarkedFiles)) return;
    m_treeMarkedFiles.clear();
    LoadAllDataFromDB();
    InitTheTreeWidget();
}

// The slot ignores its argument and goes by the page in front, so this deletes the marked files of
// the visible view.
void QKLocalRecordLibraryWidget::DeleteAllSelectedFiles() {
    slot_LocalRecordLibraryControlBtnDeleteClicked(m_strDID);
}

// Opens a dialog for looking through the folder. What the user picks there is not read afterwards,
// so nothing is played or changed by the choice.
void QKLocalRecordLibraryWidget::OpenTheFileDialog(const QString& dir) {
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Read-only keeps Qt's own dialog from renaming or deleting entries.
    dialog.setOption(QFileDialog::ReadOnly, true);
    dialog.setWindowTitle(tr("My Local Record"));
    dialog.setDirectory(dir);
    dialog.setNameFilter(tr("All Files(*.*);;a(*.*);;b(*.*)"));
    dialog.setLabelText(QFileDialog::LookIn, tr("Find Record"));
    dialog.exec();
}

void QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlBtnQueryClicked(const QString&,
                                                                               const QString& sYearMonthDay) {
    FindTheAllFilesByDay(sYearMonthDay);
    InitTheTableWidget();
    InitTheTreeWidget();
}

// Rebuilds the chosen view before it comes to the front, so it shows the current m_shownFiles.
// Indexes other than 0 and 1 change nothing.
void QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlSelectedShowModeChanged(const QString& sDID,
                                                                                       int nIndex) {
    qCDebug(lcUi) << "QKLocalRecordLibraryWidget show mode" << nIndex << sDID;
    if (nIndex == 1) {
        InitTheTreeWidget();
        ui->stackedWidget->setCurrentIndex(1);
    } else if (nIndex == 0) {
        InitTheTableWidget();
        ui->stackedWidget->setCurrentIndex(0);
    }
}

void QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlCheckboxChecked(const QString&, bool bChecked) {
    SelectAllFiles(bChecked);
}

// Works on the current page; the DID that comes with the signal is not used.
void QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlBtnDeleteClicked(const QString&) {
    const int page = ui->stackedWidget->currentIndex();
    if (page == 1)
        DeleteTheTreeWidgetAllSelectItems();
    else if (page == 0)
        DeleteTheTableWidgetAllSelectItems();
}

void QKLocalRecordLibraryWidget::slot_LocalRecordLibraryControlBtnFindFilesClicked(const QString&) {
    OpenTheFileDialog(BRQCameraDirectory::Current()->AppSettings().recordPath.Value() + QDir::separator() + m_strDID);
}

void QKLocalRecordLibraryWidget::slot_TheItemPlayButtonClicked(const QFileInfo& fileInfo) {
    emit signal_PlayButtonClicked(fileInfo);
}

void QKLocalRecordLibraryWidget::slot_TheCellPlayButtonClicked(const QFileInfo& fileInfo) {
    qCDebug(lcUi) << "QKLocalRecordLibraryWidget::slot_TheCellPlayButtonClicked()" << fileInfo.fileName();
    emit signal_PlayButtonClicked(fileInfo);
}

// A double click on a picture is dropped here; only an mp4 file is announced for playing.
void QKLocalRecordLibraryWidget::slot_TableWidgetCellMouseDoubleClicked(bool, const QFileInfo& fileInfo) {
    if (LocalRecordRules::IsPlayable(fileInfo)) emit signal_PlayButtonClicked(fileInfo);
}

void QKLocalRecordLibraryWidget::slot_TreeItemMouseDoubleClicked(bool, const QFileInfo& fileInfo) {
    if (LocalRecordRules::IsPlayable(fileInfo)) emit signal_PlayButtonClicked(fileInfo);
}

void QKLocalRecordLibraryWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}

// Renews the texts of the form. Those of the message boxes and the file dialog go through tr()
// each time they are opened.
void QKLocalRecordLibraryWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
