// The program: one instance per machine, the main window centred on the desktop (or hidden with
// "//min"), the event loop (which SIGTERM, SIGINT and SIGHUP end as closing the window does),
// then the quit in a fixed order: recordings, window, camera registry, single-instance segment, and
// the process ends (vantrelapp::EndTheProgram). An exit() from inside the event loop (Qt's own when
// the display goes) closes only what outlives the process (recordings, settings, the cameras' links)
// and ends it there (vantrelapp::QuitAtAnExit). The quit is bounded from its first stop
// (brqquitdeadline.h). The standard streams go through the program's pump from the start
// (brqoutputpump.h): no thread waits on them, whatever they do.
#include "brqlogcategories.h"
#include "vantrelapp.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QSharedMemory>

#include <pthread.h>
#include <unistd.h>

// The application's log lock (process-wide).
pthread_mutex_t g_lockLog_JQP2P_BRQ;

namespace {

// Names the segment whose existence marks a running instance.
const char kSingleInstanceKey[] = "VANTREL2CLIENT0SINGLE01";
static_assert(sizeof(kSingleInstanceKey) - 1 == 23, "the single-instance key has 23 characters");

enum class InstanceClaim { Claimed, OtherRunning, Failed };

// A segment that can be attached was made by a running instance or left by one that crashed.
// Letting it go removes it when nobody else holds it; creating it then tells the two apart.
InstanceClaim ClaimTheSingleInstance(QSharedMemory& segment) {
    if (segment.attach(QSharedMemory::ReadWrite)) segment.detach();
    if (segment.create(1, QSharedMemory::ReadWrite)) return InstanceClaim::Claimed;
    return segment.error() == QSharedMemory::AlreadyExists ? InstanceClaim::OtherRunning : InstanceClaim::Failed;
}

}  // namespace

int main(int argc, char** argv) {
    vantrelapp::SetUpTheProcess();
    auto* app = new QApplication(argc, argv);
    QSharedMemory* segment = nullptr;
    MainWidget* window = nullptr;
    int result = 0;
    try {
        segment = new QSharedMemory();
        segment->setKey(QString::fromLatin1(kSingleInstanceKey));
        switch (ClaimTheSingleInstance(*segment)) {
        case InstanceClaim::Claimed: break;
        case InstanceClaim::OtherRunning:
            QMessageBox::information(nullptr, QStringLiteral("Information"),
                                     QStringLiteral("This program is running already."), QMessageBox::Yes);
            delete segment;
            delete app;
            return 0;
        case InstanceClaim::Failed:
            delete segment;
            delete app;
            return -1;
        }

        pthread_mutex_init(&g_lockLog_JQP2P_BRQ, nullptr);
        window = vantrelapp::StartTheProgram(QCoreApplication::arguments());
        result = app->exec();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
        result = 0;
    } catch (...) {
        qCDebug(lcUi) << "Exception: unknown";
        result = 0;
    }

    vantrelapp::EndTheProgram(window, result, [segment]() { delete segment; });
}
