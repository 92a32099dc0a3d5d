/*
 * Passes the parent on to QObject, which then owns the button.
 */
#include "qkpresetbitmenubutton.h"

QKPresetBitMenuButton::QKPresetBitMenuButton(QObject* parent) : QObject(parent) {}

QKPresetBitMenuButton::~QKPresetBitMenuButton() = default;
