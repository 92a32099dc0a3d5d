// Table-driven I420 to RGB24 conversion (BT.601 studio range, 16.16 fixed point).
#pragma once

#include <cstdint>

// Builds the process-wide tables once; safe to call from several threads.
void yuv420torgb24_c_init();

// Converts a packed I420 picture (strides w and w / 2) into w * h * 3 bytes of RGB24.
// Takes the vector path where the processor has one; the result is the same byte for byte.
void yuv420torgb24_c(const uint8_t* yuv, uint8_t* rgb, int width, int height);

// The plain table loop alone (reference for the vector path).
void yuv420torgb24_c_scalar(const uint8_t* yuv, uint8_t* rgb, int width, int height);

// I420 bytes the converter reads for a picture of this size.
uint64_t yuv420torgb24_input_size(int width, int height);

extern int32_t g_crv_tab[256];
extern int32_t g_cbu_tab[256];
extern int32_t g_cgu_tab[256];
extern int32_t g_cgv_tab[256];
extern int32_t g_tab_76309[256];
extern uint8_t g_clp[1024];
