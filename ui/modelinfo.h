// One week of the SD-card recording schedule: a byte per half hour of each weekday.
#pragma once

#include <cstddef>
#include <cstdint>

// Plain record, cleared by its owner. cells[48 * day + halfHour], day 0 Sunday .. 6 Saturday,
// halfHour 0 = 00:00-00:30 .. 47 = 23:30-24:00; non-zero means scheduled.
struct ModelInfo {
    uint8_t header[72];  // no grid operation reads or writes it
    uint8_t cells[7 * 48];
};
static_assert(sizeof(ModelInfo) == 408, "ModelInfo is 408 bytes");
static_assert(offsetof(ModelInfo, cells) == 72, "cells start at byte 72");
