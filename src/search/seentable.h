// Keys (MAC or DID texts) of the devices already reported in one search.
#pragma once

#include <cstddef>
#include <mutex>

namespace search {

class SeenTable {
public:
    static constexpr int kSlots = 100;
    static constexpr size_t kKeySize = 64;

    // True when the key is new and was remembered, or is empty (never
    // remembered, so reported every time). False when it was seen before, or
    // when the table is full: a device beyond the table is dropped rather
    // than reported again and again.
    bool AddIfNotExist(const char* key);
    void Clear();

private:
    std::mutex m_lock;  // the HDS kind feeds the table from two threads
    char m_keys[kSlots][kKeySize] = {};
};

}  // namespace search
