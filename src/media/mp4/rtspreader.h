// Reads a stream URL with libavformat on a thread of its own and hands every packet to a
// callback as a 24-byte stream head followed by the payload.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "jqmp4.h"

struct AVFormatContext;
struct AVPacket;

class RtspReader {
public:
    static const unsigned kFrameBufferSize = 0x60000;
    static const unsigned kHeadSize = 24;
    static const unsigned kUrlSize = 256;

    RtspReader(RTSP_FRAME_CALLBACK callback, void* user);
    ~RtspReader();
    RtspReader(const RtspReader&) = delete;
    RtspReader& operator=(const RtspReader&) = delete;

    int OpenUrl(const char* url);
    int CloseUrl();

    // The 7-byte ADTS header of an AAC-LC mono packet of payloadLen bytes at this rate.
    static void MakeAdtsHeader(uint8_t* out, int sampleRate, unsigned payloadLen);
    // Head of one frame: codec, frame type, payload length, timestamp in milliseconds.
    static void MakeHead(uint8_t* out, uint32_t codec, uint8_t frameType, uint32_t length, uint32_t timestampMs);

private:
    static void* ThreadMain(void* arg);
    static int Interrupt(void* arg);
    void ReadLoop();
    void Deliver(const AVPacket* pkt);

    RTSP_FRAME_CALLBACK m_callback;
    void* m_user;
    char m_url[kUrlSize] = {0};
    AVFormatContext* m_context = nullptr;
    int m_videoStream = -1;
    int m_audioStream = -1;
    int m_dataStream = -1;
    uint8_t* m_frame = nullptr;  // kFrameBufferSize bytes, handed to the callback
    pthread_t m_thread{};
    bool m_threadStarted = false;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_streamsFound{false};
    std::atomic<bool> m_closing{false};
    uint32_t m_openStartMs = 0;
};
