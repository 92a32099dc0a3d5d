// MO_I answers (kind 2).
#include <cstddef>
#include <cstdint>

#include "answercheck.h"

// Parses the raw input once and lets CheckAnswer judge verdict, record and key together.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SCH_SEARCH_RESP r;
    char key[search::kKeySize];
    CheckAnswer(search::ParseMoiAnswer(data, size, &r, key), r, key);
    return 0;
}
