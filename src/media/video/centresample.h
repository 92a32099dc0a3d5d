// The nearest-sample rule of the pane pictures, across and down: output sample i of n, from an
// input of size samples, is the input sample under its centre.
#pragma once

#include <cstdint>

inline int CentreSample(int i, int size, int n) {
    return static_cast<int>((int64_t(2 * i + 1) * size) / (int64_t(2) * n));
}
