/*
 * Zeroes plain structs, fills their char fields and copies out their raw bytes.
 */
#pragma once

#include <cstring>
#include <string>
#include <vector>

template <typename T>
T Zero() {
    T r;
    std::memset(&r, 0, sizeof r);
    return r;
}

template <typename T>
std::vector<char> Bytes(const T& r) {
    return std::vector<char>(reinterpret_cast<const char*>(&r), reinterpret_cast<const char*>(&r) + sizeof r);
}

template <size_t N>
void Set(char (&field)[N], const char* v) {
    std::memset(field, 0, N);
    /* Longer text is cut at N - 1, keeping the final zero. */
    std::strncpy(field, v, N - 1);
}
