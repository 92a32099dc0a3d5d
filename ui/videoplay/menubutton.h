// The pane bar's quality button: a push button that pops its menu up above itself and
// re-emits the chosen action. Built in code. GUI thread only.
#pragma once

#include <QPushButton>
#include <QString>

class QAction;
class QMenu;

class MenuButton : public QPushButton {
    Q_OBJECT
public:
    MenuButton(const QString& text, QWidget* parent = nullptr);
    ~MenuButton() override;

    // Adds an action with the text to the menu; the menu owns it.
    QAction* addMenuItem(const QString& text);
    QMenu* menu() const { return m_pMenu; }
    void refreshTheUI() {}

signals:
    void triggered(QAction* action);

public slots:
    void OnClicked();

protected:
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QMenu* m_pMenu = nullptr;
};
