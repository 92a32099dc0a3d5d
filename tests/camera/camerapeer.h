// Test access to a camera object's rings, flags and decoders, and capture of everything the
// process writes (stdout, stderr and the Qt message handler).
//
// Threads: the capture's Qt message handler runs on whichever thread logs; the captured messages
// are kept under Lock(), a leaf lock, which Text() also takes to read them.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryFile>

#include "jqaudio.h"
#include "qbrqcamera.h"
#include "verboselog.h"

// Gives tests direct access to a camera's private state, builds the rings and frames they feed it,
// and captures what the process prints. Ring accessors return the pointer by reference, so a test
// can plant a ring as well as inspect one, while the plain status getters return a copy. A capture
// redirects stdout and stderr into a temporary file and collects Qt messages in a shared list;
// Stop() restores the outputs, and Text() joins both sources before or after that.
class QBRQCameraTestPeer {
public:
    static QBRQCCircleBuf*& LiveVideoRing(QBRQCamera& c) { return c.m_pLiveStreamVideoBuf; }
    static QBRQCCircleBuf*& LiveSoundRing(QBRQCamera& c) { return c.m_pLiveStreamAudioBuf; }
    static QBRQCCircleBuf*& TalkRing(QBRQCamera& c) { return c.m_pLiveStreamTalkBuf; }
    static QBRQCCircleBuf*& PlaybackVideoRing(QBRQCamera& c) { return c.m_pRemotePlaybackVideoBuf; }
    static QBRQCCircleBuf*& PlaybackSoundRing(QBRQCamera& c) { return c.m_pRemotePlaybackAudioBuf; }
    static std::atomic<int>& LiveVideoRunning(QBRQCamera& c) { return c.m_bVideoPlayThreadRuning; }
    static std::atomic<int>& LiveSoundRunning(QBRQCamera& c) { return c.m_bAudioPlayThreadRuning; }
    static std::atomic<int>& TalkRunning(QBRQCamera& c) { return c.m_bTalkThreadRuning; }
    static std::atomic<int>& PlaybackVideoRunning(QBRQCamera& c) { return c.m_bRemoteRecordVideoThreadRuning; }
    static std::atomic<int>& PlaybackSoundRunning(QBRQCamera& c) { return c.m_bRemoteRecordAudioThreadRuning; }
    static std::atomic<int>& ConnectStatus(QBRQCamera& c) { return c.m_nCameraConnectStatus; }
    static int TalkRequestStatus(QBRQCamera& c) { return c.m_nTalkRequestStatus; }
    static int VideoStatus(QBRQCamera& c) { return c.m_nVideoStatus; }
    static int AudioStatus(QBRQCamera& c) { return c.m_nAudioStatus; }
    static int TalkStatus(QBRQCamera& c) { return c.m_nTalkStatus; }
    static int RecordStatus(QBRQCamera& c) { return c.m_nVideoRecordStatus; }
    static bool AnyWorkerHandle(QBRQCamera& c) {
        return c.m_TalkThreadHandle != 0 || c.m_PlayAudioThreadHandle != 0 || c.m_PlayVideoThreadHandle != 0 ||
               c.m_RemoteRecordVideoThreadHandle != 0 || c.m_RemoteRecordAudioThreadHandle != 0;
    }
    // The four live decoders in the order G.726, ADPCM, G.711, AAC.
    static std::vector<AudioManagerTool*> LiveDecoders(QBRQCamera& c) {
        return {c.m_pG726AudioCodec, c.m_pADPCMAudioCodec, c.m_pG711AudioCodec, c.m_pAACAudioCodec};
    }
    // The playback decoders that do not exist yet.
    static void MakePlaybackDecoders(QBRQCamera& c) {
        // Creates a decoder only where the slot is empty; overwriting a live pointer would lose
        // the decoder behind it.
        if (!c.m_pRemoteG726AudioCodec) JQAudio_Create(JQAUDIO_G726, &c.m_pRemoteG726AudioCodec);
        if (!c.m_pRemoteADPCMAudioCodec) JQAudio_Create(JQAUDIO_ADPCM, &c.m_pRemoteADPCMAudioCodec);
        if (!c.m_pRemoteG711AudioCodec) JQAudio_Create(JQAUDIO_G711A, &c.m_pRemoteG711AudioCodec);
        if (!c.m_pRemoteAACAudioCodec) JQAudio_Create(JQAUDIO_AAC, &c.m_pRemoteAACAudioCodec);
    }
    static void DropLiveDecoder(QBRQCamera& c, uint32_t codec) {
        // Takes the address of the member itself, so that destroying and clearing act on the
        // camera's own field. A codec other than ADPCM, G.726 or G.711 selects the AAC slot.
        AudioManagerTool** d = codec == JQP2P_CODEC_ADPCM  ? &c.m_pADPCMAudioCodec
                               : codec == JQP2P_CODEC_G726 ? &c.m_pG726AudioCodec
                               : codec == JQP2P_CODEC_G711 ? &c.m_pG711AudioCodec
                                                           : &c.m_pAACAudioCodec;
        JQAudio_Destroy(d);
        *d = nullptr;
    }
};

namespace camtest {

// Returns an owning raw pointer; once it is stored in a camera's slot, the camera releases it.
inline QBRQCCircleBuf* MakeRing(int size) {
    auto* ring = new QBRQCCircleBuf(nullptr);
    ring->Create(size);
    return ring;
}

// Builds the head followed by payloadLen copies of fill: a payload of 500 gives 524 bytes with
// nLen = 500. Head fields without a parameter stay zero.
inline std::vector<char> Frame(uint32_t codec, uint8_t frameType, uint8_t source, uint32_t payloadLen,
                               char fill = 'p') {
    BRQ_STREAM_HEAD head;
    std::memset(&head, 0, sizeof head);
    head.nCodec = codec;
    head.byFrameType = frameType;
    head.bySource = source;
    head.nLen = payloadLen;
    std::vector<char> out(reinterpret_cast<char*>(&head), reinterpret_cast<char*>(&head) + sizeof head);
    out.insert(out.end(), payloadLen, fill);
    return out;
}

// Collects stdout, stderr and Qt messages written between construction and Text(), with the
// program's debug lines on.
class OutputCapture {
    // Declared first, so it is constructed before the redirection begins and destroyed after the
    // destructor has restored the streams.
    jqtest::VerboseLog m_verbose;

public:
    OutputCapture() {
        // Opening comes first because the temporary file has neither a handle nor a name until
        // then.
        m_file.open();
        // Text still buffered from before the capture must go to the old outputs, or it would turn
        // up in the file.
        std::fflush(stdout);
        std::fflush(stderr);
        m_savedOut = dup(STDOUT_FILENO);
        m_savedErr = dup(STDERR_FILENO);
        // Both descriptors share one open file and so one write position; stdout and stderr
        // therefore follow each other instead of overwriting.
        dup2(m_file.handle(), STDOUT_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
        {
            std::lock_guard<std::mutex> hold(Lock());
            // The list is static and shared by every capture, so messages from an earlier one are
            // dropped here. For the same reason two captures must not overlap.
            Messages().clear();
        }
        m_previous = qInstallMessageHandler(&OutputCapture::Handler);
    }
    ~OutputCapture() { Stop(); }

    void Stop() {
        // The saved descriptor doubles as the "still capturing" mark, which lets the destructor
        // follow an explicit Stop() without closing anything twice.
        if (m_savedOut < 0) return;
        qInstallMessageHandler(m_previous);
        // Flushed while the descriptors still point at the file; after the dup2 calls the buffered
        // tail would go to the real outputs.
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(m_savedOut, STDOUT_FILENO);
        dup2(m_savedErr, STDERR_FILENO);
        close(m_savedOut);
        close(m_savedErr);
        m_savedOut = m_savedErr = -1;
    }

    // Everything written so far (the streams, then the Qt messages).
    std::string Text() {
        std::fflush(stdout);
        std::fflush(stderr);
        std::string all;
        // Opens the file again by name to get a separate read position; reading through m_file's
        // handle would move the position that the redirected streams write at.
        FILE* f = std::fopen(m_file.fileName().toLocal8Bit().constData(), "rb");
        if (f) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) all.append(buf, n);
            std::fclose(f);
        }
        std::lock_guard<std::mutex> hold(Lock());
        for (const QString& m : Messages()) all += m.toStdString() + "\n";
        return all;
    }

private:
    static std::mutex& Lock() {
        static std::mutex m;
        return m;
    }
    static QStringList& Messages() {
        static QStringList l;
        return l;
    }
    // Static because Qt takes a plain function pointer, which is why the list and its lock are
    // static too. Messages are not passed on to the previous handler. Nothing under the lock may
    // log, since the mutex is not recursive.
    static void Handler(QtMsgType, const QMessageLogContext&, const QString& msg) {
        std::lock_guard<std::mutex> hold(Lock());
        Messages().append(msg);
    }

    QTemporaryFile m_file;
    int m_savedOut = -1;
    int m_savedErr = -1;
    QtMessageHandler m_previous = nullptr;
};

}  // namespace camtest
