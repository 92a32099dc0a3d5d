// The image page of the main window: three stacked tables (videos, local photos, cloud photos)
// and three buttons. It has no behaviour of its own yet.
#pragma once

#include <QWidget>

namespace Ui {
class QFormImageManager;
}

class QFormImageManager : public QWidget {
    Q_OBJECT
public:
    explicit QFormImageManager(QWidget* parent = nullptr);
    ~QFormImageManager() override;

    void refreshTheUI();
    Ui::QFormImageManager* form() const { return ui; }

protected:
    void changeEvent(QEvent* e) override;

private:
    Ui::QFormImageManager* ui = nullptr;
};
