/*
 * Builds, queues, packs and unpacks the commands and replies of the command channel. On the way
 * out a command is framed, wrapped as a queue entry, taken off the queue again and then prepared
 * for the wire with the product type known by then. On the way in, the reply head supplies the
 * product type and decides how its payload is decoded. Packing compresses first and scrambles
 * second, so decoding has to undo these in reverse order. The methods are static and keep nothing
 * between calls; what lasts lives in the queue and the device state passed in.
 */
#include "jq_ccmdcodec.h"

#include <zlib.h>

#include <cstring>

#include "jq_ccgipacket.h"
#include "jq_ccirclebuf.h"
#include "jq_common.h"
#include "jq_devicestate.h"

namespace {

// Fixed mask of the payload scrambler: XOR is its own inverse.
const uint8_t kScrambleMask[JQ_CCmdCodec::kScrambleBytes] = {0x5A, 0xC3, 0x96, 0x3E, 0xA7};

}  // namespace

// Fields are written one by one as little-endian, so the wire layout depends on neither the host's
// byte order nor struct padding. GetHead must mirror these offsets.
void JQ_CCmdCodec::PutHead(uint8_t* out, const JQ_CMD_HEAD& h) {
    pub_PutLE16(out, h.nMagic);
    pub_PutLE16(out + 2, h.nCmd);
    pub_PutLE16(out + 4, h.nLen);
    pub_PutLE16(out + 6, h.nVersion);
}

JQ_CMD_HEAD JQ_CCmdCodec::GetHead(const uint8_t* in) {
    JQ_CMD_HEAD h;
    h.nMagic = pub_GetLE16(in);
    h.nCmd = pub_GetLE16(in + 2);
    h.nLen = pub_GetLE16(in + 4);
    h.nVersion = pub_GetLE16(in + 6);
    return h;
}

std::vector<uint8_t> JQ_CCmdCodec::Frame(uint16_t cmd, uint16_t fourth, const void* payload, size_t len) {
    std::vector<uint8_t> out(sizeof(JQ_CMD_HEAD) + len);
    JQ_CMD_HEAD h{JQ_CMD_HEAD_MAGIC, cmd, static_cast<uint16_t>(len), fourth};
    PutHead(out.data(), h);
    if (len) std::memcpy(out.data() + sizeof h, payload, len);
    return out;
}

std::vector<uint8_t> JQ_CCmdCodec::QueueEntry(const std::vector<uint8_t>& command) {
    std::vector<uint8_t> out(sizeof(JQ_CMD_QUEUE_HEAD) + command.size(), 0);
    pub_PutLE32(out.data(), JQ_CMD_QUEUE_MAGIC);
    pub_PutLE32(out.data() + 4, static_cast<uint32_t>(command.size()));
    if (!command.empty()) std::memcpy(out.data() + sizeof(JQ_CMD_QUEUE_HEAD), command.data(), command.size());
    return out;
}

// Head and body are read under separate locks, so only one thread may take commands from a queue.
// On -1 the entry head is already consumed and the queue no longer stands at the start of an
// entry.
int JQ_CCmdCodec::TakeQueued(JQ_CCircleBuf& queue, std::vector<uint8_t>& command) {
    uint8_t head[sizeof(JQ_CMD_QUEUE_HEAD)];
    if (!queue.Read(head, sizeof head)) return 0;
    const uint32_t len = pub_GetLE32(head + 4);
    if (len > static_cast<uint32_t>(queue.GetStock())) return -1;
    command.resize(len);
    if (len && !queue.Read(command.data(), static_cast<int>(len))) return -1;
    return 1;
}

int JQ_CCmdCodec::Compress(const uint8_t* in, int len, uint8_t* out, int cap) {
    if (len < 0 || cap <= 0) return -1;
    z_stream s;
    std::memset(&s, 0, sizeof s);
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return -1;
    s.next_in = const_cast<Bytef*>(in);
    s.avail_in = static_cast<uInt>(len);
    s.next_out = out;
    s.avail_out = static_cast<uInt>(cap);
    const int rc = deflate(&s, Z_FINISH);
    const int produced = static_cast<int>(s.total_out);
    deflateEnd(&s);
    // With Z_FINISH in a single call, anything but Z_STREAM_END means the output did not fit, and
    // a partial stream is useless to the receiver.
    return rc == Z_STREAM_END ? produced : -1;
}

int JQ_CCmdCodec::Uncompress(const uint8_t* in, int len, uint8_t* out, int cap) {
    if (len <= 0 || cap <= 0) return -1;
    z_stream s;
    std::memset(&s, 0, sizeof s);
    if (inflateInit(&s) != Z_OK) return -1;
    s.next_in = const_cast<Bytef*>(in);
    s.avail_in = static_cast<uInt>(len);
    s.next_out = out;
    s.avail_out = static_cast<uInt>(cap);
    const int rc = inflate(&s, Z_FINISH);
    const int produced = static_cast<int>(s.total_out);
    inflateEnd(&s);
    // Cut or damaged input and output larger than cap all end here as -1, even if some bytes were
    // already produced.
    return rc == Z_STREAM_END ? produced : -1;
}

void JQ_CCmdCodec::Scramble(uint8_t* data, int len) {
    // The mask is applied by position, so data shorter than five bytes is masked only as far as it
    // reaches: three bytes use the first three mask values.
    for (int i = 0; i < len && i < kScrambleBytes; ++i) data[i] ^= kScrambleMask[i];
}

int JQ_CCmdCodec::PrepareForSend(std::vector<uint8_t>& command, uint16_t product) {
    if (command.size() < sizeof(JQ_CMD_HEAD)) return -1;
    JQ_CMD_HEAD h = GetHead(command.data());
    const int len = static_cast<int>(command.size() - sizeof h);
    // Such commands go out untouched and keep the fourth field they were framed with; only a
    // packed command gets the product type there.
    if (!JQ_IsCompressed(product) || len == 0) return 0;
    uint8_t packed[kBufSize];
    const int n = Compress(command.data() + sizeof h, len, packed, sizeof packed);
    if (n < 0) return -1;
    Scramble(packed, n);
    // The head must announce the packed length, not the original one, because that is what follows
    // it on the wire.
    h.nLen = static_cast<uint16_t>(n);
    h.nVersion = product;
    command = Frame(h.nCmd, h.nVersion, packed, static_cast<size_t>(n));
    return 0;
}

bool JQ_CCmdCodec::IsLocalVersionRequest(const std::vector<uint8_t>& command) {
    // The size test comes first because GetHead reads the whole head without checking.
    return command.size() >= sizeof(JQ_CMD_HEAD) && GetHead(command.data()).nVersion == kLocalVersionField;
}

MSG_GET_DEVICE_VERSION_RESP JQ_CCmdCodec::LocalVersionAnswer() {
    MSG_GET_DEVICE_VERSION_RESP r;
    std::memset(&r, 0, sizeof r);
    r.szSeries[0] = 'L';
    return r;
}

bool JQ_CCmdCodec::OnReplyHead(JQ_DeviceState& state, const JQ_CMD_HEAD& head) {
    // Storing the new type and fetching the old one is a single step, so two callers cannot both
    // see the same unknown value.
    const uint16_t before = state.productType.exchange(head.nVersion);
    return before == CMD_VERSION_UNKNOWN;
}

int JQ_CCmdCodec::DecodeReply(const JQ_CMD_HEAD& head, const uint8_t* payload, int len, std::vector<char>& out) {
    if (len < 0 || (len > 0 && !payload)) len = 0;
    // The choice follows this reply's own head, not the stored product type. Snapshots skip
    // unpacking even for compressing products.
    if (head.nCmd == kReplySnapshot || !JQ_IsCompressed(head.nVersion)) {
        out.assign(payload, payload + len);
        out.push_back('\0');
        return len;
    }
    std::vector<uint8_t> packed(payload, payload + len);
    Scramble(packed.data(), len);
    // room for the terminator behind a full buffer
    out.assign(kBufSize + 1, '\0');
    int n = Uncompress(packed.data(), len, reinterpret_cast<uint8_t*>(out.data()), kBufSize);
    // A payload that cannot be inflated becomes an empty text with length 0, which the caller
    // cannot tell from an empty reply.
    if (n < 0) n = 0;
    out.resize(static_cast<size_t>(n) + 1);
    out[static_cast<size_t>(n)] = '\0';
    return n;
}
