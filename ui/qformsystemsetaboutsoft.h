// About page of the application settings: the program's version and the device link's version.
#pragma once

#include <QWidget>

QT_BEGIN_NAMESPACE
namespace Ui {
class QFormSystemSetAboutSoft;
}
QT_END_NAMESPACE

class QFormSystemSetAboutSoft : public QWidget {
    Q_OBJECT
public:
    explicit QFormSystemSetAboutSoft(QWidget* parent = nullptr);
    ~QFormSystemSetAboutSoft() override;

    void InitUI();
    void refreshTheUI();

protected:
    void changeEvent(QEvent* e) override;

private:
    Ui::QFormSystemSetAboutSoft* ui;
};
