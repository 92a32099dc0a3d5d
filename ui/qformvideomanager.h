// The video library page: the live grid with its camera list and bottom bar, and the stacks that
// host the record pages (local library, local player, SD-card list, SD-card player). The page
// creates every hosted widget once, without a parent, places it into its form and deletes it in its
// destructor; only the camera list's rows are rebuilt while the page lives. GUI thread only.
#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ckcamerainfoobj.h"
#include "jqp2p_api.h"

class MultiVideoWidget;
class QEvent;
class QFormVideoPlayRightTreeItem;
class QKLocalRecordLibraryControl;
class QKLocalRecordLibraryWidget;
class QKLocalRecordPlayer;
class QKLocalRecordPlayerControl;
class QKRemoteRecordLibraryControl;
class QKRemoteRecordLibraryWidget;
class QKRemoteRecordPlayer;
class QKRemoteRecordPlayerControl;
class QKVideoColorControlWidget;
class QKVideoControlSelectAllWidget;
class QKVideoPresetBitControlWidget;
class QKVideoTypeControlWidget;
class QKVideoWndSwitchWidget;
class QTreeWidgetItem;
class Ui_QFormVideoManager;

class QFormVideoManager : public QWidget {
    Q_OBJECT
public:
    // Indexes shared by the middle stack and the right stack of the bottom bar.
    enum StackIndex {
        StackLive = 0,
        StackLocalLibrary = 1,
        StackLocalPlayer = 2,
        StackRemoteLibrary = 3,
        StackRemotePlayer = 4,
    };
    // Page types of the page-type bar.
    enum PageType { PageLive = 0, PageLocalLibrary = 1, PageRemoteLibrary = 2 };

    explicit QFormVideoManager(QWidget* parent = nullptr);
    ~QFormVideoManager() override;
    QFormVideoManager(const QFormVideoManager&) = delete;
    QFormVideoManager& operator=(const QFormVideoManager&) = delete;

    // Called by the main window.
    void UpdateTheTreeWidgetList();
    void SwithToOneWnd();
    void StopAllVideo();
    void StopRemoteRecordPlayAndGotoTheRecordListPage();
    void ShowTheLiveStreamPage();
    void StopAllRemoteRecordPlay();

    void ShowTheLocalRecordLibraryPage();
    void ShowTheRemoteRecordLibraryPage();

    // Live start and stop of one camera; true when it plays afterwards / when a pane was stopped.
    bool PlayingTheVideo(const QString& sDID);
    bool StopTheVideo(const QString& sDID);

    // Read by tests and the page renderer.
    MultiVideoWidget* videoGrid() const { return m_pMultiVideoWidget; }
    bool playAllFlag() const { return m_bPlayAll; }
    int markedLayoutButton() const;
    int chosenPaneCount() const { return m_nChosenPaneCount; }
    int pageType() const { return m_nPageType; }
    QString selectedDID() const { return m_strSelectedDID; }
    QStringList listedDIDs() const { return m_listDID; }
    QKLocalRecordLibraryWidget* localLibrary() const { return m_pLocalRecordLibraryWidget; }
    QKLocalRecordLibraryControl* localLibraryBar() const { return m_pLocalRecordLibraryControl; }
    QKLocalRecordPlayer* localPlayer() const { return m_pLocalRecordPlayer; }
    QKRemoteRecordLibraryWidget* remoteLibrary() const { return m_pRemoteRecordLibraryWidget; }
    QKRemoteRecordLibraryControl* remoteLibraryBar() const { return m_pRemoteRecordLibraryControl; }
    QKRemoteRecordPlayer* remotePlayer() const { return m_pRemoteRecordPlayer; }

signals:
    void signal_didTheVideoPlayStatusChanged(bool bPlaying, QString sDID);
    void signal_SingleClickedOneWidget(int nIndex, QString sDID, QString sCameraName);
    void signal_checkBoxChanged(bool bChecked);

public slots:
    void slot_gotoTheLocalRecordPage(QString sDID);
    void slot_dbCamerasChanged();
    void slot_deleteoneCameraFromDBChanged(QString sDID);

    void slot_ListTreeItemClicked(QTreeWidgetItem* item, int column);
    void slot_ListTreeItemDoubleClicked(QTreeWidgetItem* item, int column);
    void slot_rightTreeCellBtnPlayMenuClicked(bool bPlay, QString sDID, void* pUser);
    void slot_btnStartPlayAllVideoClicked();

    void slot_bottomVideoTypeWidgetButtonClicked(int index);
    void slot_bottomVideoWndSwitchWidgetButtonClicked(int index);
    void slot_ReceiveQuitTheFullScreen(int nWndNum);
    void slot_cameraBrightnessChanged(int nValue);
    void slot_cameraContrastChanged(int nValue);
    void slot_presetBitComboxSetPresetClicked(int nPresetBitNum);
    void slot_presetBitComboxRunngingPresetClicked(int nPresetBitNum);
    void slot_SetTheCameraParamValues(QString sDID);

    void slot_GetTheRemoteSDCardItemsByDefaultCondition(QString sDID);
    void slot_btnRemoteSDCardWidgetQueryClicked(QString sDID, int nRecordType, QString sYearMonthDay);
    void slot_RemoteSDCardRecordWidgetTableviewRowDoubleClicked(int nSelectRow, QString sDID,
                                                                QList<REC_FILE_INFO> listAllRecFile);
    void slot_RemoteSDCardRecordPlayerBtnBackClicked();
    void slot_LocalVideoLibraryPlayButtonClicked(const QFileInfo& fileInfo);
    void slot_LocalVideoLibraryVideoPlayWidgetBackButtonClicked();
    void slot_LocalVideoLibraryCellDoubleClicked(const QFileInfo& fileInfo);
    void slot_loadAllTheLocalRecordImageFiles(QString sDID);
    void slot_gotoTheRemoteSDCardRecordPage(QString sDID);
    void slot_loadAllTheRemoteSDCardRecordFiles(QString sDID);

protected:
    void changeEvent(QEvent* e) override;

private slots:
    void slot_SingleClickedOneWidget(int nIndex, QString sDID, QString sCameraName);

private:
    void InitUI();
    void InitTheTreeWidgetList();
    void InitTheVideoPlayerWidget();
    void InitTheBottomWidget();
    void InitTheMiddleLocalRecordLibraryWidget();
    void InitTheMiddleLocalRecordPlayerWidget();
    void InitTheMiddleRemoteRecordLibraryWidget();
    void InitTheMiddleRemoteRecordPlayerWidget();
    void InitTheBottomLocalRecordLibraryControlWidget();
    void InitTheBottomLocalRecordPlayerControlWidget();
    void InitTheBottomRemoteRecordLibraryControlWidget();
    void InitTheBottomRemoteRecordPlayerControlWidget();
    void ConnectAllSlots();
    void SetTheStyleSheet();
    void DeInitAllTheWidget();
    void DeInitTheBottomWidget();
    void UpdateThePlayAllButtonStatus();
    // The layout bar marks the layout the grid shows (full screen keeps its own mark).
    void MarkTheShownLayout();
    QString PageTitle() const;
    // After the list was read again: the selected camera and the one named above the panes as they
    // are listed now (a deleted one goes, a renamed one shows its new name), and the panes' names.
    void ShowTheListedNames(const QList<CKCameraInfoObj>& cameras);
    // The chosen camera's name above the panes, shortened to the room it has.
    void ShowTheCameraName(const QString& sDID, const QString& sName);
    void ShowTheStacks(int middleAndBottomRight);
    QFormVideoPlayRightTreeItem* RowOf(const void* pUser) const;

    Ui_QFormVideoManager* ui = nullptr;
    MultiVideoWidget* m_pMultiVideoWidget = nullptr;
    QKVideoColorControlWidget* m_pVideoColorControlWidget = nullptr;
    QKVideoTypeControlWidget* m_pVideoTypeControlWidget = nullptr;
    QKVideoWndSwitchWidget* m_pVideoWndSwitchWidget = nullptr;
    QKVideoControlSelectAllWidget* m_pVideoControlSelectAllWidget = nullptr;
    QKVideoPresetBitControlWidget* m_pVideoPresetBitControlWidget = nullptr;
    QKLocalRecordLibraryControl* m_pLocalRecordLibraryControl = nullptr;
    QKLocalRecordLibraryWidget* m_pLocalRecordLibraryWidget = nullptr;
    QKLocalRecordPlayer* m_pLocalRecordPlayer = nullptr;
    QKLocalRecordPlayerControl* m_pLocalRecordPlayerControl = nullptr;
    QKRemoteRecordLibraryControl* m_pRemoteRecordLibraryControl = nullptr;
    QKRemoteRecordLibraryWidget* m_pRemoteRecordLibraryWidget = nullptr;
    QKRemoteRecordPlayer* m_pRemoteRecordPlayer = nullptr;
    QKRemoteRecordPlayerControl* m_pRemoteRecordPlayerControl = nullptr;

    bool m_bPlayAll = false;
    QStringList m_listDID;
    int m_nPageType = PageLive;
    int m_nChosenPaneCount = 1;
    QString m_strSelectedDID;
    QString m_strCameraNameDID;  // the camera named above the panes
    QString m_strCameraName;     // its name there, whole
};
