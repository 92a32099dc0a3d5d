// The live grid: nine panes made once and shown 1x1, 2x2 or 3x3; the selected pane, a pane
// enlarged by a double click, full screen and back, binding a camera to an idle pane, play-all
// and stop-all, and the preset and colour commands of the selected pane. A pane is busy while it
// shows its camera's play (VideoWidget::IsThePlayWndHasVideoPlaying), idle otherwise. A smaller
// layout hides busy panes and leaves them playing; stops and counts reach them all the same.
//
// GUI thread only; no locks. The grid never holds a camera object: panes keep DIDs and the
// registry is asked whenever a camera is needed.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class VideoWidget;

class MultiVideoWidget : public QWidget {
    Q_OBJECT
public:
    explicit MultiVideoWidget(QWidget* parent = nullptr);
    ~MultiVideoWidget() override;

    void SetVideos(int nRows, int nColumns);
    void SwitchToOneWnd();
    void SwicthToFourWnd();
    void SwitchToNineWnd();
    // Binds the camera to pane nIndex, brings that pane into view and starts the camera there;
    // false when it could not be bound. Which pane a start takes is the live page's rule
    // (livevideo::PlaceOfStart).
    bool StartVideoPlayInPane(int nIndex, const QString& sDID);
    // Stop, stop-all and the count reach every pane that plays, shown or hidden by the layout.
    bool StopVideoPlay(const QString& sDID);
    // Plays every connected listed camera that does not play yet (brqpane::PlanPlayAll); false
    // when none is connected.
    bool StartAllVideoPlay(const QStringList& listDID);
    bool StopAllVideoPlay();
    int GetCurrentPlayingWndNum();
    // The pane that shows the camera's play, -1 when none does.
    int PaneOfPlayingCamera(const QString& sDID);
    // Whether pane nIndex is on screen: inside the layout and not hidden by an enlarged pane.
    bool IsPaneInView(int nIndex) const;
    // Brings pane nIndex into view: the smallest layout that holds it (never a smaller one than
    // shown), and no other pane enlarged.
    void ShowPane(int nIndex);
    // Whether each of the nine panes, by index, shows its camera's play (busy) or is idle.
    QList<bool> BusyPanes();
    // The camera was deleted: every pane bound to it (shown or not) is bound to nothing; the
    // number of such panes.
    int ClearTheCamera(const QString& sDID);
    int UpdateAllWnd();
    bool SetPresetBit(int nPresetBit);
    bool RunPresetBit(int nPresetBit);
    bool SetContrast(int nContrast);
    bool SetBrightness(int nBrightness);
    QString GetTheCurrrentSelectedWndDID();

    // ---- state the page and the tests read ----
    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    int GetPaneCount() const { return m_nTotalWndNum; }
    int GetSelectedIndex() const { return m_nSelectedIndex; }
    bool IsEnlarged() const { return m_bEnlarged; }
    QStringList GetPlayAllList() const { return m_listPlayAll; }
    VideoWidget* Pane(int nIndex) const;

signals:
    void signal_DbClickOneWidget(int nIndex);
    void signal_ClickedOneWidget(int nIndex);
    void signal_MousePressedOneWidget(int nIndex);
    void signal_MouseReleaseOneWidget(int nIndex);
    void signal_SingleClickedOneWidget(int nIndex, QString sDID, QString sCameraName);
    void signal_QuitTheFullScreenNotify(int nTotalWndNum);
    void signal_didTheVideoPlayStatusChanged(bool bPlaying, QString sDID);

public slots:
    void OnClickedFullScreen();
    void OnDbClickWidget(int nIndex);
    bool slot_SetPresetBit(int nIndex, int nPresetBit);
    bool slot_RunPresetBit(int nIndex, int nPresetBit);
    bool slot_SetContrast(int nIndex, int nContrast);
    bool slot_SetBrightness(int nIndex, int nBrightness);
    void slot_DbClickOneWidget(int nIndex);
    void slot_ClickedOneWidget(int nIndex);
    void slot_MousePressedOneWidget(int nIndex);
    void slot_MouseReleaseOneWidget(int nIndex);

private slots:
    void slot_SingleClickedOneWidget(int nIndex, QString sDID, QString sCameraName);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void LoadLayout();
    void QuitTheFullScreen();
    int ShownPaneCount() const { return m_nRows * m_nColumns; }

    int m_nRows = 3;
    int m_nColumns = 3;
    bool m_bEnlarged = false;
    int m_nEnlargedIndex = -1;  // the pane a double click enlarged
    QGridLayout* m_pGridLayout = nullptr;
    VideoWidget* m_pVideoWidgets[9] = {};
    int m_nSelectedIndex = 0;
    int m_nTotalWndNum = 1;
    QStringList m_listPlayAll;
};
