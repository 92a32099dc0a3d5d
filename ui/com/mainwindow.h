// A frameless top-level window with a title bar of its own (icon, title, minimise, maximise and
// close) above the main screen, an optional tray icon with Show and Quit, and the application's
// ordered teardown when it is destroyed: settings saved, SD-card playback and live video stopped,
// main screen deleted, then every camera stopped and deleted and the device link ended.
// GUI thread only.
#pragma once

#include <QSystemTrayIcon>

#include "qkbasewidget.h"

class MainWidget;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class MainWindow : public QKBaseWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void SetStyleSheet();
    void LoadLayout();
    QWidget* LoadTitleBar();
    void CreateSystemTrayIcon();
    void refreshTheUI();

    // ---- parts the tests reach ----
    MainWidget* GetMainWidget() const { return m_pMainWidget; }
    QSystemTrayIcon* GetTrayIcon() const { return m_pSystemTrayIcon; }
    QMenu* GetTrayMenu() const { return m_pTrayMenu; }
    QAction* GetShowAction() const { return m_pActionShow; }
    QAction* GetQuitAction() const { return m_pActionQuit; }

signals:
    void signal_btnMinClicked();

public slots:
    void slot_iconActivated(QSystemTrayIcon::ActivationReason reason);
    void slot_menuActionTriggered(QAction* action);
    void slot_btnMinClicked();
    bool SetTheMaxButtonStatusStyle(bool bMaxed);
    void slot_btnMaxClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ClearAllResource();

    MainWidget* m_pMainWidget = nullptr;
    QMenu* m_pTrayMenu = nullptr;
    QSystemTrayIcon* m_pSystemTrayIcon = nullptr;
    QAction* m_pActionShow = nullptr;
    QAction* m_pActionQuit = nullptr;
    QPushButton* m_pBtnMin = nullptr;
    QPushButton* m_pBtnMax = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QLabel* m_pLabelAppIcon = nullptr;
    QLabel* m_pLabelTitle = nullptr;
};
