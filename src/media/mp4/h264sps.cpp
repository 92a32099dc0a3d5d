/*
 * Reads the picture size and some coding parameters from an H.264 sequence parameter set.
 * h264_read_seq_info skips the start code and NAL header, strips the emulation prevention bytes
 * into a local buffer and then reads the fields strictly in stream order, since each field's
 * position depends on the lengths of those before it. The Exp-Golomb helpers set Reader::bad on an
 * impossible value; reading goes on, and the flag is tested at the end.
 */
#include "h264sps.h"

#include <climits>
#include <cstring>

#include "bitstreamapi.h"

namespace {

const uint32_t kMaxSpsBytes = 2048;
const uint32_t kMaxGolombZeros = 31;  // ue(v) values stop at 2^32 - 2

struct Reader {
    C_Bitstream bs;
    bool bad;
};

uint32_t Bits(Reader& r, uint32_t n) {
    return C_Bitstream_GetBits(r.bs, n);
}

}  // namespace

// Unsigned Exp-Golomb: zero bits counted a byte at a time, then the 1 and as many info bits.
static uint32_t h264_ue(Reader& r) {
    // Trace for the bits 00101: two zeros are skipped, three bits are read as 5, and the result is
    // 4.
    uint32_t zeros = 0;
    while (C_Bitstream_bits_remain(r.bs) >= 8 && C_Bitstream_PeekBits(r.bs, 8) == 0) {
        C_Bitstream_GetBits(r.bs, 8);
        zeros += 8;
        // A longer run of zeros would need a code of more than 32 bits, which one read cannot
        // deliver.
        if (zeros > kMaxGolombZeros) {
            r.bad = true;
            return 0;
        }
    }
    // Zero bits of a partial byte.
    while (C_Bitstream_bits_remain(r.bs) > 0 && C_Bitstream_PeekBits(r.bs, 1) == 0) {
        C_Bitstream_GetBits(r.bs, 1);
        if (++zeros > kMaxGolombZeros) {
            r.bad = true;
            return 0;
        }
    }
    if (C_Bitstream_bits_remain(r.bs) == 0) return 0;
    // The 1 was only peeked at, so it is still unread and forms the top bit of this code.
    uint32_t code = Bits(r, zeros + 1);  // the 1 and the info bits, at most 32
    return code ? code - 1 : 0;          // 0 when the data ran out
}

static int32_t h264_se(Reader& r) {
    // Maps 1, 2, 3, 4 to 1, -1, 2, -2.
    uint32_t k = h264_ue(r);
    if (k & 1) return int32_t((uint64_t(k) + 1) / 2);
    return -int32_t(k / 2);
}

// The values are not kept; the list is parsed only to bring the reader to the field after it. Once
// next is 0, the remaining entries repeat last and have no bits in the stream.
static void scaling_list(Reader& r, int size) {
    int32_t last = 8, next = 8;
    for (int j = 0; j < size && !r.bad; ++j) {
        if (next != 0) {
            int64_t delta = h264_se(r);
            // The second modulo brings negative results into 0 to 255: 8 - 10 = -2 becomes 254.
            next = int32_t(((last + delta) % 256 + 256) % 256);
        }
        last = next == 0 ? last : next;
    }
}

// Turns 00 00 03 01 into 00 00 01 and returns the new length. The output is never longer than the
// input, so out needs at most len bytes. A 03 is dropped only if another byte follows it.
uint32_t h264_remove_emulation(const uint8_t* in, uint32_t len, uint8_t* out) {
    uint32_t i = 0, j = 0;
    while (i < len) {
        if (i + 3 < len && in[i] == 0 && in[i + 1] == 0 && in[i + 2] == 3) {
            out[j++] = 0;
            out[j++] = 0;
            i += 3;
        } else {
            out[j++] = in[i++];
        }
    }
    return j;
}

// Returns 0 on success, -1 for short or invalid data and -3 if no reader can be made. Fields that
// the profile or the order count type leave out are not written, so they keep what dec held
// before.
int h264_read_seq_info(const uint8_t* buf, uint32_t len, h264_decode_t* dec) {
    // Start code and NAL header byte.
    uint32_t header = (len >= 3 && buf[0] == 0 && buf[1] == 0 && buf[2] == 1) ? 4 : 5;
    if (len <= header) return -1;
    uint32_t take = len - header;
    if (take > kMaxSpsBytes) take = kMaxSpsBytes;
    uint8_t rbsp[kMaxSpsBytes];
    uint32_t n = h264_remove_emulation(buf + header, take, rbsp);

    Reader r{C_BitstreamCreate(rbsp, n * 8), false};
    if (!r.bs) return -3;
    dec->profile = uint8_t(Bits(r, 8));
    Bits(r, 8);  // constraint flags
    dec->level = uint8_t(Bits(r, 8));
    h264_ue(r);  // seq_parameter_set_id
    if (dec->profile == 100 || dec->profile == 110 || dec->profile == 122 || dec->profile == 144) {
        dec->chroma_format_idc = h264_ue(r);
        if (dec->chroma_format_idc == 3) dec->residual_colour_transform_flag = uint8_t(Bits(r, 1));
        dec->bit_depth_luma_minus8 = h264_ue(r);
        dec->bit_depth_chroma_minus8 = h264_ue(r);
        dec->qpprime_y_zero_transform_bypass_flag = uint8_t(Bits(r, 1));
        dec->seq_scaling_matrix_present_flag = uint8_t(Bits(r, 1));
        if (dec->seq_scaling_matrix_present_flag) {
            for (int i = 0; i < 8 && !r.bad; ++i)
                if (Bits(r, 1)) scaling_list(r, i < 6 ? 16 : 64);
        }
    }
    dec->log2_max_frame_num_minus4 = h264_ue(r);
    dec->log2_max_frame_num = dec->log2_max_frame_num_minus4 + 4;
    dec->pic_order_cnt_type = h264_ue(r);
    if (dec->pic_order_cnt_type == 0) {
        dec->log2_max_pic_order_cnt_lsb_minus4 = h264_ue(r);
    } else if (dec->pic_order_cnt_type == 1) {
        dec->delta_pic_order_always_zero_flag = uint8_t(Bits(r, 1));
        dec->offset_for_non_ref_pic = h264_se(r);
        dec->offset_for_top_to_bottom_field = h264_se(r);
        dec->pic_order_cnt_cycle_length = h264_ue(r);
        // Checked before the loop: with bad set, the loop does not run, and its index stays below
        // 256.
        if (dec->pic_order_cnt_cycle_length > 256) r.bad = true;
        for (uint32_t i = 0; i < dec->pic_order_cnt_cycle_length && !r.bad; ++i)
            dec->offset_for_ref_frame[i] = h264_se(r);
    }
    h264_ue(r);  // num_ref_frames
    Bits(r, 1);  // gaps_in_frame_num_value_allowed_flag
    // Widened before adding 1 so that the size sums below cannot wrap in 32 bits.
    uint64_t widthMbs = uint64_t(h264_ue(r)) + 1;
    uint64_t heightUnits = uint64_t(h264_ue(r)) + 1;
    dec->frame_mbs_only_flag = uint8_t(Bits(r, 1));
    // Freed ahead of the final check, so both ways out release it.
    C_BitstreamDestroy(r.bs);

    uint64_t width = widthMbs * 16;
    // Without frame_mbs_only_flag each height unit covers two macroblock rows: 34 units give 34 *
    // 32 = 1088, as do 68 units with the flag set. The size is in whole macroblocks.
    uint64_t height = heightUnits * 16 * (2 - dec->frame_mbs_only_flag);
    if (r.bad || width > INT_MAX || height > INT_MAX) {
        dec->pic_width = dec->pic_height = 0;
        return -1;
    }
    dec->pic_width = int32_t(width);
    dec->pic_height = int32_t(height);
    return 0;
}
