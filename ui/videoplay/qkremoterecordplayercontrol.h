// Bottom bar of the SD-card player page; it holds no controls of its own.
#pragma once

#include <QWidget>

namespace Ui {
class QKRemoteRecordPlayerControl;
}

class QKRemoteRecordPlayerControl : public QWidget {
    Q_OBJECT

public:
    explicit QKRemoteRecordPlayerControl(QWidget* parent = nullptr);
    ~QKRemoteRecordPlayerControl() override;
    QKRemoteRecordPlayerControl(const QKRemoteRecordPlayerControl&) = delete;
    QKRemoteRecordPlayerControl& operator=(const QKRemoteRecordPlayerControl&) = delete;

    void refreshTheUI() {}

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::QKRemoteRecordPlayerControl* ui = nullptr;
};
