// A preset menu button object kept for hosts that want one; it has no behaviour yet.
#pragma once

#include <QObject>

class QKPresetBitMenuButton : public QObject {
    Q_OBJECT
public:
    explicit QKPresetBitMenuButton(QObject* parent = nullptr);
    ~QKPresetBitMenuButton() override;
};
