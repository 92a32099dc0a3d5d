// A pad of nine buttons in a 3 x 3 grid for steering a pan-tilt head: eight directions around a
// centre button. A form and nothing more: a host connects the buttons' own signals.
// GUI thread only.
#pragma once

#include <QWidget>

namespace Ui {
class QKPTZControlWidget;
}

class QKPTZControlWidget : public QWidget {
    Q_OBJECT
public:
    explicit QKPTZControlWidget(QWidget* parent = nullptr);
    ~QKPTZControlWidget() override;

    void refreshTheUI();

    Ui::QKPTZControlWidget* form() const { return ui; }

protected:
    void changeEvent(QEvent* e) override;

private:
    Ui::QKPTZControlWidget* ui = nullptr;
};
