// A widget holding one table view over a model of one row and four columns.
#pragma once

#include <QStandardItemModel>
#include <QWidget>

#include <memory>

namespace Ui {
class QFormSDRecordTableViewItem;
}

class QFormSDRecordTableViewItem : public QWidget {
    Q_OBJECT

public:
    explicit QFormSDRecordTableViewItem(QWidget* parent = nullptr);
    ~QFormSDRecordTableViewItem() override;

    void initData() {}
    void initUI();
    void InitTheTableView();
    void ConnectAllSlots() {}
    void ClearAllResource() {}
    void refreshTheUI() {}

    Ui::QFormSDRecordTableViewItem* form() const { return ui; }
    const QStandardItemModel* model() const { return m_itemModel.get(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::QFormSDRecordTableViewItem* ui = nullptr;
    // Without parent; a view whose model goes away falls back to an empty one.
    std::unique_ptr<QStandardItemModel> m_itemModel;
};
