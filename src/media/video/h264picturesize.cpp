#include "h264picturesize.h"

namespace jqvideo {

namespace {

// Bits of an SPS payload, emulation prevention bytes (00 00 03) skipped as they are met.
class Bits {
public:
    Bits(const uint8_t* data, size_t len) : data_(data), len_(len) {}

    bool Bad() const { return bad_; }

    uint32_t Read(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 1) | Bit();
        return v;
    }

    uint64_t Ue() {
        int zeros = 0;
        while (Bit() == 0) {
            // 32 zeros would start a value beyond what any field of an SPS may hold.
            if (bad_ || ++zeros > 31) {
                bad_ = true;
                return 0;
            }
        }
        return (uint64_t(1) << zeros) - 1 + Read(zeros);
    }

    int64_t Se() {
        const uint64_t k = Ue();
        return (k & 1) ? int64_t((k + 1) / 2) : -int64_t(k / 2);
    }

private:
    uint32_t Bit() {
        if (bit_ == 0) {
            if (!NextByte()) {
                bad_ = true;
                return 0;
            }
            bit_ = 8;
        }
        --bit_;
        return (byte_ >> bit_) & 1u;
    }

    bool NextByte() {
        if (pos_ < len_ && zeros_ >= 2 && data_[pos_] == 3) {
            ++pos_;
            zeros_ = 0;
        }
        if (pos_ >= len_) return false;
        byte_ = data_[pos_++];
        zeros_ = byte_ == 0 ? zeros_ + 1 : 0;
        return true;
    }

    const uint8_t* data_;
    size_t len_;
    size_t pos_ = 0;
    int zeros_ = 0;
    uint32_t byte_ = 0;
    int bit_ = 0;
    bool bad_ = false;
};

bool HasChromaFields(uint32_t profile) {
    switch (profile) {
    case 100:
    case 110:
    case 122:
    case 244:
    case 44:
    case 83:
    case 86:
    case 118:
    case 128:
    case 138:
    case 139:
    case 134:
    case 135: return true;
    default: return false;
    }
}

void SkipScalingList(Bits& b, int size) {
    int64_t last = 8;
    int64_t next = 8;
    for (int j = 0; j < size && !b.Bad(); ++j) {
        if (next != 0) next = (last + b.Se() + 256) % 256;
        if (next != 0) last = next;
    }
}

// Offset of the next start code (00 00 01) at or after from, or len.
size_t NextStartCode(const uint8_t* p, size_t len, size_t from) {
    for (size_t i = from; i + 2 < len; ++i) {
        if (p[i + 2] > 1) {
            i += 2;  // no start code can end before i + 3
            continue;
        }
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) return i;
    }
    return len;
}

}  // namespace

SpsSize H264SpsSize(const uint8_t* sps, size_t len, uint64_t* width, uint64_t* height) {
    if (sps == nullptr) return SpsSize::Malformed;
    Bits b(sps, len);
    const uint32_t profile = b.Read(8);
    b.Read(16);  // constraint flags, level
    b.Ue();      // seq_parameter_set_id
    if (HasChromaFields(profile)) {
        const uint64_t chroma = b.Ue();
        if (chroma > 3) return SpsSize::Malformed;
        if (chroma == 3) b.Read(1);  // separate_colour_plane_flag
        b.Ue();                      // bit depths
        b.Ue();
        b.Read(1);  // qpprime_y_zero_transform_bypass_flag
        if (b.Read(1)) {
            const int lists = chroma != 3 ? 8 : 12;
            for (int i = 0; i < lists && !b.Bad(); ++i)
                if (b.Read(1)) SkipScalingList(b, i < 6 ? 16 : 64);
        }
    }
    b.Ue();  // log2_max_frame_num_minus4
    const uint64_t pocType = b.Ue();
    if (pocType == 0) {
        b.Ue();
    } else if (pocType == 1) {
        b.Read(1);
        b.Se();
        b.Se();
        const uint64_t cycle = b.Ue();
        if (cycle > 255) return SpsSize::Malformed;
        for (uint64_t i = 0; i < cycle && !b.Bad(); ++i) b.Se();
    } else if (pocType > 2) {
        return SpsSize::Malformed;
    }
    b.Ue();     // max_num_ref_frames
    b.Read(1);  // gaps_in_frame_num_value_allowed_flag
    const uint64_t widthMbs = b.Ue() + 1;
    const uint64_t heightUnits = b.Ue() + 1;
    const uint32_t frameMbsOnly = b.Read(1);
    if (b.Bad()) return SpsSize::Malformed;
    if (width != nullptr) *width = widthMbs * 16;
    if (height != nullptr) *height = heightUnits * 16 * (2 - frameMbsOnly);
    return SpsSize::Found;
}

SpsSize H264PictureSize(const uint8_t* au, size_t len, uint64_t* width, uint64_t* height) {
    if (au == nullptr) return SpsSize::NoSps;
    size_t at = NextStartCode(au, len, 0);
    while (at < len) {
        const size_t header = at + 3;
        if (header >= len) break;
        const size_t next = NextStartCode(au, len, header);
        const int type = au[header] & 0x1F;
        if (type >= 1 && type <= 5) break;  // the first slice: every SPS of the unit comes before it
        if (type == 7) {
            // A trailing zero byte of the next start code (00 00 00 01) belongs to no payload,
            // and the reader never gets that far into a well-formed SPS.
            return H264SpsSize(au + header + 1, next - header - 1, width, height);
        }
        at = next;
    }
    return SpsSize::NoSps;
}

}  // namespace jqvideo
