#include "menubutton.h"

#include "brqlogcategories.h"

#include <QAction>
#include <QDebug>
#include <QMenu>

MenuButton::MenuButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName("menu_video_quality");
    connect(m_pMenu, &QMenu::triggered, this, &MenuButton::triggered);
    connect(this, &QPushButton::clicked, this, &MenuButton::OnClicked);
}

MenuButton::~MenuButton() {
    qCDebug(lcUi) << "析构函数调用：--~MenuButton()";
}

QAction* MenuButton::addMenuItem(const QString& text) {
    return m_pMenu->addAction(text);
}

void MenuButton::OnClicked() {
    // The first pop-up makes the menu take its size; the second puts its bottom edge on the
    // button's top edge.
    m_pMenu->popup(QPoint(0, 0));
    const int h = m_pMenu->height();
    m_pMenu->popup(mapToGlobal(QPoint(0, y() - h)));
}

void MenuButton::hideEvent(QHideEvent* e) {
    m_pMenu->hide();
    QPushButton::hideEvent(e);
}

void MenuButton::changeEvent(QEvent*) {}
