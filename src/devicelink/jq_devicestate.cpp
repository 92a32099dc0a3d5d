/*
 * Sorts product numbers into families by range and derives from the family, plus what the login
 * reply gave, the codecs and resolutions a camera supports.
 */
#include "jq_devicestate.h"

#include <cstring>

bool JQ_IsMSeries(uint16_t p) {
    return p >= 0x4D01 && p <= 0x4D09;
}

bool JQ_IsXSeries(uint16_t p) {
    return p >= 0x5801 && p <= 0x5809;
}

bool JQ_IsCompressed(uint16_t p) {
    // 0x4D01 is the one M series number left out here.
    return (p >= 0x4D02 && p <= 0x4D09) || JQ_IsXSeries(p);
}

int JQ_DeviceState::FillAVParameter(JQP2P_AV_PARAMETER* out) const {
    const uint16_t p = productType.load();
    if (!JQ_IsMSeries(p) && !JQ_IsXSeries(p) && p != JQP2P_PRODUCT_L) return ERR_JQP2P_UNKNOWN_PRODUCT;
    if (!out) return 0;
    JQP2P_AV_PARAMETER r;
    // Fields not assigned below keep 0xFF bytes, such as the third resolution in the last branch.
    std::memset(&r, 0xFF, sizeof r);
    const uint8_t talk = aefmt[2].load();
    if (JQ_IsMSeries(p)) {
        r.nVideoCodec = JQP2P_CODEC_H264;
        r.byResolution[0] = 1;
        r.byResolution[1] = 2;
        r.byResolution[2] = 4;
        // talk starts at 1, so G726 is reported until a reply stores 0.
        r.nAudioCodec = talk == 0 ? JQP2P_CODEC_G711 : JQP2P_CODEC_G726;
        r.byKind = 2;
    } else if (JQ_IsXSeries(p)) {
        static const uint8_t fallback[3] = {1, 2, 6};
        r.nVideoCodec = JQP2P_CODEC_H264;
        for (int i = 0; i < 3; ++i) {
            const uint8_t v = reso[i].load();
            // 0xFF means not reported: stored values 0xFF, 3, 0xFF give 1, 3, 6.
            r.byResolution[i] = v == 0xFF ? fallback[i] : v;
        }
        r.nAudioCodec = talk == 0 ? JQP2P_CODEC_G711 : talk == 1 ? JQP2P_CODEC_G726 : JQP2P_CODEC_AAC;
        r.byKind = 14;
    } else {
        r.nVideoCodec = JQP2P_CODEC_MJPEG;
        r.byResolution[0] = 1;
        r.byResolution[1] = 2;
        r.nAudioCodec = JQP2P_CODEC_ADPCM;
        r.byKind = 2;
    }
    *out = r;
    return 0;
}
