// H.264 sequence parameter set reader: gives the coded picture size (no cropping).
#pragma once

#include <cstdint>

struct h264_decode_t {
    uint8_t profile;
    uint8_t level;
    uint32_t chroma_format_idc;
    uint8_t residual_colour_transform_flag;
    uint32_t bit_depth_luma_minus8;
    uint32_t bit_depth_chroma_minus8;
    uint8_t qpprime_y_zero_transform_bypass_flag;
    uint8_t seq_scaling_matrix_present_flag;
    uint32_t log2_max_frame_num_minus4;
    uint32_t log2_max_frame_num;
    uint32_t pic_order_cnt_type;
    uint32_t log2_max_pic_order_cnt_lsb_minus4;
    uint8_t delta_pic_order_always_zero_flag;
    int32_t offset_for_non_ref_pic;
    int32_t offset_for_top_to_bottom_field;
    uint32_t pic_order_cnt_cycle_length;
    int32_t offset_for_ref_frame[256];
    uint8_t frame_mbs_only_flag;
    int32_t pic_width;
    int32_t pic_height;
};

// Reads the SPS whose start code begins at buf (00 00 01 or 00 00 00 01, then the NAL
// header). 0; -1 malformed (overlong Exp-Golomb code, cycle too long, absurd size: width
// and height left 0); -3 no bit reader. Running out of data reads as zero bits.
int h264_read_seq_info(const uint8_t* buf, uint32_t len, h264_decode_t* dec);

// Removes emulation-prevention bytes (00 00 03 -> 00 00) except one that starts in the
// last three bytes. Returns the bytes written to out (at most len).
uint32_t h264_remove_emulation(const uint8_t* in, uint32_t len, uint8_t* out);
