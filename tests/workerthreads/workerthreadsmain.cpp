// The worker thread tests run with an application object: the video worker's picture collects
// and the microphone's blocks travel through the test thread's event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>

// Qt is not built with the thread sanitizer, so it cannot see that a queued call hands its
// event and arguments to the receiver's thread through a mutex inside libQt5Core.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt5Core.so.5\nrace:QObject::event\nrace:QCoreApplicationPrivate::sendPostedEvents\n";
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
