// Layout switch of the live page's bottom bar: one, four, nine panes and full screen.
// It only reports clicks and shows the selected button; the page decides the layout.
#ifndef QKVIDEOWNDSWITCHWIDGET_H
#define QKVIDEOWNDSWITCHWIDGET_H

#include <QWidget>

namespace Ui {
class QKVideoWndSwitchWidget;
}

class QKVideoWndSwitchWidget : public QWidget {
    Q_OBJECT

public:
    explicit QKVideoWndSwitchWidget(QWidget* parent = nullptr);
    ~QKVideoWndSwitchWidget() override;

    // Button indexes: 0 one pane, 1 four, 2 nine, 3 sixteen (hidden), 4 full screen.
    void SetTheButtonSelected(int index, bool selected);
    void SetTheButtonStyle(int index, bool selected);
    void SetAllButtonUnSelected();
    // The button marked selected, -1 when none is.
    int SelectedButton() const { return m_nSelected; }

    void InitData() {}
    void ClearAllResource() {}
    void refreshTheUI() {}

signals:
    void signal_buttonClicked(int index);

public slots:
    void OnClickedSingleVideo();
    void OnClickedFourVideo();
    void OnClickedNineVideo();
    void OnClickedSixteenVideo();
    void OnClickedFullScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SelectAndReport(int index);

    Ui::QKVideoWndSwitchWidget* ui;
    int m_nSelected = -1;
};

#endif  // QKVIDEOWNDSWITCHWIDGET_H
