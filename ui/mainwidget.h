// The program's one top-level window: the tab bar and the page stack. Its construction brings
// the application up (first registry call, translation, every page once); its destruction takes
// the pages down in a fixed order. It switches pages for the home page's tiles, the tabs and the
// pages' own requests, and relays the device library's camera-list changes to the video library.
// GUI thread only: every connection it makes is between objects of the GUI thread.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace Ui {
class MainWidget;
}

class QBRQFormTopButton;
class QFormDeviceManager;
class QFormDeviceSetting;
class QFormImageManager;
class QFormMessageManager;
class QFormSystemSet;
class QFormVideoManager;
class QWebHomePage;
struct MainWidgetTestAccess;

class MainWidget : public QWidget {
    Q_OBJECT
public:
    explicit MainWidget(QWidget* parent = nullptr);
    ~MainWidget() override;

    // Top-left corner that centres a window of `window` size on a desktop of `desktop` size;
    // halves truncate toward zero and a window larger than the desktop gets a negative value.
    static QPoint CentredTopLeft(const QSize& desktop, const QSize& window);
    // Whether the program starts hidden: the first argument after the program name is "//min".
    static bool StartsHidden(const QStringList& arguments);
    // Runs `step`; anything it throws ends up in `text` (a thrown QString as it stands) and
    // gives false.
    static bool RunCatchingAll(const std::function<void()>& step, QString* text);

    void gotoTheHomePage();
    void gotoTheDeviceLibraryPage();
    void gotoTheVideoLibraryPage();
    void gotoTheSystemSettingPage();
    void gotoTheMessagePage();
    void gotoTheDeviceSettingPage();
    void gotoTheImageManagerPage();
    void gotoTheLastShowPage();

    // For a caller that tears the cameras down.
    void StopAllVideoPlay();
    void StopAllRemoteRecordPlay();
    void DisconnectAllCameras();

    Ui::MainWidget* form() const { return ui; }

signals:
    void signal_gotoCameraManagerLocalRecordLibraryPage(QString sDID);
    void signal_dbCamerasChanged();
    void signal_deleteoneCameraFromDBChanged(QString sDID);

public slots:
    void slot_btnGotoHomePageClicked();
    void slot_dbCamerasChanged();
    void slot_deleteoneCameraFromDBChanged(QString sDID);

private slots:
    void slot_webHomePageButtonClicked(int index);
    void slot_DeviceLibraryChoosedOneDevice(QString sDID);
    void slot_gotoCameraManagerLocalRecordLibraryPage(QString sDID);
    void slot_CloseTheDeviceSettingTapPage();

    void slot_btnTabVideoLibrayClicked(int index);
    void slot_btnTabDeviceLibrayClicked(int index);
    void slot_btnTabSystemSetClicked(int index);
    void slot_btnTabMessageClicked(int index);
    void slot_btnDeviceSetClicked(int index);
    void slot_btnHomePageClicked(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    friend struct MainWidgetTestAccess;

    void initData();
    void initUI();
    void ConnectAllSlots();
    void SetStyleSheet();
    void ShowError(const QString& text);

    void InitTheStackWidget();
    void InitTheHomePage();
    void InitTheSystemSettingPage();
    void InitTheDeviceSettingPage();
    void InitTheDeviceLibraryPage();
    void InitTheVideoLibraryPage();
    void InitTheMessageManagerPage();
    void InitTheImageMangerPage();

    void ClearAllResource();
    void DeInitTheHomePage();
    void DeInitTheSystemSettingPage();
    void DeInitTheDeviceSettingPage();
    void DeInitTheDeviceLibraryPage();
    void DeInitTheVideoLibraryPage();
    void DeInitTheMessageManagerPage();
    void DeInitTheImageMangerPage();

    // Tab bar.
    void InitTheTopTabButtons();
    void DeInitTheTopTabButtons();
    QBRQFormTopButton* CreateTabButton(const QString& title, bool closable, const char* iconFile,
                                       void (MainWidget::*slot)(int));
    bool ShowTab(QBRQFormTopButton* button, bool& shown);
    void RemoveTab(QBRQFormTopButton* button, bool& shown);
    void AddHomePageButton();
    void AddDeviceLibraryButton();
    void AddMessageButton();
    void AddSystemSetButton();
    void AddVideoLibraryButton();
    void AddDeviceSetButton();
    void DeleteHomePageSetButton();
    void DeleteDeviceLibraryButton();
    void DeleteMessageButton();
    void DeleteSystemSetButton();
    void DeleteVideoLibraryButton();
    void DeleteDeviceSetButton();
    void RecoverOtherTapButtonsColor();
    void SetBtnHomePageTabClickedColor();
    void SetBtnHomePageTabDefaultColor();
    void refreshTheUI();

    // What the window asks of the pages that other parts of the program provide; each is
    // defined in that page's block of mainwidget.cpp and does nothing while the page is a
    // placeholder.
    void DeviceLibraryReload();
    void DeviceSettingSetTheDID(const QString& sDID);
    void DeviceSettingLoadAllData();
    void VideoLibraryReloadList();
    void VideoLibrarySwitchToOneWnd();
    void VideoLibraryStopAndReset();

    Ui::MainWidget* ui = nullptr;
    QWebHomePage* m_pHomePage = nullptr;
    QFormDeviceManager* m_pDeviceLibraryPage = nullptr;
    QFormImageManager* m_pImageManagerPage = nullptr;
    QFormMessageManager* m_pMessageManagerPage = nullptr;
    QFormVideoManager* m_pVideoLibraryPage = nullptr;
    QFormDeviceSetting* m_pDeviceSettingPage = nullptr;
    QFormSystemSet* m_pSystemSettingPage = nullptr;
    QBRQFormTopButton* m_pBtnTabVideoLibrary = nullptr;
    QBRQFormTopButton* m_pBtnTabDeviceLibrary = nullptr;
    QBRQFormTopButton* m_pBtnTabSystemSet = nullptr;
    QBRQFormTopButton* m_pBtnTabMessage = nullptr;
    QBRQFormTopButton* m_pBtnTabDeviceSet = nullptr;
    QBRQFormTopButton* m_pBtnTabHomePage = nullptr;
    int m_nShowTabCount = 0;
    bool m_bVideoLibraryTabShown = false;
    bool m_bDeviceLibraryTabShown = false;
    bool m_bSystemSetTabShown = false;
    bool m_bMessageTabShown = false;
    bool m_bDeviceSetTabShown = false;
    bool m_bHomePageTabShown = false;
    int m_nLastShowPage = 0;

    // The stack entry of each page another part provides: the page itself once it is wired,
    // an empty placeholder page until then.
    QWidget* m_pSystemSettingStackPage = nullptr;
    QWidget* m_pDeviceSettingStackPage = nullptr;
    QWidget* m_pDeviceLibraryStackPage = nullptr;
    QWidget* m_pVideoLibraryStackPage = nullptr;
};
