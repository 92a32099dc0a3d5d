// Leak-check suppressions of every widget test program: the offscreen platform plugin never
// frees its screen objects, and QtWebKit keeps process-wide caches until exit. Both are
// uninstrumented system libraries; nothing of ours is involved.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QOffscreenIntegration\n"
           "leak:libQt5WebKit.so\n";
}
