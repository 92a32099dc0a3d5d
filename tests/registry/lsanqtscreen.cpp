// The offscreen platform plugin never frees its screen objects; nothing of ours is involved.
// Full stacks on allocation let the suppression match them through Qt's frames.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\nleak:QScreen::QScreen\nleak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\nleak:QOffscreenIntegration\n";
}
