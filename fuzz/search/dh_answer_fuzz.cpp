// DH answers of kinds 3 and 9.
#include <cstddef>
#include <cstdint>

#include "answercheck.h"

// Parses the same bytes as both kinds, with a fresh unset record and key for each pass.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (uint8_t kind : {uint8_t{3}, uint8_t{9}}) {
        SCH_SEARCH_RESP r;
        char key[search::kKeySize];
        CheckAnswer(search::ParseDhAnswer(data, size, kind, &r, key), r, key);
    }
    return 0;
}
