// Camera replies on the command channel: head, decompression, parser.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "jq_ccgipacket.h"
#include "jq_ccmdcodec.h"
#include "jq_devicestate.h"

namespace {

const uint16_t kIds[] = {0x6002, 0x6003, 0x6006, 0x6007, 0x600C, 0x600E, 0x6010, 0x6011, 0x6012, 0x6013,
                         0x6015, 0x6019, 0x6028, 0x6029, 0x602A, 0x602C, 0x60A0, 0x6100, 0x6101, 0x6102,
                         0x6103, 0x6111, 0x6112, 0x6113, 423,    425,    427,    429,    0x7000, 0x7010};
const uint16_t kProducts[] = {0x0100, 0x4D01, 0x4D02, 0x5801, 0x5809, 0xFFFF, 0x1234};

}  // namespace

// input: id selector, product selector, flags, then the payload as sent
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint16_t id = kIds[data[0] % (sizeof kIds / sizeof kIds[0])];
    const uint16_t product = kProducts[data[1] % (sizeof kProducts / sizeof kProducts[0])];
    const uint8_t flags = data[2];
    data += 3;
    size -= 3;
    if (size > 0xFFFF) size = 0xFFFF;

    JQ_DeviceState st;
    st.pendingSetMask = flags & 1 ? 0x1FF : 0;
    st.defaultPending = flags & 2 ? 1 : 0;
    const JQ_CMD_HEAD head{JQ_CMD_HEAD_MAGIC, id, static_cast<uint16_t>(size), product};
    JQ_CCmdCodec::OnReplyHead(st, head);

    // exactly the received bytes, so reads past them are caught
    std::vector<uint8_t> payload(data, data + size);
    std::vector<char> text;
    const int n = JQ_CCmdCodec::DecodeReply(head, payload.empty() ? nullptr : payload.data(),
                                            static_cast<int>(payload.size()), text);
    JQ_CCgiPacket parser;
    JQ_ReplyResult out;
    parser.ProcessCommand(id, text.data(), n, st, out);
    // the raw bytes too, whatever the product
    std::vector<char> raw(payload.begin(), payload.end());
    parser.ProcessCommand(id, raw.empty() ? nullptr : raw.data(), static_cast<int>(raw.size()), st, out);
    for (const JQ_Answer& a : out.answers)
        if (a.data.size() > 64 * 1024) __builtin_trap();
    return 0;
}
