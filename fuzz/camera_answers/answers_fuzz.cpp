// Camera answers as the device link hands them to the session: the first byte picks the
// answer number, the rest is the answer. No answer may crash or read past its bytes.
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "brqcomfuncore.h"
#include "qbrqcamera.h"

namespace {

const unsigned kTypes[] = {0x100, 0x101, 0x115, 0x121, 0x123, 0x125, 0x127, 0x129, 0x131, 0x133,
                           0x135, 0x141, 0x143, 0x151, 0x153, 0x161, 0x163, 0x171, 0x173, 0x181,
                           0x183, 0x185, 0x191, 0x193, 0x1A1, 0x1A7, 0x1A9, 0x1AB, 0x1AD};
const char* kDid = "FUZZ-000001-ABCDE";

QBRQCamera* Camera() {
    static QBRQCamera* cam = new QBRQCamera(kDid, "admin", "secret");
    return cam;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // Thumbnails of the camera's own snapshots go nowhere.
    BRQComFunCore::SetMyAppResPathOverride(QStringLiteral("/nonexistent-fuzz-res"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::size_t count = sizeof(kTypes) / sizeof(kTypes[0]);
    const unsigned type = data[0] < count ? kTypes[data[0]] : 0x100u + data[0];
    // An exact copy, so a read past the answer is caught.
    std::vector<char> answer(data + 1, data + size);
    Camera()->DidReceiveSDKAllMsgCallBack(kDid, type, answer.empty() ? nullptr : answer.data(),
                                          static_cast<unsigned>(answer.size()));
    return 0;
}
