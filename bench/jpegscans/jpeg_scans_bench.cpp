// What one JPEG costs the live worker's read at a pane's size (400x225) and whole, in processor
// time: pictures of 4096x2304 of every kind (baseline, progressive, arithmetic-coded, grey, CMYK
// and YCCK progressive), and a hostile camera's frames of 12, 102 and 393 KB (the largest the link
// passes) whose last scan is repeated over and over. Then a camera session on the fake device link:
// the 393 KB frame sent while live video runs, and how long StopVideo() takes once the worker has
// taken it (wall clock). Run it from a build without sanitizers:
//   build-release/bench/jpegscans/jpeg_scans_bench
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include "brqdirectonly.h"
#include "brqpicturereader.h"
#include "fakelink.h"
#include "jpegmaking.h"
#include "jqvideo.h"
#include "qbrqcamera.h"

namespace {

using Bytes = std::vector<uint8_t>;
const char* kDid = "TEST-000001-BENCH";

double ThreadCpuMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

// The best of `runs` reads at size, in processor milliseconds, and the result of the last.
double ReadMs(const Bytes& jpeg, const QSize& size, int runs, int* result) {
    JQVideoScaler* scaler = nullptr;
    JQVideo_CreateScaler(&scaler);
    QImage scratch, target;
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const double t0 = ThreadCpuMs();
        *result = int(brq::ReadJpegInto(reinterpret_cast<const char*>(jpeg.data()), int(jpeg.size()), size, &scratch,
                                        scaler, &target));
        best = std::min(best, ThreadCpuMs() - t0);
    }
    JQVideo_DestroyScaler(&scaler);
    return best;
}

// StopVideo() while the worker reads the frame, in wall-clock milliseconds.
double StopDuringDecode(const Bytes& jpeg) {
    JQP2P_INIT_ENTRY entry{};
    std::strcpy(entry.szDidPrefix, "TEST");
    JQP2P_Initialize(&entry, 1);
    JQP2P_AV_PARAMETER av{};
    av.nVideoCodec = JQP2P_CODEC_MJPEG;
    fakelink::SetAVParameter(av, 0);
    fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
    QBRQCamera cam(kDid, "admin", "secret");
    std::atomic<int> taken{0};
    brq::ConnectDirect(&cam, &QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify, &cam,
                       [&](QString, const char*, int, int) { ++taken; });
    int pane = 0;
    cam.AskForLivePictures(&pane, QSize(400, 225));
    cam.ConnectToDevice();
    QElapsedTimer wait;
    wait.start();
    while (cam.GetCameraStatus() != JQP2P_STATUS_CONNECTED && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (cam.StartVideo() != 1) return -1;
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_MJPEG;
    head.byFrameType = JQ_AV_FRAME_JPEG;
    head.nLen = uint32_t(jpeg.size());
    fakelink::DeliverFrame(kDid, head, jpeg.data(), head.nLen);
    while (taken.load() == 0 && wait.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QElapsedTimer stop;
    stop.start();
    cam.StopVideo();
    const double ms = double(stop.nsecsElapsed()) * 1e-6;
    cam.StopLivePictures(&pane);
    fakelink::Reset();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int w = 4096, h = 2304;
    const QSize pane(400, 225), whole(w, h);
    using jqtest::JpegColours;
    const struct {
        const char* name;
        jqtest::JpegKind kind;
    } kinds[] = {
        {"baseline", {JpegColours::Colour, false, false}},
        {"progressive", {JpegColours::Colour, true, false}},
        {"arithmetic", {JpegColours::Colour, false, true}},
        {"arithmetic progressive", {JpegColours::Colour, true, true}},
        {"grey progressive", {JpegColours::Grey, true, false}},
        {"CMYK progressive", {JpegColours::Cmyk, true, false}},
        {"YCCK progressive", {JpegColours::Ycck, true, false}},
    };
    std::printf("%-26s %9s %6s %12s %12s %7s\n", "4096x2304 picture", "bytes", "scans", "pane ms", "whole ms",
                "result");
    for (const auto& k : kinds) {
        const Bytes jpeg = jqtest::MakeJpeg(w, h, k.kind);
        int r1 = 0, r2 = 0;
        const double atPane = ReadMs(jpeg, pane, 3, &r1);
        const double atWhole = ReadMs(jpeg, whole, 3, &r2);
        std::printf("%-26s %9zu %6d %12.1f %12.1f %4d %d\n", k.name, jpeg.size(), jqtest::CountScans(jpeg), atPane,
                    atWhole, r1, r2);
    }
    std::printf("\n%-26s %9s %6s %12s %12s %7s\n", "repeated scan", "bytes", "scans", "pane ms", "whole ms", "result");
    for (const size_t kb : {size_t{12}, size_t{102}, size_t{393}}) {
        const Bytes jpeg = jqtest::RepeatedScanJpegOfBytes(w, h, kb * 1000);
        int r1 = 0, r2 = 0;
        const double atPane = ReadMs(jpeg, pane, 1, &r1);
        const double atWhole = kb == 12 ? ReadMs(jpeg, whole, 1, &r2) : -1;
        std::printf("%-26s %9zu %6d %12.1f %12.1f %4d %d\n", "4096x2304", jpeg.size(), jqtest::CountScans(jpeg), atPane,
                    atWhole, r1, r2);
    }
    std::printf("\nStopVideo() while the worker reads the 393 KB frame: %.1f ms\n",
                StopDuringDecode(jqtest::RepeatedScanJpegOfBytes(w, h, 393000)));
    return 0;
}
