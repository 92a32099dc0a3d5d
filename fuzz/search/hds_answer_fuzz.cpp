// HDS text answers (kind 4).
#include <cstddef>
#include <cstdint>

#include "answercheck.h"

// Parses the input as characters with an explicit length, since no zero byte ends it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SCH_SEARCH_RESP r;
    char key[search::kKeySize];
    CheckAnswer(search::ParseHdsAnswer(reinterpret_cast<const char*>(data), size, &r, key), r, key);
    return 0;
}
