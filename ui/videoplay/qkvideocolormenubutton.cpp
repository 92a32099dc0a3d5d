/*
 * Hands the parent to QObject, which deletes the button with it.
 */
#include "qkvideocolormenubutton.h"

QKVideoColorMenuButton::QKVideoColorMenuButton(QObject* parent) : QObject(parent) {}

QKVideoColorMenuButton::~QKVideoColorMenuButton() = default;
