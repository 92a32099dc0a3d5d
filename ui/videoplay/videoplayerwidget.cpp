/*
 * Stacks a MultiVideoWidget above a bar of layout buttons and turns their clicks into grid sizes.
 * The constructor builds it all through LoadLayout, grid first and bar second. The pane buttons
 * reach the grid through this widget's slots, which call SetVideos, while the full screen button
 * is wired straight to the grid.
 */
#include "videoplayerwidget.h"

#include "brqlogcategories.h"
#include "multivideowidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

VideoPlayerWidget::VideoPlayerWidget(QWidget* parent) : QWidget(parent) {
    try {
        setAttribute(Qt::WA_MouseTracking);
        setObjectName(QStringLiteral("VideoPlayerWidget"));
        LoadLayout();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

VideoPlayerWidget::~VideoPlayerWidget() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~VideoPlayerWidget()";
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

// The grid has to be made before the bar, because LoadControlBar connects a button to
// m_pMultiVideoWidget, which is null until then. Runs once, from the constructor: Qt refuses a
// second layout on a widget that already has one.
void VideoPlayerWidget::LoadLayout() {
    auto* layout = new QVBoxLayout;
    layout->addWidget(LoadMultiVideo());
    QWidget* bar = LoadControlBar();
    bar->setObjectName(QStringLiteral("widgetVideoPlayControlBar"));
    layout->addWidget(bar);
    setLayout(layout);
}

MultiVideoWidget* VideoPlayerWidget::LoadMultiVideo() {
    m_pMultiVideoWidget = new MultiVideoWidget(this);
    // The grid's size hint becomes its minimum and it claims the spare room, so the bar below
    // stays at the height of its buttons.
    m_pMultiVideoWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pMultiVideoWidget->SetVideos(1, 1);
    return m_pMultiVideoWidget;
}

QWidget* VideoPlayerWidget::LoadControlBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    // Buttons appear from left to right in the order of these calls, and each gets only an object
    // name, no text.
    auto addButton = [bar, row](const char* name) {
        auto* button = new QPushButton(bar);
        button->setObjectName(QString::fromLatin1(name));
        row->addWidget(button);
        return button;
    };
    QPushButton* single = addButton("btnSingleVideo");
    QPushButton* four = addButton("btnFourVideo");
    QPushButton* nine = addButton("btnNineVideo");
    QPushButton* sixteen = addButton("btnSixteenVideo");
    QPushButton* fullScreen = addButton("btnFullScreen");
    // A stretching item of no size of its own after the last button takes up the spare width,
    // which keeps the buttons together at the left.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    connect(single, &QPushButton::clicked, this, &VideoPlayerWidget::OnClickedSingleVideo);
    connect(four, &QPushButton::clicked, this, &VideoPlayerWidget::OnClickedFourVideo);
    connect(nine, &QPushButton::clicked, this, &VideoPlayerWidget::OnClickedNineVideo);
    connect(sixteen, &QPushButton::clicked, this, &VideoPlayerWidget::OnClickedSixteenVideo);
    connect(fullScreen, &QPushButton::clicked, m_pMultiVideoWidget, &MultiVideoWidget::OnClickedFullScreen);
    return bar;
}

void VideoPlayerWidget::OnClickedSingleVideo() {
    m_pMultiVideoWidget->SetVideos(1, 1);
}

// Two by two gives the four panes; the other slots pass their side length in the same way, as 3
// and 3 for nine.
void VideoPlayerWidget::OnClickedFourVideo() {
    m_pMultiVideoWidget->SetVideos(2, 2);
}

void VideoPlayerWidget::OnClickedNineVideo() {
    m_pMultiVideoWidget->SetVideos(3, 3);
}

void VideoPlayerWidget::OnClickedSixteenVideo() {
    m_pMultiVideoWidget->SetVideos(4, 4);
}

void VideoPlayerWidget::refreshTheUI() {}

// The widget has no texts of its own.
void VideoPlayerWidget::changeEvent(QEvent* e) {
    Q_UNUSED(e)
}
