// Play-all button of the live page's bottom bar. It keeps no play state: the page decides
// whether it offers to play or to stop all panes and sets the picture from outside.
#ifndef QKVIDEOCONTROLSELECTALLWIDGET_H
#define QKVIDEOCONTROLSELECTALLWIDGET_H

#include <QWidget>

namespace Ui {
class QKVideoControlSelectAllWidget;
}

class QKVideoControlSelectAllWidget : public QWidget {
    Q_OBJECT

public:
    explicit QKVideoControlSelectAllWidget(QWidget* parent = nullptr);
    ~QKVideoControlSelectAllWidget() override;

    // true: the play-all picture; false: the stop-all picture.
    void SetTheStartAllButtonStyle(bool playAll);

    void InitData() {}
    void ClearAllResource() {}
    void refreshTheUI() {}
    void ConnectAllSlots();

signals:
    void signal_btnStartAllVideoClicked();

public slots:
    void slot_btnStartAllVideoClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::QKVideoControlSelectAllWidget* ui;
};

#endif  // QKVIDEOCONTROLSELECTALLWIDGET_H
