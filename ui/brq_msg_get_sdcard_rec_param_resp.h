// The application's own record of a camera's SD-card recording settings. No camera signal
// carries it (the camera sends the device link's record), so a slot taking it is never reached
// by a camera.
#pragma once

#include <cstddef>
#include <cstdint>

struct BRQ_MSG_GET_SDCARD_REC_PARAM_RESP {
    int32_t bRecordCoverEnable;
    int32_t nRecordTimer;
    int32_t nRecordSize;
    int32_t bRecordTimeEnable;
    int32_t nSchedule[21];  // three words per day, Sunday first
    int32_t nSDCardStatus;
    int32_t nSDTotalSpace;
    int32_t nSDFreeSpace;
};
static_assert(sizeof(BRQ_MSG_GET_SDCARD_REC_PARAM_RESP) == 112, "record size");
static_assert(offsetof(BRQ_MSG_GET_SDCARD_REC_PARAM_RESP, nSchedule) == 16, "schedule words at 16");
