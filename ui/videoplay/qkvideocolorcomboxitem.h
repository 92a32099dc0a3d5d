// One slider row of the brightness and contrast drop-down (row 0 brightness, 1 contrast).
// It follows the slider's value and reports the value once the user lets go of the handle.
#ifndef QKVIDEOCOLORCOMBOXITEM_H
#define QKVIDEOCOLORCOMBOXITEM_H

#include <QWidget>

namespace Ui {
class QKVideoColorComboxItem;
}

class QKVideoColorComboxItem : public QWidget {
    Q_OBJECT

public:
    explicit QKVideoColorComboxItem(int nIndex, QWidget* parent = nullptr);
    ~QKVideoColorComboxItem() override;

    int GetIndex() const { return m_nIndex; }
    int GetValue() const { return m_nValue; }

signals:
    void signal_slideValueChanged(int nValue, int nIndex);
    void signal_sliderPressed(int nIndex);
    void signal_sliderReleased(int nIndex);
    void signal_sliderPositionChanged(int nIndex, int nPosition);
    void signal_sliderReleasedForValue(int nIndex, int nValue);

public slots:
    void SetTheTitle(const QString& sText);
    void SetTheSliderValue(int nValue);
    void SetTheSliderRange(int nMin, int nMax);
    void slot_sliderValueChanged(int nValue);
    void slot_sliderPressed();
    void slot_sliderReleased();
    void slot_sliderPositionChanged(int nPosition);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshTheUI();

    Ui::QKVideoColorComboxItem* ui;
    const int m_nIndex;
    int m_nValue;
};

#endif  // QKVIDEOCOLORCOMBOXITEM_H
