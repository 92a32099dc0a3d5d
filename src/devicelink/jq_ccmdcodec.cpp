#include "jq_ccmdcodec.h"

#include <zlib.h>

#include <cstring>

#include "jq_devicestate.h"

namespace {

void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Fixed mask of the payload scrambler: XOR is its own inverse.
const uint8_t kScrambleMask[JQ_CCmdCodec::kScrambleBytes] = {0x5A, 0xC3, 0x96, 0x3E, 0xA7};

} // namespace

void JQ_CCmdCodec::PutHead(uint8_t* out, const JQ_CMD_HEAD& h) {
    Put16(out, h.nMagic);
    Put16(out + 2, h.nCmd);
    Put16(out + 4, h.nLen);
    Put16(out + 6, h.nVersion);
}

JQ_CMD_HEAD JQ_CCmdCodec::GetHead(const uint8_t* in) {
    JQ_CMD_HEAD h;
    h.nMagic = Get16(in);
    h.nCmd = Get16(in + 2);
    h.nLen = Get16(in + 4);
    h.nVersion = Get16(in + 6);
    return h;
}

std::vector<uint8_t> JQ_CCmdCodec::Frame(uint16_t cmd, uint16_t fourth, const void* payload, size_t len) {
    std::vector<uint8_t> out(sizeof(JQ_CMD_HEAD) + len);
    JQ_CMD_HEAD h{JQ_CMD_HEAD_MAGIC, cmd, static_cast<uint16_t>(len), fourth};
    PutHead(out.data(), h);
    if (len) std::memcpy(out.data() + sizeof h, payload, len);
    return out;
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
    return rc == Z_STREAM_END ? produced : -1;
}

void JQ_CCmdCodec::Scramble(uint8_t* data, int len) {
    for (int i = 0; i < len && i < kScrambleBytes; ++i) data[i] ^= kScrambleMask[i];
}

int JQ_CCmdCodec::PrepareForSend(std::vector<uint8_t>& command, uint16_t product) {
    if (command.size() < sizeof(JQ_CMD_HEAD)) return -1;
    JQ_CMD_HEAD h = GetHead(command.data());
    const int len = static_cast<int>(command.size() - sizeof h);
    if (!JQ_IsCompressed(product) || len == 0) return 0;
    uint8_t packed[kBufSize];
    const int n = Compress(command.data() + sizeof h, len, packed, sizeof packed);
    if (n < 0) return -1;
    Scramble(packed, n);
    h.nLen = static_cast<uint16_t>(n);
    h.nVersion = product;
    command = Frame(h.nCmd, h.nVersion, packed, static_cast<size_t>(n));
    return 0;
}

bool JQ_CCmdCodec::IsLocalVersionRequest(const std::vector<uint8_t>& command) {
    return command.size() >= sizeof(JQ_CMD_HEAD) && GetHead(command.data()).nVersion == kLocalVersionField;
}

MSG_GET_DEVICE_VERSION_RESP JQ_CCmdCodec::LocalVersionAnswer() {
    MSG_GET_DEVICE_VERSION_RESP r;
    std::memset(&r, 0, sizeof r);
    r.szSeries[0] = 'L';
    return r;
}

bool JQ_CCmdCodec::OnReplyHead(JQ_DeviceState& state, const JQ_CMD_HEAD& head) {
    const uint16_t before = state.productType.exchange(head.nVersion);
    return before == CMD_VERSION_UNKNOWN;
}

int JQ_CCmdCodec::DecodeReply(const JQ_CMD_HEAD& head, const uint8_t* payload, int len, std::vector<char>& out) {
    if (len < 0 || (len > 0 && !payload)) len = 0;
    if (head.nCmd == 0x6015 || !JQ_IsCompressed(head.nVersion)) {
        out.assign(payload, payload + len);
        out.push_back('\0');
        return len;
    }
    std::vector<uint8_t> packed(payload, payload + len);
    Scramble(packed.data(), len);
    // room for the terminator behind a full buffer
    out.assign(kBufSize + 1, '\0');
    int n = Uncompress(packed.data(), len, reinterpret_cast<uint8_t*>(out.data()), kBufSize);
    if (n < 0) n = 0;
    out.resize(static_cast<size_t>(n) + 1);
    out[n] = '\0';
    return n;
}
