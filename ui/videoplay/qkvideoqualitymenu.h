// A quality menu widget kept for hosts that want one; it has no behaviour yet.
// GUI thread only.
#pragma once

#include <QWidget>

class QKVideoQualityMenu : public QWidget {
    Q_OBJECT
public:
    explicit QKVideoQualityMenu(QWidget* parent = nullptr);
    ~QKVideoQualityMenu() override;

    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void ClearAllResource();
};
