// JPEG pictures decoded by the JPEG library at M/8 of their size.
#include "brqjpegdecoder.h"

#include <climits>
#include <csetjmp>
#include <cstdio>  // the library's header takes FILE from here
#include <cstring>

#include <jpeglib.h>

namespace brq {

namespace {

// An error of the library ends the decode through the jump the call that ran into it set. The
// functions that set one hold nothing that a jump would leave behind.
struct ErrorJump {
    jpeg_error_mgr manager;  // first: the library hands back its address
    std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Its warnings (corrupt data it decodes on through, as Qt's reader does) say nothing.
void OnMessage(j_common_ptr) {}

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
    ErrorJump error;
    bool made = false;    // the library's object exists
    bool header = false;  // a header was read and its picture not yet decoded
};

JpegDecoder::JpegDecoder() : state_(new State) {
    State& s = *state_;
    std::memset(&s.info, 0, sizeof s.info);
    s.info.err = jpeg_std_error(&s.error.manager);
    s.error.manager.error_exit = OnError;
    s.error.manager.output_message = OnMessage;
    // Making it fails only without memory; then nothing decodes.
    if (setjmp(s.error.jump) != 0) return;
    jpeg_create_decompress(&s.info);
    s.made = true;
}

JpegDecoder::~JpegDecoder() {
    if (state_->made) jpeg_destroy_decompress(&state_->info);
}

void JpegDecoder::ScaledSize(int width, int height, int eighths, int* scaledWidth, int* scaledHeight) {
    *scaledWidth = static_cast<int>((int64_t{width} * eighths + 7) / 8);
    *scaledHeight = static_cast<int>((int64_t{height} * eighths + 7) / 8);
}

bool JpegDecoder::ReadHeader(const uint8_t* data, size_t len, int* width, int* height) {
    State& s = *state_;
    if (!s.made || s.header || data == nullptr || len == 0 || len > ULONG_MAX || width == nullptr || height == nullptr)
        return false;
    if (setjmp(s.error.jump) != 0) {
        jpeg_abort_decompress(&s.info);
        return false;
    }
    jpeg_mem_src(&s.info, data, static_cast<unsigned long>(len));
    if (jpeg_read_header(&s.info, TRUE) != JPEG_HEADER_OK || s.info.image_width < 1 || s.info.image_height < 1 ||
        s.info.image_width > INT_MAX || s.info.image_height > INT_MAX) {
        jpeg_abort_decompress(&s.info);
        return false;
    }
    *width = static_cast<int>(s.info.image_width);
    *height = static_cast<int>(s.info.image_height);
    s.header = true;
    return true;
}

bool JpegDecoder::Decode(int eighths, uint8_t* rows, size_t stride) {
    State& s = *state_;
    if (!s.header) return false;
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
    if (rows == nullptr || eighths < 1 || eighths > 8 || stride < size_t(width) * 4 ||
        (!cmyk && info.out_color_space != JCS_EXT_BGRA)) {
        jpeg_abort_decompress(&info);
        return false;
    }
    if (cmyk) {
        info.out_color_space = JCS_CMYK;
        cmyk_.resize(size_t(width) * 4);
    }
    uint8_t* const converted = cmyk ? cmyk_.data() : nullptr;
    if (setjmp(s.error.jump) != 0) {
        jpeg_abort_decompress(&info);
        return false;
    }
    // As Qt's reader decodes: the library's accurate transform and smooth upsampling.
    info.scale_num = static_cast<unsigned>(eighths);
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);
    if (info.output_width != JDIMENSION(width) || info.output_height != JDIMENSION(height) ||
        info.output_components != 4) {
        jpeg_abort_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        uint8_t* const out = rows + size_t(info.output_scanline) * stride;
        JSAMPROW row = converted != nullptr ? converted : out;
        // The bytes in memory never run out: at their end the library reads an end of picture.
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            jpeg_abort_decompress(&info);
            return false;
        }
        if (converted != nullptr) CmykRow(converted, out, width);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace brq
