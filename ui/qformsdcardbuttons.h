// Cell widget of four flat buttons for one cell of the SD-card schedule table: each click is
// reported with the cell's row and column.
#pragma once

#include <QWidget>

namespace Ui {
class QFormSDCardButtons;
}

class QFormSDCardButtons : public QWidget {
    Q_OBJECT

public:
    QFormSDCardButtons(int cellRow, int cellCol, QWidget* parent = nullptr);
    ~QFormSDCardButtons() override;

    void InitData() {}
    void InitUI();
    void ConnectAllSlots();
    void refreshTheUI() {}

    Ui::QFormSDCardButtons* form() const { return ui; }

signals:
    void signal_buttonClicked(int index, int cellRow, int cellCol);

public slots:
    void slot_button1Clicked();
    void slot_button2Clicked();
    void slot_button3Clicked();
    void slot_button4Clicked();
    void slot_buttonClicked(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::QFormSDCardButtons* ui = nullptr;
    int m_nCellRow = 0;
    int m_nCellCol = 0;
};
