// The command channel as a camera fills it: replies one after another, read
// by the reply thread's step with one device state for the whole stream.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "jq_ccgipacket.h"
#include "jq_ccmdcodec.h"
#include "jq_cxptchannel.h"
#include "jq_devicestate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JQ_DeviceState state;
    JQ_CCgiPacket parser;
    size_t at = 0;
    while (size - at >= sizeof(JQ_CMD_HEAD)) {
        const JQ_CMD_HEAD head = JQ_CCmdCodec::GetHead(data + at);
        at += sizeof head;
        if (head.nMagic != JQ_CMD_HEAD_MAGIC) break;  // the reader ends here
        if (size - at < head.nLen) break;             // and here, the session gone
        // exactly the payload, so reads past it are caught
        std::vector<uint8_t> payload(data + at, data + at + head.nLen);
        at += head.nLen;
        JQ_ReplyResult out;
        JQ_CXPTChannel::ProcessReply(parser, state, head, payload.empty() ? nullptr : payload.data(), out);
        for (const JQ_Answer& a : out.answers)
            if (a.data.size() > 64 * 1024) __builtin_trap();
    }
    return 0;
}
