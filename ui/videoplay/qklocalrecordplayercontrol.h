// Bottom bar of the local player page; it holds no controls of its own.
#ifndef QKLOCALRECORDPLAYERCONTROL_H
#define QKLOCALRECORDPLAYERCONTROL_H

#include <QWidget>

namespace Ui {
class QKLocalRecordPlayerControl;
}

class QKLocalRecordPlayerControl : public QWidget {
    Q_OBJECT

public:
    explicit QKLocalRecordPlayerControl(QWidget* parent = nullptr);
    ~QKLocalRecordPlayerControl() override;
    void refreshTheUI() {}

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::QKLocalRecordPlayerControl* ui;
};

#endif  // QKLOCALRECORDPLAYERCONTROL_H
