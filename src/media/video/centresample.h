// The sampling rules of the pane pictures, across and down: output sample i of n, from an input of
// size samples, is the input sample under its centre; blended, it is the blend of the two input
// samples around its centre.
#pragma once

#include <algorithm>
#include <cstdint>

inline int CentreSample(int i, int size, int n) {
    return static_cast<int>((int64_t(2 * i + 1) * size) / (int64_t(2) * n));
}

// The two rows of a plane of `rows` rows that output row i of n lies between (centres aligned),
// and its weight on the second in 1/256, as libyuv blends (0 at the last row, where both are one).
struct Blend {
    int row = 0;
    int next = 0;
    int weight = 0;
};
inline Blend BlendAt(int i, int rows, int n) {
    int64_t at = (int64_t(2 * i + 1) * rows * 65536) / (int64_t(2) * n) - 32768;
    at = std::max<int64_t>(0, std::min<int64_t>(at, int64_t(rows - 1) * 65536));
    Blend b;
    b.row = int(at >> 16);
    b.weight = int((at >> 8) & 255);
    b.next = std::min(b.row + 1, rows - 1);
    if (b.next == b.row) b.weight = 0;
    return b;
}
