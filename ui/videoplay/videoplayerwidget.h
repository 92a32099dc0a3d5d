// A plain container of the live grid above a row of five layout buttons (one, four, nine and
// sixteen panes, full screen), for a window that wants the grid with buttons of its own. The
// buttons take their looks from a host's style sheet by their object names.
// GUI thread only.
#pragma once

#include <QWidget>

class MultiVideoWidget;

class VideoPlayerWidget : public QWidget {
    Q_OBJECT
public:
    explicit VideoPlayerWidget(QWidget* parent = nullptr);
    ~VideoPlayerWidget() override;

    void LoadLayout();
    MultiVideoWidget* LoadMultiVideo();
    QWidget* LoadControlBar();
    void refreshTheUI();

    MultiVideoWidget* Grid() const { return m_pMultiVideoWidget; }

public slots:
    void OnClickedSingleVideo();
    void OnClickedFourVideo();
    void OnClickedNineVideo();
    // The grid lays out at most 3 x 3: nothing changes.
    void OnClickedSixteenVideo();

protected:
    void changeEvent(QEvent* e) override;

private:
    MultiVideoWidget* m_pMultiVideoWidget = nullptr;
};
