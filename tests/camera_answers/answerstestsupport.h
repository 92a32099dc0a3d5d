// Small helpers of the camera answer and video tests over the fake device link.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fakelink.h"
#include "jqp2p_api.h"

namespace jqtest {

constexpr const char* kTestDid = "TEST-000001-ABCDE";

inline void ResetFakeLink() {
    fakelink::Reset();
}

// size bytes, each byte its index plus seed, so a copy can be told from a fill.
inline std::vector<char> AnswerBytes(unsigned size, char seed) {
    std::vector<char> b(size);
    for (unsigned i = 0; i < size; ++i) b[i] = static_cast<char>(static_cast<unsigned char>(seed) + i);
    return b;
}

inline std::vector<char> StatusBytes(int status) {
    MSG_CONNECT_STATUS st{};
    st.nStatus = status;
    return std::vector<char>(reinterpret_cast<char*>(&st), reinterpret_cast<char*>(&st) + sizeof st);
}

inline int ConnectCalls(const std::string& did) {
    const auto calls = fakelink::Calls(fakelink::Call::Connect);
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const fakelink::Call& c) { return c.did == did; }));
}

inline int AVParameterCalls(const std::string& did) {
    const auto calls = fakelink::Calls(fakelink::Call::GetAVParameter);
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const fakelink::Call& c) { return c.did == did; }));
}

inline std::vector<int> SentTypes(const std::string& did) {
    std::vector<int> out;
    for (const fakelink::Call& c : fakelink::Calls(fakelink::Call::SendMsg))
        if (c.did == did) out.push_back(c.msg);
    return out;
}

}  // namespace jqtest
