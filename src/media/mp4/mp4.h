// One recording: H.264 access units or JPEG pictures muxed into a file by libavformat.
#pragma once

#include <cstdint>
#include <string>

struct AVFormatContext;
struct AVStream;
struct AVPacket;

class MP4 {
public:
    MP4();
    ~MP4();
    MP4(const MP4&) = delete;
    MP4& operator=(const MP4&) = delete;

    int OpenMp4File(const char* path, int width, int height, int kind);
    int AddVideoFrame(const uint8_t* frame, int len, uint32_t timestampMs, int keyFrame);
    int CloseMp4File();
    static int PreGetWHFromIFrame(const uint8_t* frame, int len, int* sizes, int count);

    // Length of the SPS/PPS units at the start of an Annex B frame, 0 when the first unit
    // is neither.
    static int SpsPpsPrefixLength(const uint8_t* frame, int len);

private:
    bool Prepare();
    void FreeContext();
    int WriteHeaderH264(const uint8_t* frame, int len, int prefix);

    AVFormatContext* m_context = nullptr;
    AVStream* m_stream = nullptr;
    uint32_t m_firstTimestamp = 0;
    int m_codec;  // libavcodec identifier: H.264 or MJPEG
    std::string m_path;
    int m_width = 0;
    int m_height = 0;
    bool m_started = false;
    bool m_fileCreated = false;  // this recorder created (or truncated) the file at m_path
    int64_t m_lastDts = 0;
    AVPacket* m_packet = nullptr;
};
