/*
 * Stateless arithmetic and one result check: callers pass in sizes or a camera's result and act on
 * the answer themselves.
 */
#include "playerwndrules.h"

namespace playerwnd {

QRect BarRectWhenMade(int windowWidth, int windowHeight) {
    return QRect((windowWidth - kBarWidth) / 2, windowHeight - 60, kBarWidth, kBarHeight);
}

QRect BarRectAfterResize(int windowWidth, int windowHeight, const QSize& barSize) {
    // A 1000 x 700 window with a 380 x 40 bar gives x = 310 and y = 640, the place BarRectWhenMade
    // chose.
    return QRect((windowWidth - barSize.width()) / 2, windowHeight - barSize.height() - 20, kBarWidth, kBarHeight);
}

QRect NameLabelRect(int windowWidth) {
    return QRect(2, 8, windowWidth - 12, 25);
}

bool Succeeded(Call call, int result) {
    switch (call) {
    case Call::StartVideo:
    case Call::StartAudio:
    case Call::StartRecord: return result >= 0;
    case Call::StartTalk:
    case Call::PanTilt:
    case Call::Flip: return result == 0;
    case Call::StopVideo:
    case Call::StopRecord:
    case Call::StopAudio:
    case Call::StopTalk: return true;
    }
    return false;
}

}  // namespace playerwnd
