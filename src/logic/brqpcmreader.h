// Reads a sound input's capture device in bounded pieces: every piece fits one small buffer, and
// one pass (one readyRead) takes at most a bounded number of bytes. An input that offers more than
// it should (one that is not paced, or a backlog) costs one piece of memory, never what it offers;
// what a pass leaves waits in the device for its next readyRead.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

class BRQPcmReader {
public:
    // 128 ms of 16 kHz sound (256 ms at 8 kHz), several talk blocks of every codec.
    static constexpr int kPieceBytes = 4096;
    // 2 s of 16 kHz sound (4 s at 8 kHz): more than a device gathers between two of its notices.
    static constexpr int kPassBytes = 65536;

    // Reads what the device holds now, piece by piece, handing each on while it is valid, until
    // the device gives no more, kPassBytes were read, or `piece` returns false (the device may be
    // gone then: nothing of it is touched any more). The bytes read.
    int64_t Pass(QIODevice& device, const std::function<bool(const char* data, int64_t len)>& piece);

private:
    std::vector<char> buffer_;
};
