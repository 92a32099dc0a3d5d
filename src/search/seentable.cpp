/*
 * Remembers keys in a fixed array searched linearly, where a slot with an empty first byte is
 * free. Keys are zero-padded to full width, so whole slots can be compared.
 */
#include "seentable.h"

#include <cstring>

#include "searchtext.h"

namespace search {

bool SeenTable::AddIfNotExist(const char* key) {
    char k[kKeySize] = {0};
    CopyText(k, sizeof k, key, kKeySize);
    if (!k[0]) return true;
    // Held across search and insert, so two threads cannot both find the same key new.
    std::lock_guard<std::mutex> guard(m_lock);
    int empty = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (!m_keys[i][0]) {
            if (empty < 0) empty = i;
            continue;
        }
        if (std::memcmp(m_keys[i], k, kKeySize) == 0) return false;
    }
    if (empty < 0) return false;
    std::memcpy(m_keys[empty], k, kKeySize);
    return true;
}

void SeenTable::Clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    std::memset(m_keys, 0, sizeof m_keys);
}

}  // namespace search
