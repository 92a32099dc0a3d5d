// A JPEG decoded by the JPEG library (libjpeg, which Qt's JPEG reader drives too, with the reader's
// own settings) at M/8 of its size on each side, rounded up, M from 1 to 8: the library scales while
// it decodes, at every picture size. Qt's reader reaches that only where the sides make M/8 whole:
// elsewhere it decodes at M/8 and then scales smoothly into a new picture, on Qt's thread pool for
// a large one. The rows are written straight where the caller says, as 32-bit words 0xffRRGGBB
// (QImage's RGB32) with the colours Qt's reader gives: colour, grey, CMYK and YCCK pictures alike.
//
// The bytes are hostile: every error the library finds ends the decode, nothing is read beyond the
// bytes given, and no row is written beyond the size that was asked for. Used from one thread at a
// time; one decoder reads one picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace brq {

class JpegDecoder {
public:
    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the header of the JPEG in data (len bytes, which must stay until the decode ends): true
    // with the size it declares in *width and *height (1 or more), false for bytes the library does
    // not take as a JPEG picture.
    bool ReadHeader(const uint8_t* data, size_t len, int* width, int* height);

    // The size a decode at eighths/8 (1 to 8) gives: each side rounded up.
    static void ScaledSize(int width, int height, int eighths, int* scaledWidth, int* scaledHeight);

    // Decodes the picture whose header was read at eighths/8 into rows of ScaledSize's size, the
    // first at `rows`, each `stride` bytes after the one before (at least 4 bytes a pixel). False
    // when the picture does not decode (what was written of the rows stays), when it is not in a
    // colour space Qt's reader shows, or before a header was read. Once per header.
    bool Decode(int eighths, uint8_t* rows, size_t stride);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::vector<uint8_t> cmyk_;  // one row of a CMYK or YCCK picture, before it is converted
};

}  // namespace brq
