// The flat interface of the device link.
#include "jqp2p_api.h"

#include <cstdio>

extern "C" int JQP2P_GetSDKVersion(char* buf, int len) {
    if (buf && len >= 220)
        std::snprintf(buf, static_cast<size_t>(len), "Zorvex SDK, 64Bit, BuildTime:%s, Maximum concurrent connect number:%d",
                      "2015-04-16", JQP2P_MAX_CONNECT_NUM);
    return 0x00010219;
}
