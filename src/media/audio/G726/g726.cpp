// G.726 ADPCM, block by block as the recommendation computes it in fixed
// point (LOG, QUAN, RECONST, ADDA..ADDC, FMULT, ACCUM, the adaptation blocks
// and the tone and transition detector).
//
// JQ_G726_TOOL_VARIANT (test builds only) gives the rounding of the ffmpeg
// coder the tests compare with: it mixes the scale factors as
// (YL + DIF * AL) >> 6 instead of truncating the product's magnitude, and
// leaks the 40 kbit/s zero predictor by 2^-8 instead of 2^-9.
#include "g726.h"

#include "../G711/g711.h"

#include <new>

namespace {

// The coder's 11-bit floating point form of DQ and SR: sign, 4-bit exponent,
// 6-bit mantissa.
struct Float11 {
    uint8_t sign;
    uint8_t exp;
    uint8_t mant;
};

struct RateTables {
    int bits;
    int levels;           // decision levels of QUAN
    const int16_t* quan;  // DLN decision levels, 7 fractional bits
    const int16_t* dqln;  // RECONST output per |I|, 7 fractional bits
    const int32_t* w;     // W(|I|) with 9 fractional bits
    const int16_t* f;     // F(|I|) with 9 fractional bits
    int codes_per_group;
    int b_leak;  // UPB leak shift
};

const int16_t kQuan16[] = {261};
const int16_t kDqln16[] = {116, 365};
const int32_t kW16[] = {-704, 14048};
const int16_t kF16[] = {0, 7 << 9};

const int16_t kQuan24[] = {8, 218, 331};
const int16_t kDqln24[] = {-2048, 135, 273, 373};
const int32_t kW24[] = {-128, 960, 4384, 18624};
const int16_t kF24[] = {0, 1 << 9, 2 << 9, 7 << 9};

const int16_t kQuan32[] = {-124, 80, 178, 246, 300, 349, 400};
const int16_t kDqln32[] = {-2048, 4, 135, 213, 273, 323, 373, 425};
const int32_t kW32[] = {-384, 576, 1312, 2048, 3584, 6336, 11360, 35904};
const int16_t kF32[] = {0, 0, 0, 1 << 9, 1 << 9, 1 << 9, 3 << 9, 7 << 9};

const int16_t kQuan40[] = {-122, -16, 68, 139, 198, 250, 298, 339, 378, 413, 445, 475, 502, 528, 553};
const int16_t kDqln40[] = {-2048, -66, 28, 104, 169, 224, 274, 318, 358, 395, 429, 459, 488, 514, 539, 566};
const int32_t kW40[] = {448,  448,  768,  1248, 1280,  1312,  1856,  3200,
                        4512, 5728, 7008, 8960, 11456, 14080, 16928, 22272};
const int16_t kF40[] = {0,      0,      0,      0,      0,      1 << 9, 1 << 9, 1 << 9,
                        1 << 9, 1 << 9, 2 << 9, 3 << 9, 4 << 9, 5 << 9, 6 << 9, 6 << 9};

const RateTables kRates[4] = {
    {2, 1, kQuan16, kDqln16, kW16, kF16, 16, 8},
    {3, 3, kQuan24, kDqln24, kW24, kF24, 10, 8},
    {4, 7, kQuan32, kDqln32, kW32, kF32, 8, 8},
#ifdef JQ_G726_TOOL_VARIANT
    {5, 15, kQuan40, kDqln40, kW40, kF40, 6, 8},
#else
    {5, 15, kQuan40, kDqln40, kW40, kF40, 6, 9},
#endif
};

// Number of significant bits of a non-negative value (0 for 0).
inline int BitLength(int v) {
    int n = 0;
    while (v > 0) {
        ++n;
        v >>= 1;
    }
    return n;
}

inline int16_t Wrap16(int v) {
    return static_cast<int16_t>(static_cast<uint16_t>(v));
}

Float11 ToFloat11(int sign, int mag) {
    const int exp = BitLength(mag);
    const int mant = mag == 0 ? 32 : (mag << 6) >> exp;
    return Float11{static_cast<uint8_t>(sign), static_cast<uint8_t>(exp), static_cast<uint8_t>(mant)};
}

// FMULT: one predictor coefficient times one float sample.
int Fmult(int16_t an, const Float11& srn) {
    const int an_sign = an < 0;
    const int an_mag = an_sign ? ((-(an >> 2)) & 8191) : (an >> 2);
    const int an_exp = BitLength(an_mag);
    const int an_mant = an_mag == 0 ? 32 : (an_mag << 6) >> an_exp;
    const int wan_exp = an_exp + srn.exp;
    const int wan_mant = (an_mant * srn.mant + 48) >> 4;
    const int wan_mag = wan_exp <= 26 ? (wan_mant << 7) >> (26 - wan_exp) : ((wan_mant << 7) << (wan_exp - 26)) & 32767;
    return (an_sign ^ srn.sign) ? -wan_mag : wan_mag;
}

}  // namespace

struct g726_state {
    uint8_t rate;
    uint8_t coding;
    int32_t yl;     // locked quantizer scale factor
    int16_t yu;     // unlocked quantizer scale factor
    int16_t dms;    // short-term average of F(I)
    int16_t dml;    // long-term average of F(I)
    int16_t ap;     // speed control
    int16_t a[2];   // pole predictor coefficients
    int16_t b[6];   // zero predictor coefficients
    uint8_t pk[2];  // signs of the last two DQ + SEZ
    Float11 dq[6];  // last six quantized differences
    Float11 sr[2];  // last two reconstructed signals
    uint8_t td;     // tone detector

    void Reset() {
        yl = 34816;
        yu = 544;
        dms = dml = ap = 0;
        a[0] = a[1] = 0;
        for (auto& v : b) v = 0;
        pk[0] = pk[1] = 0;
        for (auto& v : dq) v = Float11{0, 0, 32};
        sr[0] = sr[1] = Float11{0, 0, 32};
        td = 0;
    }
};

namespace {

struct Prediction {
    int16_t se;   // signal estimate
    int16_t sez;  // zero-section estimate
    int16_t y;    // quantizer scale factor
};

Prediction Predict(const g726_state& s) {
    int sezi = 0;
    for (int i = 0; i < 6; ++i) sezi = Wrap16(sezi + Fmult(s.b[i], s.dq[i]));
    int sei = Wrap16(sezi + Fmult(s.a[0], s.sr[0]));
    sei = Wrap16(sei + Fmult(s.a[1], s.sr[1]));
    Prediction p;
    p.sez = static_cast<int16_t>(sezi >> 1);
    p.se = static_cast<int16_t>(sei >> 1);
    // MIX with the speed control limited by LIMA.
    const int al = s.ap >= 256 ? 64 : s.ap >> 2;
    const int yl6 = s.yl >> 6;
    const int dif = s.yu - yl6;
#ifdef JQ_G726_TOOL_VARIANT
    p.y = static_cast<int16_t>((s.yl + dif * al) >> 6);
#else
    // The product's magnitude is truncated, then added to the integer part of YL.
    const int prod = dif >= 0 ? (dif * al) >> 6 : -((-dif * al) >> 6);
    p.y = static_cast<int16_t>(yl6 + prod);
#endif
    return p;
}

// LOG, SUBTB and QUAN: the code of the difference d.
int Quantize(int d, int y, const RateTables& t) {
    const int16_t d16 = Wrap16(d);
    const int dqm = d16 < 0 ? (-d16) & 32767 : d16;
    const int exp = dqm > 0 ? BitLength(dqm) - 1 : 0;
    const int mant = ((dqm << 7) >> exp) & 127;
    const int dl = (exp << 7) + mant;
    const int dln = dl - (y >> 2);
    int mag = 0;
    while (mag < t.levels && dln >= t.quan[mag]) ++mag;
    const int all_ones = 2 * t.levels + 1;
    if (d16 < 0) return all_ones - mag;
    if (t.bits == 2) return mag;  // the 2-bit coder sends the inner level as 0
    return mag == 0 ? all_ones : mag;
}

inline int CodeMagnitude(int code, const RateTables& t) {
    return code <= t.levels ? code : 2 * t.levels + 1 - code;
}

inline int CodeSign(int code, const RateTables& t) {
    return (code >> (t.bits - 1)) & 1;
}

// RECONST, ADDA and ANTILOG: the magnitude of the quantized difference.
int Reconstruct(int code, int y, const RateTables& t) {
    const int dql = (t.dqln[CodeMagnitude(code, t)] + (y >> 2)) & 4095;
    if (dql >> 11) return 0;
    const int dex = (dql >> 7) & 15;
    const int dqt = 128 + (dql & 127);
    return dex <= 14 ? (dqt << 7) >> (14 - dex) : (dqt << 7) << (dex - 14);
}

// Runs one code through the reconstruction and every adaptation block.
// Returns the reconstructed signal SR.
int16_t Step(g726_state& s, const Prediction& p, int code, const RateTables& t) {
    const int mag = CodeMagnitude(code, t);
    const int dqs = CodeSign(code, t);
    const int dqmag = Reconstruct(code, p.y, t);
    const int dq = dqs ? -dqmag : dqmag;
    const int16_t sr = Wrap16(p.se + dq);      // ADDB
    const int16_t dqsez = Wrap16(dq + p.sez);  // ADDC
    const uint8_t pk0 = dqsez < 0;
    const bool sigpk = dqsez == 0;

    // TRANS, from the locked scale factor and the previous tone state.
    const int ylint = s.yl >> 15;
    const int ylfrac = (s.yl >> 10) & 31;
    const int thr1 = (32 + ylfrac) << ylint;
    const int thr2 = ylint > 9 ? 31 << 10 : thr1;
    const int dqthr = (thr2 + (thr2 >> 1)) >> 1;
    const bool tr = s.td && dqmag > dqthr;

    // FUNCTW, FILTD, LIMB, FILTE.
    int yu = p.y + ((t.w[mag] - p.y) >> 5);
    if (yu < 544) yu = 544;
    if (yu > 5120) yu = 5120;
    s.yu = static_cast<int16_t>(yu);
    s.yl += yu + ((-s.yl) >> 6);

    // UPA2, LIMC.
    const uint8_t pks1 = pk0 ^ s.pk[0];
    int a2p = s.a[1] - (s.a[1] >> 7);
    if (!sigpk) {
        const int fa1 = pks1 ? s.a[0] : -s.a[0];
        if (fa1 < -8191)
            a2p -= 256;
        else if (fa1 > 8191)
            a2p += 255;
        else
            a2p += fa1 >> 5;
        a2p += (pk0 ^ s.pk[1]) ? -128 : 128;
        if (a2p < -12288) a2p = -12288;
        if (a2p > 12288) a2p = 12288;
    }
    // UPA1, LIMD.
    int a1p = s.a[0] - (s.a[0] >> 8);
    if (!sigpk) a1p += pks1 ? -192 : 192;
    const int a1ul = 15360 - a2p;
    if (a1p < -a1ul) a1p = -a1ul;
    if (a1p > a1ul) a1p = a1ul;
    // UPB against the signs of the stored differences, then TRIGB.
    int16_t bp[6];
    for (int i = 0; i < 6; ++i) {
        int v = s.b[i] - (s.b[i] >> t.b_leak);
        if (dqmag != 0) v += (dqs == s.dq[i].sign) ? 128 : -128;
        bp[i] = Wrap16(v);
    }
    if (tr) {
        s.a[0] = s.a[1] = 0;
        for (auto& v : s.b) v = 0;
    } else {
        s.a[0] = static_cast<int16_t>(a1p);
        s.a[1] = static_cast<int16_t>(a2p);
        for (int i = 0; i < 6; ++i) s.b[i] = bp[i];
    }

    // FLOATA, FLOATB and the delay lines.
    for (int i = 5; i > 0; --i) s.dq[i] = s.dq[i - 1];
    s.dq[0] = ToFloat11(dqs, dqmag);
    s.sr[1] = s.sr[0];
    s.sr[0] = sr < 0 ? ToFloat11(1, (-sr) & 32767) : ToFloat11(0, sr);
    s.pk[1] = s.pk[0];
    s.pk[0] = pk0;

    // TONE, TRIGB of the detector.
    const uint8_t tdp = a2p < -11776;
    s.td = tr ? 0 : tdp;

    // FILTA, FILTB, SUBTC, FILTC, TRIGA.
    const int fi = t.f[mag];
    s.dms = static_cast<int16_t>(s.dms + ((fi - s.dms) >> 5));
    s.dml = static_cast<int16_t>(s.dml + (((fi << 2) - s.dml) >> 7));
    const int diff = (s.dms << 2) - s.dml;
    const int difm = diff < 0 ? -diff : diff;
    const bool ax = !(p.y >= 1536 && difm < (s.dml >> 3) && !tdp);
    if (tr)
        s.ap = 256;
    else
        s.ap = static_cast<int16_t>(s.ap + (((ax ? 512 : 0) - s.ap) >> 4));
    return sr;
}

int ToLinear14(int sample, int coding) {
    switch (coding) {
    case G726_CODING_ULAW: return g711_ulaw_to_linear(static_cast<uint8_t>(sample)) >> 2;
    case G726_CODING_ALAW: return g711_alaw_to_linear(static_cast<uint8_t>(sample)) >> 2;
    default: return static_cast<int16_t>(sample) >> 2;
    }
}

// One step of a companded code towards a higher or a lower value.
uint8_t AlawNeighbour(uint8_t sp, bool lower) {
    const bool positive = sp & 0x80;
    const int m = (sp ^ 0x55) & 0x7F;
    if (positive == !lower) {  // away from zero
        return m == 127 ? sp : static_cast<uint8_t>(((sp ^ 0x55) + 1) ^ 0x55);
    }
    if (m == 0) return positive ? 0x55 : 0xD5;  // crosses zero
    return static_cast<uint8_t>(((sp ^ 0x55) - 1) ^ 0x55);
}

uint8_t UlawNeighbour(uint8_t sp, bool lower) {
    if (sp & 0x80) {
        if (lower) return sp == 0xFF ? 0x7E : static_cast<uint8_t>(sp + 1);
        return sp == 0x80 ? sp : static_cast<uint8_t>(sp - 1);
    }
    if (lower) return sp == 0x00 ? sp : static_cast<uint8_t>(sp - 1);
    return sp == 0x7F ? 0xFE : static_cast<uint8_t>(sp + 1);
}

// COMPRESS and SYNC: the companded output, nudged one step when re-encoding
// it would not give the same code (synchronous tandem coding).
uint8_t CompressSync(int16_t sr, const Prediction& p, int code, int coding, const RateTables& t) {
    const bool alaw = coding == G726_CODING_ALAW;
    const int lin = sr * 4;
    const int16_t clipped = static_cast<int16_t>(lin > 32767 ? 32767 : (lin < -32768 ? -32768 : lin));
    const uint8_t sp = alaw ? g711_linear_to_alaw(clipped) : g711_linear_to_ulaw(clipped);
    const int dx = ToLinear14(sp, coding) - p.se;
    const int id = Quantize(dx, p.y, t);
    if (id == code) return sp;
    const int sign = 1 << (t.bits - 1);
    const bool lower = (id ^ sign) > (code ^ sign);
    return alaw ? AlawNeighbour(sp, lower) : UlawNeighbour(sp, lower);
}

}  // namespace

extern "C" {

g726_state_t* g726_state_create(int rate, int coding) {
    if (rate < 0 || rate > 3 || coding < 0 || coding > 2) return nullptr;
    auto* s = new (std::nothrow) g726_state;
    if (!s) return nullptr;
    s->rate = static_cast<uint8_t>(rate);
    s->coding = static_cast<uint8_t>(coding);
    s->Reset();
    return s;
}

void g726_state_destroy(g726_state_t* state) {
    delete state;
}

int g726_state_rate(const g726_state_t* state) {
    return state->rate;
}
int g726_state_coding(const g726_state_t* state) {
    return state->coding;
}

int g726_code_bits(int rate) {
    return rate >= 0 && rate <= 3 ? kRates[rate].bits : 0;
}
int g726_codes_per_group(int rate) {
    return rate >= 0 && rate <= 3 ? kRates[rate].codes_per_group : 0;
}

int g726_encoder(int sample, g726_state_t* state) {
    const RateTables& t = kRates[state->rate];
    const int sl = ToLinear14(sample, state->coding);
    const Prediction p = Predict(*state);
    const int code = Quantize(sl - p.se, p.y, t);  // SUBTA, then QUAN
    Step(*state, p, code, t);
    return code;
}

int g726_decoder(int code, g726_state_t* state) {
    const RateTables& t = kRates[state->rate];
    code &= (1 << t.bits) - 1;
    const Prediction p = Predict(*state);
    const int16_t sr = Step(*state, p, code, t);
    if (state->coding == G726_CODING_LINEAR) return static_cast<int16_t>(static_cast<uint16_t>(sr) << 2);
    return CompressSync(sr, p, code, state->coding, t);
}

int g726_16_encoder(int sample, g726_state_t* state) {
    return state->rate == G726_RATE_16K ? g726_encoder(sample, state) : -1;
}

int g726_16_decoder(int code, g726_state_t* state) {
    return state->rate == G726_RATE_16K ? g726_decoder(code, state) : -1;
}

void g726_pack(int rate, const uint8_t* codes, uint8_t out[4]) {
    const RateTables& t = kRates[rate];
    uint32_t word = 0;
    for (int i = 0; i < t.codes_per_group; ++i) word = (word << t.bits) | (codes[i] & ((1u << t.bits) - 1));
    out[0] = static_cast<uint8_t>(word >> 24);
    out[1] = static_cast<uint8_t>(word >> 16);
    out[2] = static_cast<uint8_t>(word >> 8);
    out[3] = static_cast<uint8_t>(word);
}

void g726_unpack(int rate, const uint8_t in[4], uint8_t* codes) {
    const RateTables& t = kRates[rate];
    const uint32_t word = (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | in[3];
    for (int i = 0; i < t.codes_per_group; ++i) {
        const int shift = (t.codes_per_group - 1 - i) * t.bits;
        codes[i] = static_cast<uint8_t>((word >> shift) & ((1u << t.bits) - 1));
    }
}

int g726_encode(g726_state_t* state, const uint8_t* in, int in_bytes, uint8_t* out) {
    if (in_bytes <= 0) return 0;
    const bool linear = state->coding == G726_CODING_LINEAR;
    const int samples = linear ? in_bytes / 2 : in_bytes;
    const int per_group = kRates[state->rate].codes_per_group;
    const int silence = state->coding == G726_CODING_ALAW ? 0xD5 : (state->coding == G726_CODING_ULAW ? 0xFF : 0);
    int written = 0;
    uint8_t codes[16];
    for (int first = 0; first < samples; first += per_group) {
        for (int i = 0; i < per_group; ++i) {
            const int k = first + i;
            int sample = silence;
            if (k < samples) sample = linear ? static_cast<int16_t>(in[2 * k] | (in[2 * k + 1] << 8)) : in[k];
            codes[i] = static_cast<uint8_t>(g726_encoder(sample, state));
        }
        g726_pack(state->rate, codes, out + written);
        written += 4;
    }
    return written;
}

int g726_decode(g726_state_t* state, const uint8_t* in, int in_bytes, uint8_t* out) {
    if (in_bytes <= 0) return 0;
    const bool linear = state->coding == G726_CODING_LINEAR;
    int written = 0;
    auto put = [&](int code) {
        const int v = g726_decoder(code, state);
        if (linear) {
            out[written++] = static_cast<uint8_t>(v & 0xFF);
            out[written++] = static_cast<uint8_t>((v >> 8) & 0xFF);
        } else {
            out[written++] = static_cast<uint8_t>(v);
        }
    };
    if (state->rate == G726_RATE_16K) {
        for (int i = 0; i < in_bytes; ++i)
            for (int shift = 6; shift >= 0; shift -= 2) put((in[i] >> shift) & 3);
        return written;
    }
    uint8_t codes[16];
    const int per_group = kRates[state->rate].codes_per_group;
    for (int g = 0; g + 4 <= in_bytes; g += 4) {
        g726_unpack(state->rate, in + g, codes);
        for (int i = 0; i < per_group; ++i) put(codes[i]);
    }
    return written;
}

}  // extern "C"
