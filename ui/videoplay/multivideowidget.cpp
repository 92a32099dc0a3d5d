/*
 * Holds nine video panes in a grid and shows them as a layout of up to 3x3, or one pane enlarged.
 * The panes are made once and live as long as the grid; a change of layout only places and hides
 * them, so a pane's index stays the same throughout. What the panes report is relayed as the
 * grid's own signals, and the last pane reported becomes the selected index that the preset and
 * colour calls use. Starting a camera binds it to a pane, brings that pane into view and then
 * starts the video; stopping and searching go through all nine panes, hidden ones included.
 */
#include "multivideowidget.h"

#include <QDebug>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>

#include "brqcameradirectory.h"
#include "brqlogcategories.h"
#include "brqpanerules.h"
#include "qbrqcamera.h"
#include "videowidget.h"

MultiVideoWidget::MultiVideoWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("MultiVideoWidget");
    try {
        LoadLayout();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
    m_nTotalWndNum = 1;
    setAttribute(Qt::WA_MouseTracking);
}

MultiVideoWidget::~MultiVideoWidget() {
    qCDebug(lcUi) << "析构函数调用：--~MultiVideoWidget()";
    // The panes go with the grid's base part; what they report while they go is no longer
    // relayed by a grid that is half gone.
    for (VideoWidget* pane : m_pVideoWidgets) {
        if (pane != nullptr) QObject::disconnect(pane, nullptr, this, nullptr);
    }
}

void MultiVideoWidget::LoadLayout() {
    m_pGridLayout = new QGridLayout();
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
    m_pGridLayout->setSpacing(0);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Panes are numbered row by row: row 1, column 2 is pane 5.
            const int index = row * 3 + column;
            auto* pane = new VideoWidget(this, index);
            connect(pane, &VideoWidget::DbClickWidget, this, &MultiVideoWidget::OnDbClickWidget);
            connect(pane, &VideoWidget::signal_ClickedWidget, this, &MultiVideoWidget::slot_ClickedOneWidget);
            connect(pane, &VideoWidget::signal_MousePressed, this, &MultiVideoWidget::slot_MousePressedOneWidget);
            connect(pane, &VideoWidget::signal_MouseRelease, this, &MultiVideoWidget::slot_MouseReleaseOneWidget);
            // DbClickWidget has two slots here, and Qt calls them in the order they were
            // connected: OnDbClickWidget() has changed the view by the time
            // signal_DbClickOneWidget goes out.
            connect(pane, &VideoWidget::DbClickWidget, this, &MultiVideoWidget::slot_DbClickOneWidget);
            connect(pane, &VideoWidget::signal_SingleClickedWidget, this,
                    &MultiVideoWidget::slot_SingleClickedOneWidget);
            connect(pane, &VideoWidget::signal_didTheVideoPlayStatusChanged, this,
                    &MultiVideoWidget::signal_didTheVideoPlayStatusChanged);
            m_pGridLayout->addWidget(pane, row, column);
            m_pVideoWidgets[index] = pane;
        }
    }
    setLayout(m_pGridLayout);
}

VideoWidget* MultiVideoWidget::Pane(int nIndex) const {
    return nIndex >= 0 && nIndex < 9 ? m_pVideoWidgets[nIndex] : nullptr;
}

// ---------------------------------------------------------------- layouts

void MultiVideoWidget::SetVideos(int nRows, int nColumns) {
    // A size outside 1 to 3 leaves the present layout as it is.
    if (nRows > 3 || nColumns > 3 || nRows < 1 || nColumns < 1) return;
    // The panes of the old layout leave the grid before the new row and column counts are stored,
    // because the same pane may get another cell.
    for (int i = 0; i < ShownPaneCount(); ++i) {
        m_pGridLayout->removeWidget(m_pVideoWidgets[i]);
        m_pVideoWidgets[i]->setVisible(false);
    }
    m_nRows = nRows;
    m_nColumns = nColumns;
    for (int row = 0; row < m_nRows; ++row) {
        for (int column = 0; column < m_nColumns; ++column) {
            // The index runs by the new column count: pane 2 is at row 0, column 2 in a 3x3
            // layout, but at row 1, column 0 in a 2x2 one.
            VideoWidget* pane = m_pVideoWidgets[row * m_nColumns + column];
            m_pGridLayout->addWidget(pane, row, column);
            pane->setVisible(true);
        }
    }
    // Every layout change ends an enlargement; OnDbClickWidget() relies on this to go back.
    m_bEnlarged = false;
    m_nEnlargedIndex = -1;
    m_nTotalWndNum = ShownPaneCount();
}

void MultiVideoWidget::SwitchToOneWnd() {
    SetVideos(1, 1);
}

void MultiVideoWidget::SwicthToFourWnd() {
    SetVideos(2, 2);
}

void MultiVideoWidget::SwitchToNineWnd() {
    SetVideos(3, 3);
}

// ---------------------------------------------------------------- selection

void MultiVideoWidget::slot_ClickedOneWidget(int nIndex) {
    // The highlight is cleared on all shown panes first, so at most one of them carries it. An
    // index outside the layout highlights none but is still stored; the methods that use the
    // stored index check its range.
    for (int i = 0; i < ShownPaneCount(); ++i) m_pVideoWidgets[i]->SetThePlayWndSelected(false);
    if (nIndex >= 0 && nIndex < ShownPaneCount()) m_pVideoWidgets[nIndex]->SetThePlayWndSelected(true);
    emit signal_ClickedOneWidget(nIndex);
    m_nSelectedIndex = nIndex;
    qCDebug(lcUi) << "MultiVideoWidget::slot_ClickedOneWidget() current select index=" << m_nSelectedIndex;
}

// Unlike a click, a press moves the selected index but not the highlight; the release,
// double-click and single-click relays below do the same. Each emits its signal before it stores
// the index, so a directly connected receiver that asks for the selected pane's DID still gets the
// previous one.
void MultiVideoWidget::slot_MousePressedOneWidget(int nIndex) {
    emit signal_MousePressedOneWidget(nIndex);
    m_nSelectedIndex = nIndex;
    qCDebug(lcUi) << "MultiVideoWidget::slot_MousePressedOneWidget() current select index=" << m_nSelectedIndex;
}

void MultiVideoWidget::slot_MouseReleaseOneWidget(int nIndex) {
    emit signal_MouseReleaseOneWidget(nIndex);
    m_nSelectedIndex = nIndex;
    qCDebug(lcUi) << "MultiVideoWidget::slot_MouseReleaseOneWidget() current select index=" << m_nSelectedIndex;
}

void MultiVideoWidget::slot_DbClickOneWidget(int nIndex) {
    emit signal_DbClickOneWidget(nIndex);
    m_nSelectedIndex = nIndex;
    qCDebug(lcUi) << "MultiVideoWidget::slot_DbClickOneWidget() current select index=" << m_nSelectedIndex;
}

void MultiVideoWidget::slot_SingleClickedOneWidget(int nIndex, QString sDID, QString sCameraName) {
    emit signal_SingleClickedOneWidget(nIndex, sDID, sCameraName);
    m_nSelectedIndex = nIndex;
    qCDebug(lcUi) << "MultiVideoWidget::slot_SingleClickedOneWidget() current select index=" << m_nSelectedIndex;
}

// Switches between the layout and one enlarged pane. Enlarging only hides the other panes and
// leaves the row and column counts alone, so the next double-click can restore them: in a 2x2
// layout, a double-click on pane 1 hides panes 0, 2 and 3, and the next one calls SetVideos(2, 2).
void MultiVideoWidget::OnDbClickWidget(int nIndex) {
    if (m_bEnlarged) {
        SetVideos(m_nRows, m_nColumns);
        return;
    }
    for (int i = 0; i < 9; ++i) m_pVideoWidgets[i]->setVisible(i == nIndex);
    m_bEnlarged = true;
    m_nEnlargedIndex = nIndex;
}

// ---------------------------------------------------------------- full screen

void MultiVideoWidget::OnClickedFullScreen() {
    if (isFullScreen()) return;
    // Full screen applies to windows only, so the grid is first made a window of its own. Changing
    // the flags hides the widget; showFullScreen() shows it again.
    setWindowFlags(Qt::Dialog);
    showFullScreen();
}

void MultiVideoWidget::QuitTheFullScreen() {
    // Sent while the grid is still a full-screen window, with the pane count of the last layout
    // set.
    emit signal_QuitTheFullScreenNotify(m_nTotalWndNum);
    showNormal();
    setWindowFlags(Qt::SubWindow);
    // Needed because setWindowFlags() has hidden the widget again.
    show();
}

void MultiVideoWidget::keyPressEvent(QKeyEvent* e) {
    if (isFullScreen() && e->key() == Qt::Key_Escape) {
        QuitTheFullScreen();
        return;
    }
    QWidget::keyPressEvent(e);
}

void MultiVideoWidget::mousePressEvent(QMouseEvent* e) {
    // buttons() holds every button that is down, so a right press with the left button held does
    // not leave full screen.
    if (isFullScreen() && e->buttons() == Qt::RightButton) {
        QuitTheFullScreen();
        return;
    }
    QWidget::mousePressEvent(e);
}

void MultiVideoWidget::changeEvent(QEvent*) {}

// ---------------------------------------------------------------- start and stop

bool MultiVideoWidget::StartVideoPlayInPane(int nIndex, const QString& sDID) {
    VideoWidget* pane = Pane(nIndex);
    if (pane == nullptr || pane->SetDID(sDID) < 0) return false;
    ShowPane(nIndex);
    pane->StartVideo();
    qCDebug(lcUi) << "成功播放视频在窗口：" << nIndex;
    return true;
}

bool MultiVideoWidget::StopVideoPlay(const QString& sDID) {
    bool stopped = false;
    bool result = false;
    // Covers hidden panes too, since a camera can go on playing outside the current layout. The
    // result is false when no pane was playing this DID.
    for (VideoWidget* pane : m_pVideoWidgets) {
        if (pane->GetDID() != sDID || !pane->IsThePlayWndHasVideoPlaying()) continue;
        result = pane->StopVideo() != 0;
        stopped = true;
        qCDebug(lcUi) << "MultiVideoWidget::StopVideoPlay() did=" << sDID
                      << "; bResult=" << (result ? "true" : "false");
        pane->update();
    }
    return stopped && result;
}

int MultiVideoWidget::PaneOfPlayingCamera(const QString& sDID) {
    if (sDID.isEmpty()) return -1;
    for (int i = 0; i < 9; ++i) {
        VideoWidget* pane = m_pVideoWidgets[i];
        if (pane->GetDID() == sDID && pane->IsThePlayWndHasVideoPlaying()) return i;
    }
    return -1;
}

bool MultiVideoWidget::IsPaneInView(int nIndex) const {
    if (nIndex < 0 || nIndex >= ShownPaneCount()) return false;
    // While a pane is enlarged it is the only one in view, though the others still belong to the
    // layout.
    return !m_bEnlarged || m_nEnlargedIndex == nIndex;
}

void MultiVideoWidget::ShowPane(int nIndex) {
    if (nIndex < 0 || nIndex >= 9 || IsPaneInView(nIndex)) return;
    const int panes = brqpane::PaneCountShowing(nIndex, ShownPaneCount());
    // Turns the pane count into the side of a square layout: 1 gives 1, 4 gives 2 and anything
    // else gives 3. Where another pane was enlarged, SetVideos() ends that even if the side stays
    // the same.
    const int side = panes == 1 ? 1 : panes == 4 ? 2 : 3;
    SetVideos(side, side);
}

QList<bool> MultiVideoWidget::BusyPanes() {
    QList<bool> busy;
    // The position in the list is the pane's index, which PlanPlayAll() needs to name the panes it
    // picks.
    for (VideoWidget* pane : m_pVideoWidgets) busy.append(pane->IsThePlayWndHasVideoPlaying());
    return busy;
}

int MultiVideoWidget::ClearTheCamera(const QString& sDID) {
    // An empty DID would match each pane whose own DID is empty.
    if (sDID.isEmpty()) return 0;
    int n = 0;
    for (VideoWidget* pane : m_pVideoWidgets) {
        if (pane->GetDID() != sDID) continue;
        pane->ClearTheBinding();
        ++n;
    }
    return n;
}

bool MultiVideoWidget::StartAllVideoPlay(const QStringList& listDID) {
    QList<brqpane::PlayAllCandidate> candidates;
    for (const QString& did : listDID) {
        brqpane::PlayAllCandidate c;
        c.did = did;
        // A DID the directory does not know still becomes a candidate, with the default flags, so
        // the candidates keep the order of the list.
        if (QBRQCamera* camera = BRQCameraDirectory::Current()->GetCameraControllerObjByID(did)) {
            c.connected = camera->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED;
            c.playing = camera->GetVideoStatus() == BRQ_MEDIA_STATUS_RUNNING;
        }
        candidates.append(c);
    }
    // A camera that already plays keeps its pane, which stays in view; each other one takes the
    // next idle pane.
    const brqpane::PlayAllPlan plan = brqpane::PlanPlayAll(candidates, BusyPanes());
    m_listPlayAll = plan.picked;
    if (!plan.any) return false;
    // The layout is set before the starts, so that the planned panes are in view and the starts
    // need not change it one by one. With nothing to play, the return above has left it untouched.
    SetVideos(plan.rows, plan.columns);
    // toStart and panes run in parallel: the camera at position i goes to the pane whose index is
    // at position i.
    for (int i = 0; i < plan.toStart.size(); ++i) StartVideoPlayInPane(plan.panes.at(i), plan.toStart.at(i));
    return true;
}

bool MultiVideoWidget::StopAllVideoPlay() {
    bool result = false;
    for (VideoWidget* pane : m_pVideoWidgets) {
        if (pane->IsThePlayWndHasVideoPlaying()) result = pane->StopVideo() != 0;
    }
    // Repainted in a second pass, once every playing pane has been told to stop.
    for (VideoWidget* pane : m_pVideoWidgets) pane->update();
    return result;
}

int MultiVideoWidget::GetCurrentPlayingWndNum() {
    int n = 0;
    for (VideoWidget* pane : m_pVideoWidgets) {
        if (pane->IsThePlayWndHasVideoPlaying()) ++n;
    }
    return n;
}

int MultiVideoWidget::UpdateAllWnd() {
    for (int i = 0; i < ShownPaneCount(); ++i) m_pVideoWidgets[i]->update();
    return 1;
}

QString MultiVideoWidget::GetTheCurrrentSelectedWndDID() {
    // The selected index outlives a change of layout: with pane 7 selected, a switch to 2x2 leaves
    // it at 7, out of range, and the answer is an empty DID.
    if (m_nSelectedIndex < 0 || m_nSelectedIndex >= ShownPaneCount()) return QString();
    return m_pVideoWidgets[m_nSelectedIndex]->GetDID();
}

// ---------------------------------------------------------------- presets and colour

bool MultiVideoWidget::slot_SetPresetBit(int nIndex, int nPresetBit) {
    qCDebug(lcUi) << "MultiVideoWidget::slot_SetPresetBit() presetbit=" << nPresetBit;
    // Only a pane of the current layout can be addressed; another index gives false and reaches no
    // camera. The three methods below keep the same rule.
    if (nIndex < 0 || nIndex >= ShownPaneCount()) return false;
    return m_pVideoWidgets[nIndex]->SetPresetBit(nPresetBit) != 0;
}

bool MultiVideoWidget::slot_RunPresetBit(int nIndex, int nPresetBit) {
    qCDebug(lcUi) << "MultiVideoWidget::slot_RunPresetBit() presetbit=" << nPresetBit;
    if (nIndex < 0 || nIndex >= ShownPaneCount()) return false;
    return m_pVideoWidgets[nIndex]->RunPresetBit(nPresetBit) != 0;
}

bool MultiVideoWidget::slot_SetContrast(int nIndex, int nContrast) {
    if (nIndex < 0 || nIndex >= ShownPaneCount()) return false;
    return m_pVideoWidgets[nIndex]->SetCameraContrast(nContrast) != 0;
}

bool MultiVideoWidget::slot_SetBrightness(int nIndex, int nBrightness) {
    if (nIndex < 0 || nIndex >= ShownPaneCount()) return false;
    return m_pVideoWidgets[nIndex]->SetCameraBright(nBrightness) != 0;
}

// This and the three calls below act on the selected pane through the slots above, whose range
// check also covers a selected index that the current layout no longer has.
bool MultiVideoWidget::SetPresetBit(int nPresetBit) {
    return slot_SetPresetBit(m_nSelectedIndex, nPresetBit);
}
bool MultiVideoWidget::RunPresetBit(int nPresetBit) {
    return slot_RunPresetBit(m_nSelectedIndex, nPresetBit);
}
bool MultiVideoWidget::SetContrast(int nContrast) {
    return slot_SetContrast(m_nSelectedIndex, nContrast);
}
bool MultiVideoWidget::SetBrightness(int nBrightness) {
    return slot_SetBrightness(m_nSelectedIndex, nBrightness);
}
