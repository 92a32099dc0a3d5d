// JPEG pictures decoded by the JPEG library at M/8 of their size.
#include "brqjpegdecoder.h"

#include <climits>
#include <csetjmp>
#include <cstdio>  // the library's header takes FILE from here
#include <cstring>

#include <jpeglib.h>

// After the library's header, which says which of its warnings exist.
#include <jerror.h>

namespace brq {

namespace {

// An error of the library, damaged data, too many scans or the caller's stop end the decode through
// the jump the call that ran into it set. The functions that set one hold nothing that a jump would
// leave behind, and the callbacks that jump hold nothing either.
struct Hooks {
    jpeg_error_mgr manager;  // first: the library hands back its address
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    JpegDecoder::Result ended = JpegDecoder::Result::NotAPicture;  // why the jump was taken
    char message[JMSG_LENGTH_MAX] = {};
    const std::function<bool()>* stop = nullptr;
    int rows = 0;          // rows of this decode begun: read from a scan or put out
    int rowsAtGo = 0;      // rows begun when the stop last said to go on
    int rowsPastStop = 0;  // set when the stop ends the decode
};

Hooks& HooksOf(j_common_ptr info) {
    return *reinterpret_cast<Hooks*>(info->err);
}

[[noreturn]] void End(j_common_ptr info, JpegDecoder::Result why) {
    Hooks& hooks = HooksOf(info);
    hooks.ended = why;
    std::longjmp(hooks.jump, 1);
}

[[noreturn]] void OnError(j_common_ptr info) {
    (*info->err->format_message)(info, HooksOf(info).message);
    End(info, JpegDecoder::Result::NotAPicture);
}

// Whether a warning says that data is missing or damaged, which the library fills in grey. In a
// Huffman-coded picture every cut inside the coded data also runs into the end marker the library
// puts after the bytes (a hit marker): the end of the bytes alone is a picture whose data is whole
// but for its end marker, or a progressive one without its last refinements (whole, with less
// detail). An arithmetic-coded one reads on past that marker without a word: there the end of the
// bytes is the only sign of a cut.
bool Damaging(j_common_ptr info, int code) {
    switch (code) {
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE: return true;
    case JWRN_JPEG_EOF: return info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->arith_code;
    default: return false;
    }
}

// Trace lines (level 0 and up) and harmless warnings say nothing: the picture is shown as Qt's reader
// shows it.
void OnMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    ++info->err->num_warnings;
    if (!Damaging(info, info->err->msg_code)) return;
    (*info->err->format_message)(info, HooksOf(info).message);
    End(info, JpegDecoder::Result::Damaged);
}

// Whether the caller's stop says to end the decode; the rows read since it last said to go on are
// kept for RowsPastStop.
bool StopSays(Hooks& hooks) {
    if (hooks.stop == nullptr || !*hooks.stop) return false;
    if (!(*hooks.stop)()) {
        hooks.rowsAtGo = hooks.rows;
        return false;
    }
    hooks.rowsPastStop = hooks.rows - hooks.rowsAtGo;
    std::snprintf(hooks.message, sizeof hooks.message, "stopped");
    return true;
}

// Called before each row of each scan is read and before each row is put out.
void OnProgress(j_common_ptr info) {
    if (!info->is_decompressor) return;
    Hooks& hooks = HooksOf(info);
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > JpegDecoder::kMaxScans) {
        std::snprintf(hooks.message, sizeof hooks.message, "more than %d scans", JpegDecoder::kMaxScans);
        End(info, JpegDecoder::Result::TooManyScans);
    }
    if (StopSays(hooks)) End(info, JpegDecoder::Result::Stopped);
    ++hooks.rows;
}

// One row of CMYK (as Adobe writes it, inverted) into 0xffRRGGBB words, as Qt's reader converts it.
void CmykRow(const uint8_t* in, uint8_t* out, int width) {
    for (int x = 0; x < width; ++x, in += 4, out += 4) {
        const int k = in[3];
        out[0] = static_cast<uint8_t>(k * in[2] / 255);
        out[1] = static_cast<uint8_t>(k * in[1] / 255);
        out[2] = static_cast<uint8_t>(k * in[0] / 255);
        out[3] = 0xFF;
    }
}

}  // namespace

struct JpegDecoder::State {
    jpeg_decompress_struct info;
    Hooks hooks;
    std::function<bool()> stop;
    bool made = false;    // the library's object exists
    bool header = false;  // a header was read and its picture not yet decoded
};

JpegDecoder::JpegDecoder() : state_(new State) {
    State& s = *state_;
    std::memset(&s.info, 0, sizeof s.info);
    s.info.err = jpeg_std_error(&s.hooks.manager);
    s.hooks.manager.error_exit = OnError;
    s.hooks.manager.emit_message = OnMessage;
    s.hooks.progress = jpeg_progress_mgr{};
    s.hooks.progress.progress_monitor = OnProgress;
    s.hooks.stop = &s.stop;
    // Making it fails only without memory; then nothing decodes.
    if (setjmp(s.hooks.jump) != 0) return;
    jpeg_create_decompress(&s.info);
    s.info.progress = &s.hooks.progress;
    s.made = true;
}

JpegDecoder::~JpegDecoder() {
    if (state_->made) jpeg_destroy_decompress(&state_->info);
}

void JpegDecoder::SetStop(std::function<bool()> stop) {
    state_->stop = std::move(stop);
}

const char* JpegDecoder::Message() const {
    return state_->hooks.message;
}

int JpegDecoder::RowsPastStop() const {
    return state_->hooks.rowsPastStop;
}

void JpegDecoder::ScaledSize(int width, int height, int eighths, int* scaledWidth, int* scaledHeight) {
    *scaledWidth = static_cast<int>((int64_t{width} * eighths + 7) / 8);
    *scaledHeight = static_cast<int>((int64_t{height} * eighths + 7) / 8);
}

bool JpegDecoder::ReadHeader(const uint8_t* data, size_t len, int* width, int* height) {
    State& s = *state_;
    s.hooks.message[0] = '\0';
    if (!s.made || s.header || data == nullptr || len == 0 || len > ULONG_MAX || width == nullptr ||
        height == nullptr) {
        std::snprintf(s.hooks.message, sizeof s.hooks.message, "no bytes to read");
        return false;
    }
    if (setjmp(s.hooks.jump) != 0) {
        jpeg_abort_decompress(&s.info);
        return false;
    }
    jpeg_mem_src(&s.info, data, static_cast<unsigned long>(len));
    if (jpeg_read_header(&s.info, TRUE) != JPEG_HEADER_OK || s.info.image_width < 1 || s.info.image_height < 1 ||
        s.info.image_width > INT_MAX || s.info.image_height > INT_MAX) {
        std::snprintf(s.hooks.message, sizeof s.hooks.message, "no picture in the header");
        jpeg_abort_decompress(&s.info);
        return false;
    }
    *width = static_cast<int>(s.info.image_width);
    *height = static_cast<int>(s.info.image_height);
    s.header = true;
    return true;
}

JpegDecoder::Result JpegDecoder::Decode(int eighths, const Rows& rows) {
    State& s = *state_;
    s.hooks.message[0] = '\0';
    s.hooks.rows = 0;
    s.hooks.rowsAtGo = 0;
    s.hooks.rowsPastStop = 0;
    if (!s.header) {
        std::snprintf(s.hooks.message, sizeof s.hooks.message, "no header read");
        return Result::NotAPicture;
    }
    s.header = false;
    jpeg_decompress_struct& info = s.info;
    int width = 0, height = 0;
    ScaledSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height), eighths, &width, &height);
    bool cmyk = false;
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_RGB:
    case JCS_YCbCr: info.out_color_space = JCS_EXT_BGRA; break;
    case JCS_CMYK:
    case JCS_YCCK: cmyk = true; break;
    default: break;
    }
    if (eighths < 1 || eighths > 8 || (!cmyk && info.out_color_space != JCS_EXT_BGRA)) {
        std::snprintf(s.hooks.message, sizeof s.hooks.message, "colour space %d not shown",
                      static_cast<int>(info.jpeg_color_space));
        jpeg_abort_decompress(&info);
        return Result::NotAPicture;
    }
    if (cmyk) {
        info.out_color_space = JCS_CMYK;
        cmyk_.resize(size_t(width) * 4);
    }
    uint8_t* const converted = cmyk ? cmyk_.data() : nullptr;
    if (setjmp(s.hooks.jump) != 0) {
        jpeg_abort_decompress(&info);
        return s.hooks.ended;
    }
    // As Qt's reader decodes: the library's accurate transform and smooth upsampling.
    info.scale_num = static_cast<unsigned>(eighths);
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);
    if (info.output_width != JDIMENSION(width) || info.output_height != JDIMENSION(height) ||
        info.output_components != 4) {
        std::snprintf(s.hooks.message, sizeof s.hooks.message, "unexpected output size");
        jpeg_abort_decompress(&info);
        return Result::NotAPicture;
    }
    // The library makes its buffers for the whole picture first (for a picture of several scans,
    // all its coefficients): nothing of that once the stop has come.
    if (StopSays(s.hooks)) {
        jpeg_abort_decompress(&info);
        return Result::Stopped;
    }
    jpeg_start_decompress(&info);
    size_t stride = 0;
    uint8_t* const first = rows ? rows(&stride) : nullptr;
    if (first == nullptr || stride < size_t(width) * 4) {
        std::snprintf(s.hooks.message, sizeof s.hooks.message, "no room for the rows");
        jpeg_abort_decompress(&info);
        return Result::NotAPicture;
    }
    while (info.output_scanline < info.output_height) {
        uint8_t* const out = first + size_t(info.output_scanline) * stride;
        JSAMPROW row = converted != nullptr ? converted : out;
        // The bytes in memory never run out: at their end the library reads an end of picture.
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            std::snprintf(s.hooks.message, sizeof s.hooks.message, "a row could not be read");
            jpeg_abort_decompress(&info);
            return Result::NotAPicture;
        }
        if (converted != nullptr) CmykRow(converted, out, width);
    }
    jpeg_finish_decompress(&info);
    return Result::Decoded;
}

}  // namespace brq
