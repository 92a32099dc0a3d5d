// Helpers of the recording tests: a camera session connected on the fake device link, the test
// clips cut into camera frames, and what ffprobe and ffmpeg read back from a file.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fakelink.h"
#include "h264split.h"
#include "mediafixtures.h"
#include "qbrqcamera.h"
#include "waitfor.h"

namespace recordtest {

using jqtest::Bytes;

using jqtest::WaitFor;

// Standard output of a shell command (bounded by the tool's own end).
inline std::string Run(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

inline std::string Quoted(const QString& path) {
    return "'" + path.toStdString() + "'";
}

// Frames of the video stream as ffprobe decodes them; -1 when it cannot read the file.
inline int ProbeFrames(const QString& path) {
    const std::string out =
        Run(std::string(JQ_FFPROBE) +
            " -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 " +
            Quoted(path) + " 2>/dev/null");
    if (out.empty() || out[0] < '0' || out[0] > '9') return -1;
    return std::atoi(out.c_str());
}

inline std::string ProbeCodec(const QString& path) {
    std::string out =
        Run(std::string(JQ_FFPROBE) + " -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 " +
            Quoted(path) + " 2>/dev/null");
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// One flag per packet in file order: true for a packet marked as a key frame.
inline std::vector<bool> ProbeKeyFlags(const QString& path) {
    const std::string out =
        Run(std::string(JQ_FFPROBE) + " -v error -select_streams v:0 -show_entries packet=flags -of csv=p=0 " +
            Quoted(path) + " 2>/dev/null");
    std::vector<bool> keys;
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        if (end > at) keys.push_back(out[at] == 'K');
        at = end + 1;
    }
    return keys;
}

// What the decoder says while decoding the whole video stream (empty: no complaint).
inline std::string DecodeErrors(const QString& path) {
    return Run(std::string(JQ_FFPROBE) +
               " -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames " + Quoted(path) +
               " 2>&1 >/dev/null");
}

inline QStringList FilesOf(const QString& folder, const QString& pattern) {
    QStringList out;
    for (const QString& f : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name)) out << QDir(folder).filePath(f);
    return out;
}

struct Frame {
    Bytes payload;
    bool key;  // holds an IDR picture (with SPS and PPS in front)
};

inline std::vector<Frame> ClipFrames(const char* path) {
    std::vector<Frame> frames;
    for (Bytes& au : jqtest::SplitAccessUnits(jqtest::ReadFile(path))) {
        const int t = jqtest::FirstNalType(au);
        frames.push_back({std::move(au), t == 7 || t == 5});
    }
    return frames;
}

inline Bytes Jpeg(int i) {
    char path[512];
    std::snprintf(path, sizeof path, JQ_MEDIA_JPEG_PATTERN, 1 + (i % JQ_MEDIA_JPEG_COUNT));
    return jqtest::ReadFile(path);
}

inline bool DeliverH264(const char* did, const Frame& f, uint32_t time) {
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_H264;
    head.byFrameType = f.key ? JQ_AV_FRAME_KEY : JQ_AV_FRAME_PREDICTED;
    head.nLen = static_cast<uint32_t>(f.payload.size());
    head.nTimestamp = time;
    return fakelink::DeliverFrame(did, head, f.payload.data(), head.nLen);
}

inline bool DeliverJpeg(const char* did, const Bytes& jpeg, uint32_t time) {
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_MJPEG;
    head.byFrameType = JQ_AV_FRAME_JPEG;
    head.nLen = static_cast<uint32_t>(jpeg.size());
    head.nTimestamp = time;
    return fakelink::DeliverFrame(did, head, jpeg.data(), head.nLen);
}

// AV parameters of a camera whose parameters name this video codec.
inline JQP2P_AV_PARAMETER AvParameters(int videoCodec) {
    JQP2P_AV_PARAMETER av{};
    av.nVideoCodec = videoCodec;
    av.nAudioCodec = JQP2P_CODEC_G711;
    av.byResolution[0] = 4;
    av.byResolution[1] = 2;
    av.byResolution[2] = 0xFF;
    std::memset(av.byReserved, 0xFF, sizeof av.byReserved);
    return av;
}

// A camera session on the fake link, and the record statuses and failures it announces.
class CameraFixture {
public:
    explicit CameraFixture(const char* did) : m_did(did) {
        fakelink::Reset();
        if (!fakelink::IsInitialized()) {
            JQP2P_INIT_ENTRY entry{};
            std::strcpy(entry.szDidPrefix, "TEST");
            JQP2P_Initialize(&entry, 1);
        }
        cam = std::make_unique<QBRQCamera>(did, "admin", "secret");
        QObject::connect(
            cam.get(), &QBRQCamera::signal_videoRecordStatusChanged, cam.get(),
            [this](int s) {
                std::lock_guard<std::mutex> l(m_lock);
                m_recordStatuses.push_back(s);
            },
            Qt::DirectConnection);
        QObject::connect(
            cam.get(), &QBRQCamera::signal_videoRecordFailed, cam.get(),
            [this](int why) {
                std::lock_guard<std::mutex> l(m_lock);
                m_failures.push_back(why);
            },
            Qt::DirectConnection);
    }
    ~CameraFixture() {
        cam.reset();
        fakelink::Reset();
    }

    // Connected, with AV parameters that name this codec.
    bool Connect(int paramCodec) {
        fakelink::SetAVParameter(AvParameters(paramCodec), 0);
        fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
        cam->ConnectToDevice();
        if (!WaitFor([&] { return cam->GetCameraStatus() == JQP2P_STATUS_CONNECTED; }, 5000)) return false;
        return fakelink::WaitIdle(m_did, 5000, [] { QCoreApplication::processEvents(); });
    }
    bool Idle() {
        return fakelink::WaitIdle(m_did, 10000, [] { QCoreApplication::processEvents(); });
    }

    std::vector<int> RecordStatuses() {
        std::lock_guard<std::mutex> l(m_lock);
        return m_recordStatuses;
    }
    std::vector<int> Failures() {
        std::lock_guard<std::mutex> l(m_lock);
        return m_failures;
    }
    void ClearAnnouncements() {
        std::lock_guard<std::mutex> l(m_lock);
        m_recordStatuses.clear();
        m_failures.clear();
    }

    std::unique_ptr<QBRQCamera> cam;

private:
    std::string m_did;
    std::mutex m_lock;
    std::vector<int> m_recordStatuses;
    std::vector<int> m_failures;
};

}  // namespace recordtest
