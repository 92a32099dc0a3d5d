// Brightness and contrast drop-down of the live page's bottom bar: a combo box whose list
// holds two slider rows. A release of a slider announces its value; values set from outside
// only move the slider.
#ifndef QKVIDEOCOLORCONTROLWIDGET_H
#define QKVIDEOCOLORCONTROLWIDGET_H

#include <QWidget>

class QLabel;
class QListWidget;
class QKVideoColorComboxItem;

namespace Ui {
class QKVideoColorControlWidget;
}

class QKVideoColorControlWidget : public QWidget {
    Q_OBJECT

public:
    explicit QKVideoColorControlWidget(QWidget* parent = nullptr);
    ~QKVideoColorControlWidget() override;

    bool SetTheBrightnessValue(int nValue);
    bool SetTheContrastValue(int nValue);
    bool SetTheBrightnessValueRange(int nMin, int nMax);
    bool SetTheContrastValueRange(int nMin, int nMax);

    void ConnectAllSlots() {}
    void ClearAllResource() {}

signals:
    void signal_slideValueChanged(int nValue, int nIndex);
    void signal_cameraBrightnessChanged(int nValue);
    void signal_cameraContrastChanged(int nValue);

public slots:
    void slot_slideReleasedForValue(int nIndex, int nValue);

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitData();
    void InitUI();
    void refreshTheUI();
    QKVideoColorComboxItem* AddRow(int nIndex, const QString& sTitle);

    Ui::QKVideoColorControlWidget* ui;
    QLabel* m_pLabelCaption;
    QListWidget* m_pListWidget;
    QKVideoColorComboxItem* m_pBrightnessItem;
    QKVideoColorComboxItem* m_pContrastItem;
};

#endif  // QKVIDEOCOLORCONTROLWIDGET_H
