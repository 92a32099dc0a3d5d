// A JPEG decoded by the JPEG library (libjpeg, which Qt's JPEG reader drives too, with the reader's
// own settings) at M/8 of its size on each side, rounded up, M from 1 to 8: the library scales while
// it decodes, at every picture size. Qt's reader reaches that only where the sides make M/8 whole:
// elsewhere it decodes at M/8 and then scales smoothly into a new picture, on Qt's thread pool for
// a large one. The rows are written straight where the caller says, as 32-bit words 0xffRRGGBB
// (QImage's RGB32) with the colours Qt's reader gives: colour, grey, CMYK and YCCK pictures alike.
//
// The bytes are hostile: every error the library finds ends the decode, nothing is read beyond the
// bytes given, and no row is written beyond the size that was asked for. The library decodes every
// scan of a progressive picture over the whole picture, at any scale, and a picture may repeat its
// scans: past kMaxScans the decode ends, so no picture costs more than that many passes over it.
// Data the library finds missing or damaged, which it would fill in grey, ends the decode too
// (Result::Damaged); its other warnings (stray bytes between segments, an odd progression, unknown
// marker contents) leave the picture as Qt's reader shows it. A stop the caller gives is asked
// before the library sets the picture up (its whole-picture buffers) and before every row of every
// scan, so a decode ends within a row of the stop.
//
// Used from one thread at a time; one decoder reads one picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace brq {

class JpegDecoder {
public:
    enum class Result {
        Decoded,
        NotAPicture,   // the library refused the bytes, or its colour space is not one Qt's reader shows
        Damaged,       // data cut short or damaged: the library would have filled it in grey
        TooManyScans,  // more than kMaxScans scans
        Stopped,       // the caller's stop said so
    };

    // The scans a picture may have. The library's own progressions write 6 (grey) to 18 (CMYK, YCCK),
    // tuned ones not many more, cameras one. At the largest picture a camera may send a scan costs
    // about 10 ms of processor time on a virtual x86-64 core of 2.0 GHz, the machine lightly loaded:
    // a picture refused here has cost about 0.33 s there, about what a progressive or arithmetic-coded
    // picture of that size costs whole (0.17 to 0.57 s). A loaded machine takes up to half as long
    // again (0.39 to 0.53 s).
    static constexpr int kMaxScans = 32;

    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Asked again and again while a picture decodes (between rows): true ends the decode. Empty:
    // never. It runs on the decoding thread and must not throw.
    void SetStop(std::function<bool()> stop);

    // Reads the header of the JPEG in data (len bytes, which must stay until the decode ends): true
    // with the size it declares in *width and *height (1 or more), false for bytes the library does
    // not take as a JPEG picture (Message() says why).
    bool ReadHeader(const uint8_t* data, size_t len, int* width, int* height);

    // The size a decode at eighths/8 (1 to 8) gives: each side rounded up.
    static void ScaledSize(int width, int height, int eighths, int* scaledWidth, int* scaledHeight);

    // Where the rows go: the first row, each *stride bytes after the one before (at least 4 bytes a
    // pixel); null ends the decode (NotAPicture).
    using Rows = std::function<uint8_t*(size_t* stride)>;

    // Decodes the picture whose header was read at eighths/8 into rows of ScaledSize's size. rows is
    // asked for them once, when the library is about to put out the first row: after it has read
    // every scan of a picture of several scans, so a decode that ends before (a stop, damaged data,
    // too many scans) has asked for none. Anything but Decoded leaves what was written of the rows
    // as it is (Message() says why); so does a call before a header was read (NotAPicture). Once per
    // header.
    Result Decode(int eighths, const Rows& rows);

    // What ended the last header read or decode that failed, in the library's words where they are
    // its ("Premature end of JPEG file"); empty after a success.
    const char* Message() const;

    // After a decode the stop ended: the rows the library read after the stop last said to go on,
    // so at most that many after the stop came (1 while it is asked before every row; 0 when it came
    // before the decode began). 0 after any other decode.
    int RowsPastStop() const;

private:
    struct State;
    std::unique_ptr<State> state_;
    std::vector<uint8_t> cmyk_;  // one row of a CMYK or YCCK picture, before it is converted
};

}  // namespace brq
