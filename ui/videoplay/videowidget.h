// One live pane of the video grid: paints its camera's latest frame (or the idle picture) inside
// a border that marks the grid's selection, carries the hover control bar with the pan-tilt
// arrows, and follows its camera's connection (re-requests after a reconnect, the relay time
// limit). Built in code. While it is on screen it asks its camera for pictures at its own size,
// so a paint only copies the picture; a hidden pane asks for none. A new picture repaints the
// pane alone: it is opaque (nothing beneath it is painted), and of the labels on it only the
// camera's name, drawn once per text, is painted with it. While the pane plays and its picture
// is not live (the camera is not connected, sends no pictures, or sends pictures it cannot show),
// the picture is shown grey and dark under a mark that says why, in the room the bar and the arrows
// leave as if they showed (none of them ever covers it; cut short, it is whole in a tooltip while the
// pointer rests on it, and only there, which lies clear of the bar and the arrows where the screen lets
// it and takes no clicks); the first new picture takes the mark away. One text at a time: while a
// notice shows over the pane (kept inside it at every size), the mark's text waits. A notice lasts its
// second, keeps clear of the bar and the arrows while they show, and where the pane has no room for
// them all, what is in its way makes way for that second. A notice never takes the pointer: the bar
// comes over it too.
//
// Ownership and threads: GUI thread only. The pane knows its camera by DID alone and looks it
// up in the registry for every action; it holds no camera object and no lock (a QPointer only
// tells whether the object the DID names now is the one it started). Frames and answers arrive
// from camera threads through queued connections, as values.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

#include "brqpanerules.h"
#include "jqp2p_api.h"
#include "qbrqcamera.h"

class BRQComTipDialog;
class MarkTip;
class MenuButton;
class QAction;
class QBRQCamera;
class QLabel;
class QPainter;
class QPushButton;
class QTimer;

class VideoWidget : public QWidget {
    Q_OBJECT
public:
    VideoWidget(QWidget* parent, int nIndex);
    ~VideoWidget() override;

    // ---- binding, start and stop (used by the grid) ----
    int SetDID(const QString& sDID);  // -1 for an empty DID, else 1
    QString GetDID() const { return m_strDID; }
    QString GetCameraName() const { return m_strCameraName; }
    // The bound camera's name from now on (the page's list read again: a rename shows at once).
    void UpdateTheCameraName(const QString& sName);
    int GetIndex() const { return m_nIndex; }
    int StartVideo();                    // 1 when the camera's video runs afterwards
    int StopVideo();                     // 1 when the camera's video no longer runs
    int StopAllPlaying();                // stops every stream, bar looks untouched
    bool IsThePlayWndHasVideoPlaying();  // busy: shows its camera's play (brqpane::PanePlay)

    // The pane's camera was deleted: the pane is bound to nothing and shows the idle picture.
    void ClearTheBinding();
    int SetThePlayWndSelected(bool bSelected);
    bool IsThePlayWndSelected() const { return m_bSelected; }
    int SetCameraBright(int nValue);
    int SetCameraContrast(int nValue);
    int SetPresetBit(int n);
    int RunPresetBit(int n);

    // ---- control bar (the pane builds it itself) ----
    QWidget* LoadControlBar();
    // Sizes the bar and the arrows and places them over the pane (brqpane::PlaceTheBar); no layout
    // holds them, so showing them never changes the pane's size.
    void ResizeTheVideoMenuSize();
    int SnapPicture();
    int StartVideoRecord();
    int SetResolution(int nIndex);
    void SetTheStartVideoButtonStyle(bool bOn);
    void SetTheStartRecordButtonStyle(bool bOn);
    void SetTheStartAudioButtonStyle(bool bOn);
    void SetTheStartTalkButtonStyle(bool bOn);
    void SetTheInfrateIRLedButtonStyle(bool bOn);
    void SetTheHFlipButtonStyle(bool bOn);
    void SetTheVFlipButtonStyle(bool bOn);
    void ShowTheCameraDisConnectMsg();
    void ClearTheCameraName();
    // The looks StopVideo leaves, without the stops.
    void RecoverAllTheButtonStatusStyle();

    // ---- notices over the picture ----
    void ShowTheAutoHideMsgTip(const QString& sText);   // talk answers, near the bottom
    void ShowTheAutoHideMsgTip2(const QString& sText);  // every other notice
    BRQComTipDialog* Notice() const { return m_pMsgTip; }

    // ---- state the page and the tests read ----
    int GetVideoStatus() const { return m_nVideoStatus; }
    int GetConnectStatus() const { return m_nCameraConnectStatus; }
    QImage ShownImage() const { return m_imageShown; }
    // Where the shown camera picture is painted; empty while the idle picture shows.
    QRect ShownPictureRect() const;
    // The text of the mark over a picture that is not live; empty while there is none.
    QString LiveMarkText() const;
    // The mark's short text where the pane has no room for the whole (which its tooltip holds);
    // empty where the mark has none.
    QString LiveMarkShortText() const;
    // The mark's whole text where the pane shows it cut short or its short text: the tooltip of its
    // plate. Empty otherwise.
    QString LiveMarkTip() const { return m_strMarkTip; }
    // The mark's text as the last paint drew it (cut short where the pane is narrow), its lines as
    // they show (a word broken inside ends its line with a hyphen) and its plate; empty when that
    // paint drew none.
    QString PaintedLiveMarkText() const { return m_strMarkPainted; }
    QStringList PaintedLiveMarkLines() const { return m_listMarkPainted; }
    QRect PaintedLiveMarkRect() const { return m_rectMarkPainted; }

    // The relay time limit in ms (180000); tests shorten it.
    static void SetRelayTimeLimitMs(int ms);
    static int RelayTimeLimitMs();
    // How long a playing pane of a connected camera waits for a picture before it marks the
    // picture as not live, in ms (5000); tests shorten it. Taken at each start.
    static void SetStallLimitMs(int ms);

signals:
    void DbClickWidget(int nIndex);
    void signal_updateUI();
    void signal_StopTimer();
    void signal_RestartTheTimer();
    void signal_ClickedWidget(int nIndex);
    void signal_MousePressed(int nIndex);
    void signal_MouseRelease(int nIndex);
    void signal_SingleClickedWidget(int nIndex, QString sDID, QString sCameraName);
    void signal_didTheVideoPlayStatusChanged(bool bPlaying, QString sDID);

public slots:
    void slot_updateUI();
    // Camera signals (connected by ConnectAllSlots).
    void slot_DeviceStatusChanged(QString sDID, int nStatus);
    void slot_talkRequestStatusChanged(QString sDID, int nTalkRequesStatus, int nTalkStatus);
    void slot_ReceiveOneQImageNotify(QString sDID, const QImage& image, int nTimeTamp);
    void slot_audioStatusChanged(int nStatus);
    void slot_videoRecordStatusChanged(int nStatus);
    void slot_videoRecordFailed(int nReason);
    // The camera's pictures are refused for their size, cannot be read, or are refused for their cost
    // (more scans than a picture may have): the mark says so once they have gone on for a while with
    // none shown (brqpane::LiveMark; refused ones at once before the play's first picture), until a
    // stop, a new play or binding, or a picture.
    void slot_videoPicturesRefused(QString sDID, int nWidth, int nHeight);
    void slot_videoPicturesUnreadable(QString sDID);
    void slot_videoPicturesTooCostly(QString sDID);
    void slot_videoStatusChanged(int nStatus);
    void slot_talkStatusChanged(int nStatus);

    // Bar buttons.
    void OnClickedPlayVideo();
    void OnClickedSnapshot();
    void OnClickedRecordVideo();
    void OnClickedListenDev();
    void OnClickedSpeakDev();
    void OnClickedInfrate();
    void OnClickedVFlip();
    void OnClickedHorFlip();
    void OnTriggeredQuality(QAction* action);
    void OnHideCtrlBar();
    void slot_updateTheMenuStatus();

    // Pan-tilt arrows: held down moves the head.
    void slot_btnPTZUpMousePressed();
    void slot_btnPTZUpMouseRelease();
    void slot_btnPTZDownMousePressed();
    void slot_btnPTZDownMouseRelease();
    void slot_btnPTZLeftMousePressed();
    void slot_btnPTZLeftMouseRelease();
    void slot_btnPTZRightMousePressed();
    void slot_btnPTZRightMouseRelease();
    void slot_btnPTZMiddleStartClicked() {}

protected:
    // A tooltip request shows the mark's whole text where the pointer rests on its plate.
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void InitData();
    void LoadLayout();
    void ConnectAllSlots();
    void SetTheStyleSheet();
    void ClearAllResource();
    void StopAllPlayingWhenDisconnected();
    void ArmTheRelayTimeLimit();
    void OnRelayTimeLimit(const QString& sDID, uint64_t startNo);
    // The bar and the arrows under the pointer (bShow) or not; a notice keeps clear of them.
    void ShowTheBar(bool bShow);
    // The bar and the arrows show while the pointer has them shown, but for what makes way for the
    // notice while it shows (an arrow held down stays until it is let go: hidden, it would never hear
    // its release and the head would go on moving).
    void ShowTheBarAndArrows();
    // Where the bar and the arrows go at the pane's size, in the language shown.
    brqpane::BarPlaces PlacesOfTheBar();
    // The height of the row of the camera's name as it is with a name in it, shown or not yet.
    int TopRowHeight();
    // The quality menu's text of a choice (0 High, 1 Middle, 2 Low).
    static QString QualityText(int nChoice);
    // The quality button and its items in the current language.
    void RetranslateTheBar();
    QBRQCamera* Camera() const;
    // True when the camera is connected (its status read afresh); otherwise says why not.
    bool RequireConnectedCamera();
    // A notice at least nHeight high and never lower than its text needs (bRoomAround: with room
    // around the text as well), its bottom nBottomGap above the pane's bottom; brqpane::PlaceNotice
    // keeps it inside the pane and clear of the bar and the arrows.
    void ShowTip(const QString& sText, int nBottomGap, int nHeight, bool bRoomAround);
    // Places the notice as ShowTip was asked, at the pane's size now and beside the bar and the arrows
    // while they show.
    void PlaceTheNotice();
    // A notice shows over the pane (then the live mark's text waits).
    bool IsANoticeUp() const;
    // A failure notice: what failed, then why (a brq::MediaFailure value) on a second line.
    static QString MediaFailureNotice(const QString& sWhat, int nReason);
    // Shows it as ShowTheAutoHideMsgTip2 does, with room around its text.
    void ShowTheFailureNotice(const QString& sText);
    // The play the refusal was told in has ended, or a picture is shown.
    void ForgetTheRefusal();
    void MovePTZ(int nDirection);
    void StopPTZ();
    // Asks the bound camera for pictures at the pane's size while the pane is connected to it
    // and on screen; otherwise tells it the pane takes none.
    void AskForPictures();
    void StopPictures(QBRQCamera* camera);
    // The camera's name over the picture while a picture is shown, nothing while idle.
    void UpdateTheNameLabel();
    const QImage& IdlePicture();
    // The live mark follows the pane's play (`fresh`: a play begins now); its check ticks only
    // while the pane plays on screen.
    void FollowThePlay(bool fresh = false);
    // Repaints when the mark to show has changed.
    void CheckTheLiveMark();
    void PaintTheLiveMark(QPainter& painter, const QRect& picture);
    // Where the mark's text goes at the pane's size and in the language shown (brqpane::PlaceMarkText),
    // made again only when one of them or the text has changed; the tooltip holds the whole text
    // where it is cut short (not from a paint: bTooltip false).
    const brqpane::MarkTextPlace& PlaceOfTheMarkText(const QString& sText, bool bTooltip);
    // The tooltip as the mark now needs it.
    void UpdateTheMarkTip();
    // The whole text the plate's tooltip shows (empty: none); one showing another text goes at once.
    void SetTheMarkTip(const QString& sTip);
    // Takes the plate's tooltip down where it shows.
    void HideTheMarkTip();
    bool IsTheMarkTipUp() const;

    int m_nIndex = 0;
    QTimer* m_pHideTimer = nullptr;
    QImage m_imageShown;
    QPoint m_ptLastCursor;
    QWidget* m_pControlBar = nullptr;
    MenuButton* m_pBtnVideoQuality = nullptr;
    QPushButton* m_pBtnPlayVideo = nullptr;
    QPushButton* m_pBtnSnapPicture = nullptr;
    QPushButton* m_pBtnRecordVideo = nullptr;
    QPushButton* m_pBtnListen = nullptr;
    QPushButton* m_pBtnTalk = nullptr;
    QPushButton* m_pBtnInfrate = nullptr;
    QPushButton* m_pBtnVFlip = nullptr;
    QPushButton* m_pBtnHFlip = nullptr;
    QLabel* m_pLabelTopLeftIcon = nullptr;
    QLabel* m_pLabelTopCameraName = nullptr;
    QLabel* m_pLabelTopTime = nullptr;
    QLabel* m_pLabelPTZUpLeft = nullptr;
    QLabel* m_pLabelPTZUpRight = nullptr;
    QLabel* m_pLabelPTZDownLeft = nullptr;
    QLabel* m_pLabelPTZDownRight = nullptr;
    QPushButton* m_pBtnMiddleStartStop = nullptr;
    QPushButton* m_pBtnPTZUp = nullptr;
    QPushButton* m_pBtnPTZDown = nullptr;
    QPushButton* m_pBtnPTZLeft = nullptr;
    QPushButton* m_pBtnPTZRight = nullptr;
    QString m_strDID;
    QString m_strCameraName;
    int m_nVideoStatus = BRQ_MEDIA_STATUS_STOPPED;
    int m_nAudioStatus = BRQ_MEDIA_STATUS_STOPPED;
    int m_nTalkStatus = BRQ_MEDIA_STATUS_STOPPED;
    int m_nVideoRecordStatus = BRQ_MEDIA_STATUS_STOPPED;
    bool m_bVFlip = false;
    bool m_bHFlip = false;
    bool m_bInfrateOn = false;
    bool m_bSelected = false;
    BRQComTipDialog* m_pMsgTip = nullptr;
    int m_nTalkRequestStatus = 0;
    int m_nCameraConnectStatus = JQP2P_STATUS_UNKNOWN;
    int m_nSavedAudioStatus = -1;
    int m_nSavedTalkStatus = -1;
    int m_nSavedVideoStatus = -1;
    int m_nSavedRecordStatus = -1;
    brqpane::RelayLimit m_relayLimit;
    bool m_bWantsPictures = false;               // connected to the camera's pictures
    bool m_bOnScreen = false;                    // between a show and a hide event
    QImage m_imageIdleScaled;                    // the idle picture at the pane's size, made once per size
    int m_nQualityChoice = 1;                    // the last quality chosen (0 High, 1 Middle, 2 Low)
    brqpane::RefusedPicturesHold m_refusedHold;  // the size the refused pictures declare
    // The last notice's place as ShowTip was asked for it, and where it went.
    int m_nNoticeGap = 60;
    int m_nNoticeHeight = 60;
    bool m_bNoticeRoomAround = false;
    brqpane::NoticePlace m_noticePlace;
    bool m_bBarShown = false;  // the pointer has the bar and the arrows shown

    // The play the pane shows, and the camera object it started (the DID may name a new one).
    brqpane::PanePlay m_play;
    QPointer<QBRQCamera> m_pPlayedCamera;
    // What the name label was last given.
    QString m_strNameShown;
    // Whether the picture is live, the mark the pane shows, and the check of pictures that stall.
    brqpane::LiveMark m_liveMark;
    brqpane::LiveMark::Shown m_liveMarkShown;
    QTimer* m_pLiveCheckTimer = nullptr;
    QImage m_imageGreyed;  // the picture under the mark, in grey
    qint64 m_nGreyedKey = 0;
    QString m_strMarkPainted;  // what the last paint drew of the mark's text, its lines, and where
    QStringList m_listMarkPainted;
    QRect m_rectMarkPainted;
    QString m_strMarkTip;           // the plate's tooltip: the whole text where it is cut short
    MarkTip* m_pMarkTip = nullptr;  // its window, made when first shown
    // The mark text's place and what it was made for (text, pane size, the bar's place: it stands
    // for the language's quality texts).
    brqpane::MarkTextPlace m_markPlace;
    QString m_strMarkPlaced;
    QSize m_sizeMarkPlaced;
    QRect m_rectMarkPlacedBar;
    QString m_strMarkFitted;         // the text placed: the whole or the short
    bool m_bMarkHyphenated = false;  // its words wider than a line are broken with a hyphen
};
