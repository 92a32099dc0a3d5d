// One tab of the main window's tab bar: a left icon, a title button and a close button. A click
// on the title reports 0, a click on the close button 1; the tab paints itself in the clicked
// or the default colour on request. GUI thread only.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace Ui {
class QBRQFormTopButton;
}

class QBRQFormTopButton : public QWidget {
    Q_OBJECT
public:
    explicit QBRQFormTopButton(QWidget* parent = nullptr);
    ~QBRQFormTopButton() override;

    void initData();
    void initUI();
    void ConnectAllSlots();
    void refreshTheUI();

    void SetTitle(QString title);
    void SetCloseBtnText(const QString& text);
    void SetCloseBtnImage(const QPixmap& image);
    void SetLeftIconImage(const QPixmap& image);
    void SetLeftIconText(const QString& text);
    void SetLeftIconSytle(const QString& style);

    void SetClickedColor();
    void SetDefaultColor();

    Ui::QBRQFormTopButton* form() const { return ui; }

signals:
    // 0: the title was clicked; 1: the close button was clicked.
    void signal_buttonClicked(int index);

public slots:
    void slot_buttonTitleClicked();
    void slot_buttonCloseClicked();
    void slot_buttonClicked(int index);

protected:
    void changeEvent(QEvent* e) override;

private:
    void SetWindowColor(const QColor& color);

    Ui::QBRQFormTopButton* ui = nullptr;
};
