// How long deleting a camera holds the window: the main window (offscreen) on its device library
// page, cameras reached over the real transport and device link in a private network namespace,
// each deleted as a user does it (its cell checked, Delete pressed, the question answered Yes).
// Three kinds of camera are deleted, `--rounds` of each:
//   connecting   its servers never answer, so a connect attempt is under way
//   reconnecting a simulated camera that played and was killed; the link tries to connect again
//   playing      a simulated camera playing on the live page
// For each delete: the longest time the GUI thread did not come back to its event loop (a probe
// timer asks every millisecond) from the press to the rebuilt pages repainted, the GUI thread's
// processor time in that span, and the time until the camera's object has gone (its link closed).
// `--listed N` keeps N cameras listed while a camera is deleted or renamed: N - 1 more, registered
// at the servers but never started (offline; every second one with a stored icon), stay listed
// through the run. With them one more kind is deleted each round, the first listed (offline): every
// cell and row after it moves up; another offline camera is then added at the end.
// Beside the deletes, the same hold and processor time of what else rebuilds both pages' camera
// lists: each camera's add (as the add dialog does it, on the device library page), a rename of the
// connecting camera through the camera settings page (its name typed, Save pressed, the warning
// answered), a language switch there and back, and a status change of one camera.
// Started outside a private network namespace it runs itself again through tests/netns/netns-run.
//   cameradelete_bench [--rounds N] [--listed N] [--log]
//
// Threads: the GUI thread owns the window and takes every reading; the cameras and the fake servers
// are child processes.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <signal.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "adddevicedialog.h"
#include "benchrun.h"
#include "brqallocatorbounds.h"
#include "brqdeviceicon.h"
#include "initstring.h"
#include "jqp2p_api.h"
#include "liveclip.h"
#include "livehost.h"
#include "mainwidget.h"
#include "qbrqcamera.h"
#include "qformdeviceedit.h"
#include "qformdevicemanager.h"
#include "qformdevicesettablewidgetcellitem.h"
#include "qformvideomanager.h"
#include "qkcameramanager.h"
#include "restree.h"
#include "simworld.h"

namespace {

const char* kServers = "10.77.0.1,10.77.0.1,10.77.0.1,";
// No host answers there: a camera of this prefix is always connecting.
const char* kSilentServers = "10.77.0.203,10.77.0.204,10.77.0.205,";
const char* kPrefix = "DELB";
const char* kSilentPrefix = "DELS";
// The language types of the switch: German and back to English.
const int kGerman = 7;
const int kEnglish = 1;

// The calling thread's processor time, in ms.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The longest time between two turns of the GUI thread's event loop while it runs.
class LoopProbe {
public:
    LoopProbe() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void Start() {
        clock_.start();
        last_ = 0;
        longest_ = 0;
        timer_.start();
    }
    double Stop() {
        timer_.stop();
        longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
        return double(longest_) / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

struct Figures {
    std::vector<double> held;  // ms
    std::vector<double> cpu;   // ms, the GUI thread's
    std::vector<double> gone;  // ms
};

std::string Describe(std::vector<double> v) {
    if (v.empty()) return "none";
    std::sort(v.begin(), v.end());
    char text[96];
    std::snprintf(text, sizeof text, "min %.1f, median %.1f, max %.1f ms", v.front(), v[v.size() / 2], v.back());
    return text;
}

// "held median (max), GUI thread's processor time median (max)".
std::string DescribeHold(const Figures& f) {
    if (f.held.empty()) return "none";
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    char text[128];
    std::snprintf(text, sizeof text, "held %.1f (%.1f) ms, GUI thread's processor %.1f (%.1f) ms", median(f.held),
                  *std::max_element(f.held.begin(), f.held.end()), median(f.cpu),
                  *std::max_element(f.cpu.begin(), f.cpu.end()));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    brq::BoundTheAllocator();
    int rounds = 5;
    int listed = 1;
    bool log = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (a == "--listed" && i + 1 < argc)
            listed = std::atoi(argv[++i]);
        else if (a == "--log")
            log = true;
        else
            rounds = 0;
    }
    if (rounds < 1 || rounds > 100 || listed < 1 || listed > 200) {
        std::fprintf(stderr, "usage: %s [--rounds 1-100] [--listed 1-200] [--log]\n", argv[0]);
        return 2;
    }
    if (!benchrun::EnterPrivateNetns(argc, argv, JQ_NETNS_RUN)) return 1;
    signal(SIGPIPE, SIG_IGN);
    std::string error;
    const std::string clip = liveclip::MakeClip("/tmp/livepage_bench-" + std::to_string(getuid()), 640, 360, &error);
    if (clip.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    benchrun::SimWorld world(JQ_DELETE_SERVERS, JQ_DELETE_CAMERA);
    if (!world.Start("cameradelete_bench", "10.77.0.1", &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    FILE* report = livehost::TakeReport(log);
    if (!livehost::PrepareOffscreen()) {
        std::fprintf(report, "cannot make the temporary data folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    uitest::useResTree();

    JQP2P_INIT_ENTRY entries[2]{};
    const std::string init = jqtest::EncodeServerString(kServers);
    const std::string silent = jqtest::EncodeServerString(kSilentServers);
    std::strncpy(entries[0].szDidPrefix, kPrefix, sizeof entries[0].szDidPrefix - 1);
    std::strncpy(entries[0].szInitString, init.c_str(), sizeof entries[0].szInitString - 1);
    std::strncpy(entries[1].szDidPrefix, kSilentPrefix, sizeof entries[1].szDidPrefix - 1);
    std::strncpy(entries[1].szInitString, silent.c_str(), sizeof entries[1].szInitString - 1);
    JQP2P_Initialize(entries, 2);

    QKCameraManager* registry = QKCameraManager::GetInstance();
    registry->m_nAppLanguageType = 1;
    livehost::LivePage live = livehost::OpenLivePage(1280, 800, &error);
    if (live.page == nullptr) {
        std::fprintf(report, "%s\n", error.c_str());
        return 1;
    }
    MainWidget* window = live.window.get();
    auto* library = window->findChild<QFormDeviceManager*>();
    if (library == nullptr) {
        std::fprintf(report, "no device library page\n");
        return 1;
    }
    auto* deleteButton = library->findChild<QPushButton*>(QStringLiteral("pushButton_Delete"));
    if (deleteButton == nullptr) {
        std::fprintf(report, "no delete button\n");
        return 1;
    }
    // Answers the page's question with Yes, and a warning with Ok, as soon as it shows.
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
        }
    });
    std::fprintf(report, "load average before the run: %s\n", benchrun::FirstLine("/proc/loadavg").c_str());
    std::fprintf(report, "processors: %d on line\n", benchrun::OnlineProcessors());
    std::fprintf(report, "cameras listed at each delete and rename: %d\n", listed);

    LoopProbe probe;
    // The longest hold of the GUI thread and its processor time while work runs, answering boxes,
    // and while the window then repaints what it changed.
    auto measure = [&](Figures* f, const std::function<void()>& work) {
        answer.start();
        const double cpu = ThreadCpuMs();
        probe.Start();
        work();
        for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
        const double held = probe.Stop();
        f->cpu.push_back(ThreadCpuMs() - cpu);
        f->held.push_back(held);
        answer.stop();
    };
    auto insert = [&](const std::string& did) {
        CKCameraInfoObj info;
        info.m_strDID = QString::fromStdString(did);
        info.m_strDeviceName = info.m_strDID;
        info.m_strUserName = "admin";
        info.m_strPassword = QString::fromStdString(world.Password());
        if (!registry->InsertOneCameraInfo(info)) return false;
        // As the add dialog does: the pages list it.
        emit library->AddDialog()->signal_SucceedAddOneDevice();
        return true;
    };
    Figures added;
    // Adds a camera as the add dialog does, on the device library page; when timed, into added.
    auto add = [&](const std::string& did, bool timed) {
        window->gotoTheDeviceLibraryPage();
        QCoreApplication::processEvents();
        bool ok = false;
        if (timed)
            measure(&added, [&] { ok = insert(did); });
        else
            ok = insert(did);
        return ok ? registry->GetCameraControllerObjByID(QString::fromStdString(did)) : nullptr;
    };
    auto statusIs = [](QBRQCamera* camera, int status, int ms) {
        return QTest::qWaitFor([&] { return camera->GetCameraConnectStatus() == status; }, ms);
    };
    auto cellOf = [&](const std::string& did) -> QFormDeviceSetTableWidgetCellItem* {
        for (auto* c : library->Cells())
            if (c->m_cameraInfo.m_strDID == QString::fromStdString(did)) return c;
        return nullptr;
    };
    auto check = [](QFormDeviceSetTableWidgetCellItem* cell) {
        QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(cell->width() / 2, cell->height() - 5));
    };
    // Deletes the camera through the page; false when the page did not take it.
    auto remove = [&](const std::string& did, Figures* f) {
        window->gotoTheDeviceLibraryPage();
        QCoreApplication::processEvents();
        QFormDeviceSetTableWidgetCellItem* cell = cellOf(did);
        if (cell == nullptr) return false;
        check(cell);
        QPointer<QBRQCamera> object = registry->GetCameraControllerObjByID(QString::fromStdString(did));
        QElapsedTimer since;
        since.start();
        measure(f, [&] { QTest::mouseClick(deleteButton, Qt::LeftButton); });
        if (registry->GetCameraControllerObjByID(QString::fromStdString(did)) != nullptr) return false;
        if (!QTest::qWaitFor([&] { return object.isNull(); }, 30000)) return false;
        f->gone.push_back(double(since.nsecsElapsed()) / 1e6);
        return true;
    };
    Figures renamed;
    // Renames the camera on its settings page (chosen with Set on the device library page), as a
    // user does; false when the new name did not show in its cell.
    auto rename = [&](const std::string& did, const QString& name) {
        window->gotoTheDeviceLibraryPage();
        QCoreApplication::processEvents();
        QFormDeviceSetTableWidgetCellItem* cell = cellOf(did);
        auto* set = library->findChild<QPushButton*>(QStringLiteral("pushButton_Set"));
        if (cell == nullptr || set == nullptr) return false;
        check(cell);
        QTest::mouseClick(set, Qt::LeftButton);
        auto* edit = window->findChild<QFormDeviceEdit*>();
        auto* line = edit ? edit->findChild<QLineEdit*>(QStringLiteral("lineEdit_DeviceName")) : nullptr;
        auto* save = edit ? edit->findChild<QPushButton*>(QStringLiteral("pushButton_Save")) : nullptr;
        if (line == nullptr || save == nullptr ||
            !QTest::qWaitFor([&] { return line->isVisible() && line->text() == QString::fromStdString(did); }, 5000))
            return false;
        line->setText(name);
        measure(&renamed, [&] { QTest::mouseClick(save, Qt::LeftButton); });
        cell = cellOf(did);
        return library->isVisible() && cell != nullptr && cell->m_cameraInfo.m_strDeviceName == name;
    };
    Figures language;
    // Switches the language and waits until the device library's Delete caption shows it.
    auto switchLanguage = [&](int type) {
        auto* caption = library->findChild<QLabel*>(QStringLiteral("label_btnDelete"));
        const QString before = caption != nullptr ? caption->text() : QString();
        bool shown = false;
        measure(&language, [&] {
            registry->SetTheAppLanguage(type);
            shown = QTest::qWaitFor([&] { return caption != nullptr && caption->text() != before; }, 5000);
            QCoreApplication::processEvents();
        });
        return shown;
    };
    Figures status;
    // One camera's status as its link reports it (a queued signal), and back.
    auto changeStatus = [&](const std::string& did) {
        QBRQCamera* camera = registry->GetCameraControllerObjByID(QString::fromStdString(did));
        if (camera == nullptr) return false;
        const int now = camera->GetCameraConnectStatus();
        for (int next : {JQP2P_STATUS_CONNECTED, now})
            measure(&status, [&] {
                QMetaObject::invokeMethod(
                    camera,
                    [camera, did, next] { emit camera->signal_DeviceStatusChanged(QString::fromStdString(did), next); },
                    Qt::QueuedConnection);
                for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            });
        return true;
    };

    // The cameras listed beside the ones deleted: registered at the servers, never started. Every
    // second one played once and left its snapshot as its icon; the others show the default picture.
    QImage snapshot(320, 180, QImage::Format_RGB32);
    for (int y = 0; y < snapshot.height(); ++y)
        for (int x = 0; x < snapshot.width(); ++x) snapshot.setPixel(x, y, qRgb(x % 256, (x * y) % 256, y % 256));
    std::vector<std::string> offline;
    for (int i = 1; i < listed; ++i) {
        char did[32];
        std::snprintf(did, sizeof did, "%s-%06d-OFFLN", kPrefix, 900000 + i);
        if (i % 2 == 1 && !snapshot.save(brq::DeviceIconPath(QString::fromLatin1(did)), "JPG")) {
            std::fprintf(report, "%s: no icon saved\n", did);
            return 1;
        }
        if (add(did, false) == nullptr) {
            std::fprintf(report, "%s could not be added\n", did);
            return 1;
        }
        offline.push_back(did);
    }

    Figures connecting, reconnecting, playing, firstListed;
    for (int r = 0; r < rounds; ++r) {
        char did[32];
        // Connecting: the attempt is under way when the delete comes.
        std::snprintf(did, sizeof did, "%s-%06d-SLENT", kSilentPrefix, r + 1);
        QBRQCamera* camera = add(did, true);
        if (camera == nullptr || !statusIs(camera, JQP2P_STATUS_UNKNOWN, 10000)) {
            std::fprintf(report, "%s did not start connecting\n", did);
            return 1;
        }
        QTest::qWait(300);
        if (!rename(did, QStringLiteral("Renamed %1").arg(r + 1))) {
            std::fprintf(report, "%s: the rename did not go through\n", did);
            return 1;
        }
        if (!statusIs(camera, JQP2P_STATUS_UNKNOWN, 10000)) {
            std::fprintf(report, "%s did not start connecting again\n", did);
            return 1;
        }
        QTest::qWait(300);
        if (!remove(did, &connecting)) {
            std::fprintf(report, "%s: the delete did not go through\n", did);
            return 1;
        }

        // Playing, then reconnecting after the camera was killed.
        for (bool kill : {false, true}) {
            std::snprintf(did, sizeof did, "%s-%06d-%s", kPrefix, 2 * r + (kill ? 2 : 1), kill ? "LOSTC" : "PLAYS");
            const int sim = world.StartCamera(did, kServers, clip, 20);
            camera = world.WaitCamera(sim, 10000) ? add(did, true) : nullptr;
            if (camera == nullptr || !statusIs(camera, JQP2P_STATUS_CONNECTED, 30000)) {
                std::fprintf(report, "%s did not connect\n", did);
                return 1;
            }
            window->gotoTheVideoLibraryPage();
            live.page->PlayingTheVideo(QString::fromStdString(did));
            if (!QTest::qWaitFor([&] { return camera->GetVideoStatus() == BRQ_MEDIA_STATUS_RUNNING; }, 10000)) {
                std::fprintf(report, "%s did not play\n", did);
                return 1;
            }
            QTest::qWait(500);
            if (kill) {
                world.StopCamera(sim);
                // Lost, then the next attempt under way.
                if (!QTest::qWaitFor([&] { return camera->GetCameraConnectStatus() != JQP2P_STATUS_CONNECTED; },
                                     30000) ||
                    !statusIs(camera, JQP2P_STATUS_UNKNOWN, 30000)) {
                    std::fprintf(report, "%s: no reconnect seen (status %d)\n", did, camera->GetCameraConnectStatus());
                    return 1;
                }
                QTest::qWait(300);
            } else if (!offline.empty()) {
                const std::string& other = offline[static_cast<size_t>(r) % offline.size()];
                if (!changeStatus(other)) {
                    std::fprintf(report, "%s: no status change\n", other.c_str());
                    return 1;
                }
            }
            if (!remove(did, kill ? &reconnecting : &playing)) {
                std::fprintf(report, "%s: the delete did not go through\n", did);
                return 1;
            }
        }
        // The first listed camera (an offline one) deleted: every cell and row after it moves up.
        // Another offline one is added in its stead, at the end, so the count stays.
        if (!offline.empty()) {
            if (!remove(offline.front(), &firstListed)) {
                std::fprintf(report, "%s: the delete did not go through\n", offline.front().c_str());
                return 1;
            }
            offline.erase(offline.begin());
            std::snprintf(did, sizeof did, "%s-%06d-OFFLN", kPrefix, 950000 + r);
            if (add(did, true) == nullptr) {
                std::fprintf(report, "%s could not be added\n", did);
                return 1;
            }
            offline.push_back(did);
        }
        // A language switch there and back, on the device library page.
        window->gotoTheDeviceLibraryPage();
        QCoreApplication::processEvents();
        if (!switchLanguage(kGerman) || !switchLanguage(kEnglish)) {
            std::fprintf(report, "the language did not change\n");
            return 1;
        }
        std::fprintf(report, "round %d: held %.1f / %.1f / %.1f ms (connecting / reconnecting / playing)\n", r + 1,
                     connecting.held.back(), reconnecting.held.back(), playing.held.back());
        std::fflush(report);
    }
    std::fprintf(report, "the GUI thread held by a delete, from the press to the rebuilt page:\n");
    std::fprintf(report, "  connecting:   %s\n", Describe(connecting.held).c_str());
    std::fprintf(report, "  reconnecting: %s\n", Describe(reconnecting.held).c_str());
    std::fprintf(report, "  playing:      %s\n", Describe(playing.held).c_str());
    std::fprintf(report, "the object gone (its link closed) after the press:\n");
    std::fprintf(report, "  connecting:   %s\n", Describe(connecting.gone).c_str());
    std::fprintf(report, "  reconnecting: %s\n", Describe(reconnecting.gone).c_str());
    std::fprintf(report, "  playing:      %s\n", Describe(playing.gone).c_str());
    std::fprintf(report, "median (maximum) of the GUI thread's hold and its processor time in it, %d listed:\n",
                 listed);
    std::fprintf(report, "  delete, connecting:   %s\n", DescribeHold(connecting).c_str());
    std::fprintf(report, "  delete, reconnecting: %s\n", DescribeHold(reconnecting).c_str());
    std::fprintf(report, "  delete, playing:      %s\n", DescribeHold(playing).c_str());
    std::fprintf(report, "  delete, first listed: %s\n", DescribeHold(firstListed).c_str());
    std::fprintf(report, "  add:                  %s\n", DescribeHold(added).c_str());
    std::fprintf(report, "  rename:               %s\n", DescribeHold(renamed).c_str());
    std::fprintf(report, "  language switch:      %s\n", DescribeHold(language).c_str());
    std::fprintf(report, "  status change:        %s\n", DescribeHold(status).c_str());
    std::fprintf(report, "load average after the run: %s\n", benchrun::FirstLine("/proc/loadavg").c_str());
    std::fflush(report);
    window->StopAllVideoPlay();
    live.window.reset();
    registry->TearDownAtQuit();
    return 0;
}
