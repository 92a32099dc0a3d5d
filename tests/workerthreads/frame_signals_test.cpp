// The signals that point into a buffer their sender fills again (the frame and picture data of
// the camera session, of both video workers and of the raw YUV file player, and the bytes of the
// camera's snapshot answer) connect only through
// brq::ConnectDirect: any other connection to one of them (queued, blocking queued, automatic,
// even a plain direct QObject::connect) fails loudly, and a connection through ConnectDirect runs
// its receiver inside the emission, on the emitting thread. The senders' other signals connect
// as they always did.
#include <gtest/gtest.h>

#include <QObject>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "brqdirectonly.h"
#include "brqremoterecordvideothread.h"
#include "qbrqplayvideothread.h"
#include "workerthreadstest.h"
#include "yuvfilethread.h"

namespace {

struct Senders {
    std::unique_ptr<QBRQCamera> camera = workertest::MakeCamera(0);
    QBRQPlayVideoThread live{workertest::kDid, camera.get()};
    BRQRemoteRecordVideoThread playback{workertest::kDid, camera.get()};
    YUVFileThread file;
};

// A receiver connected to one signal with QObject::connect and the given type.
struct Case {
    std::string name;
    std::function<void(Senders&, QObject& receiver, Qt::ConnectionType)> connect;
};

template <class Sender, class Signal>
Case Plain(const char* name, Sender* (*of)(Senders&), Signal signal) {
    return {name, [of, signal](Senders& s, QObject& receiver, Qt::ConnectionType type) {
                QObject::connect(
                    of(s), signal, &receiver, [] {}, type);
            }};
}

QBRQCamera* Camera(Senders& s) {
    return s.camera.get();
}
QBRQPlayVideoThread* Live(Senders& s) {
    return &s.live;
}
BRQRemoteRecordVideoThread* Playback(Senders& s) {
    return &s.playback;
}
YUVFileThread* File(Senders& s) {
    return &s.file;
}

std::vector<Case> DirectOnly() {
    using C = QBRQCamera;
    using L = QBRQPlayVideoThread;
    using P = BRQRemoteRecordVideoThread;
    return {
        Plain("QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify", Camera, &C::signal_ReceiveOneMJPEGImageDataNotify),
        Plain("QBRQCamera::signal_ReceiveOneYUVDataFrameNotify", Camera, &C::signal_ReceiveOneYUVDataFrameNotify),
        Plain("QBRQCamera::signal_ReceiveOneRGB24DataFrameNotify", Camera, &C::signal_ReceiveOneRGB24DataFrameNotify),
        Plain("QBRQCamera::signal_ReceiveOneH264DataFrameNotify", Camera, &C::signal_ReceiveOneH264DataFrameNotify),
        Plain("QBRQCamera::signal_ReceiveOneVideoFrameData", Camera, &C::signal_ReceiveOneVideoFrameData),
        Plain("QBRQCamera::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify", Camera,
              &C::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify),
        Plain("QBRQCamera::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify", Camera,
              &C::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify),
        Plain("QBRQCamera::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify", Camera,
              &C::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify),
        Plain("QBRQCamera::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify", Camera,
              &C::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify),
        Plain("QBRQCamera::signal_SucceedSnapOnePictureData", Camera, &C::signal_SucceedSnapOnePictureData),
        Plain("QBRQPlayVideoThread::signal_ReceiveOneVideoFrameData", Live, &L::signal_ReceiveOneVideoFrameData),
        Plain("QBRQPlayVideoThread::signal_ReceiveOneMJPEGImageDataNotify", Live,
              &L::signal_ReceiveOneMJPEGImageDataNotify),
        Plain("QBRQPlayVideoThread::signal_ReceiveOneH264DataFrameNotify", Live,
              &L::signal_ReceiveOneH264DataFrameNotify),
        Plain("QBRQPlayVideoThread::signal_ReceiveOneYUVDataFrameNotify", Live,
              &L::signal_ReceiveOneYUVDataFrameNotify),
        Plain("QBRQPlayVideoThread::signal_ReceiveOneRGB24DataFrameNotify", Live,
              &L::signal_ReceiveOneRGB24DataFrameNotify),
        Plain("QBRQPlayVideoThread::signal_ReceiveOneQImageNotify", Live, &L::signal_ReceiveOneQImageNotify),
        Plain("QBRQPlayVideoThread::signal_ReceiveOneMJPEGImageNotify", Live, &L::signal_ReceiveOneMJPEGImageNotify),
        Plain("BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify", Playback,
              &P::signal_ReceiveOneOneRemotePlaybackMJPEGImageDataNotify),
        Plain("BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify", Playback,
              &P::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify),
        Plain("BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify", Playback,
              &P::signal_ReceiveOneOneRemotePlaybackRGB24DataFrameNotify),
        Plain("BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify", Playback,
              &P::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify),
        Plain("YUVFileThread::ReadDataRGB", File, &YUVFileThread::ReadDataRGB),
    };
}

// The critical lines about a refused connection.
struct CriticalLines {
    static QStringList& Lines() {
        static QStringList lines;
        return lines;
    }
    static void Keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg && text.contains(QStringLiteral("hands out a buffer"))) Lines() << text;
    }
};

// The connection fails loudly: a debug or sanitizer build ends the program with the signal's name,
// any other build logs it as critical.
void ExpectRefused(const Case& c, Qt::ConnectionType type) {
    const auto connect = [&] {
        Senders s;
        QObject receiver;
        c.connect(s, receiver, type);
    };
    if (brq::DirectOnlyFailsFatally()) {
        EXPECT_DEATH(connect(), c.name + " hands out a buffer its sender fills again");
    } else {
        CriticalLines::Lines().clear();
        const QtMessageHandler previous = qInstallMessageHandler(&CriticalLines::Keep);
        connect();
        qInstallMessageHandler(previous);
        ASSERT_EQ(CriticalLines::Lines().size(), 1);
        EXPECT_TRUE(CriticalLines::Lines().first().startsWith(QString::fromStdString(c.name)));
    }
}

TEST(FrameSignals, EveryOneRefusesAQueuedConnection) {
    // Each death test runs in a program of its own, started afresh: the fake device link and Qt
    // have threads of their own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : DirectOnly()) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c, Qt::QueuedConnection);
    }
}

TEST(FrameSignals, EveryOtherWayToConnectIsRefusedToo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        Qt::ConnectionType type;
    } ways[] = {
        {"QBRQCamera::signal_ReceiveOneMJPEGImageDataNotify", Qt::BlockingQueuedConnection},
        {"QBRQPlayVideoThread::signal_ReceiveOneQImageNotify", Qt::AutoConnection},
        {"BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackH264DataFrameNotify", Qt::AutoConnection},
        {"YUVFileThread::ReadDataRGB", Qt::DirectConnection},
    };
    const std::vector<Case> cases = DirectOnly();
    for (const auto& way : ways) {
        SCOPED_TRACE(std::string(way.name) + " type " + std::to_string(static_cast<int>(way.type)));
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const Case& x) { return x.name == way.name; });
        ASSERT_NE(c, cases.end());
        ExpectRefused(*c, way.type);
    }
}

// Through ConnectDirect each sender's signal reaches its receiver inside the emission, on the
// emitting thread, while the receiver lives on this one; the picture signals of the camera session,
// which carry their own copy, still connect queued.
TEST(FrameSignals, ConnectDirectRunsTheReceiverOnTheEmittingThread) {
    Senders s;
    QObject receiver;
    std::vector<std::thread::id> ranOn;
    const auto note = [&ranOn] { ranOn.push_back(std::this_thread::get_id()); };
    brq::ConnectDirect(s.camera.get(), &QBRQCamera::signal_ReceiveOneH264DataFrameNotify, &receiver,
                       [note](QString, const char*, int, int, int) { note(); });
    brq::ConnectDirect(&s.live, &QBRQPlayVideoThread::signal_ReceiveOneQImageNotify, &receiver,
                       [note](QString, const QImage*, int) { note(); });
    brq::ConnectDirect(&s.playback, &BRQRemoteRecordVideoThread::signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify,
                       [note](QString, const char*, int, int, int, int) { note(); });
    brq::ConnectDirect(&s.file, &YUVFileThread::ReadDataRGB, &receiver,
                       [note](const unsigned char*, int, int) { note(); });
    EXPECT_TRUE(QObject::connect(
        s.camera.get(), &QBRQCamera::signal_ReceiveOneQImageNotify, &receiver, [](QString, const QImage&, int) {},
        Qt::QueuedConnection));

    std::thread::id emitter;
    std::thread worker([&] {
        emitter = std::this_thread::get_id();
        const char byte = 0;
        const QImage picture;
        emit s.camera->signal_ReceiveOneH264DataFrameNotify(workertest::kDid, &byte, 1, 0, 0);
        emit s.live.signal_ReceiveOneQImageNotify(workertest::kDid, &picture, 0);
        emit s.playback.signal_ReceiveOneOneRemotePlaybackYUVDataFrameNotify(workertest::kDid, &byte, 1, 2, 2, 0);
        const unsigned char pixel[3] = {};
        emit s.file.ReadDataRGB(pixel, 1, 1);
    });
    worker.join();
    ASSERT_EQ(ranOn.size(), 4u);
    for (const std::thread::id& id : ranOn) EXPECT_EQ(id, emitter);
}

}  // namespace
