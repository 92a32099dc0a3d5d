/*
 * Builds a bare widget that sets only its object name; its four set-up and clean-up methods do
 * nothing.
 */
#include "qkvideoqualitymenu.h"

QKVideoQualityMenu::QKVideoQualityMenu(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("QKVideoQualityMenu"));
}

QKVideoQualityMenu::~QKVideoQualityMenu() = default;

void QKVideoQualityMenu::InitData() {}
void QKVideoQualityMenu::InitUI() {}
void QKVideoQualityMenu::ConnectAllSlots() {}
void QKVideoQualityMenu::ClearAllResource() {}
