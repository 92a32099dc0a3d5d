// Page-type switch of the video library's bottom bar: live video (0), the local record
// library (1) or the SD-card record library (2). The selection lives only in the pictures.
#ifndef QKVIDEOTYPECONTROLWIDGET_H
#define QKVIDEOTYPECONTROLWIDGET_H

#include <QWidget>

namespace Ui {
class QKVideoTypeControlWidget;
}

class QKVideoTypeControlWidget : public QWidget {
    Q_OBJECT

public:
    explicit QKVideoTypeControlWidget(QWidget* parent = nullptr);
    ~QKVideoTypeControlWidget() override;

    void InitUI();
    void SetTheButtonStyle(int index, bool selected);
    bool SetTheButtonBeingSelected(int index, bool selected);
    void SetAllButtonUnSelected();
    void ConnectAllSlots();

    void InitData() {}
    void ClearAllResource() {}
    void refreshTheUI() {}

signals:
    void signal_buttonClicked(int index);

public slots:
    void slot_btnWatchVideoClicked();
    void slot_btnLocalRecordClicked();
    void slot_btnRemoteRecordClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SelectAndReport(int index);

    Ui::QKVideoTypeControlWidget* ui;
};

#endif  // QKVIDEOTYPECONTROLWIDGET_H
