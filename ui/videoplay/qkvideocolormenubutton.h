// A colour menu button object kept for hosts that want one; it has no behaviour yet.
#pragma once

#include <QObject>

class QKVideoColorMenuButton : public QObject {
    Q_OBJECT
public:
    explicit QKVideoColorMenuButton(QObject* parent = nullptr);
    ~QKVideoColorMenuButton() override;
};
