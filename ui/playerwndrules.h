// Decisions of the single-camera player window: where its button bar and name label go, and when
// a camera call counts as done. Plain functions, no widgets.
#pragma once

#include <QRect>
#include <QSize>

namespace playerwnd {

const int kBarWidth = 380;
const int kBarHeight = 40;

// The bar as it is made: centred, its top 60 pixels above the window's bottom (integer halves
// round toward zero, so a window narrower than the bar gives a negative x).
QRect BarRectWhenMade(int windowWidth, int windowHeight);
// The bar placed again after a resize, from its current size: centred, 20 pixels above the
// bottom, then back to 380 x 40.
QRect BarRectAfterResize(int windowWidth, int windowHeight, const QSize& barSize);
// The camera-name label along the top.
QRect NameLabelRect(int windowWidth);

enum class Call {
    StartVideo,
    StopVideo,
    StartRecord,
    StopRecord,
    StartAudio,
    StopAudio,
    StartTalk,
    StopTalk,
    PanTilt,
    Flip,
};

// Whether the camera's result of the call means it was done: a stream start reports 1 or 0
// (it runs, or ran already), a recording a non-negative writer result, a talk request, pan-tilt
// step or flip 0 (sent); negative results (-6 not connected, link errors) are failures. A stop
// always leaves its stream stopped.
bool Succeeded(Call call, int result);

}  // namespace playerwnd
