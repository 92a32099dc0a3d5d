// Small helpers shared by the device link.
#pragma once

#include <cstdint>

void pub_Sleep(int ms);
// wall-clock seconds * 1000 + microseconds / 1000, wrapping at 32 bits
uint32_t pub_GetTickCount();
