/* Video codec library: decodes H.264 access units into packed I420 pictures and converts
 * I420 into packed RGB24. One codec object per stream; output sizes are in-out:
 * capacity on entry, bytes written on success. */
#ifndef JQVIDEO_H
#define JQVIDEO_H

#ifdef __cplusplus
class VideoManagerTool;
extern "C" {
#else
typedef struct VideoManagerTool VideoManagerTool;
#endif

#define JQVIDEO_KIND_H264 1

/* Writes the version text when buf is not null and size > 220; returns 0x01000100. */
int JQVideo_GetSdkVer(char* buf, int size);

/* kind 1 (H.264): creates the object, stores it in *obj, returns 1; any other kind: 0. */
int JQVideo_Create(int kind, VideoManagerTool** obj);

/* Deletes *obj (nothing when it is null); the caller clears its pointer. */
int JQVideo_Destroy(VideoManagerTool** obj);

/* Decodes one access unit into out as I420 (Y, then U, then V, no row gaps).
 * 1 picture (*outSize = w*h*3/2, *width and *height set when not null);
 * 0 bad arguments; -1 out too small (nothing changed); -3 no picture. */
int JQVideo_Decode2YUV(VideoManagerTool* obj, char* in, int inLen, char* out, unsigned* outSize, int* width,
                       int* height);

/* I420 to RGB24 (R, G, B bytes, rows top to bottom). 1 done (*rgbSize = w*h*3);
 * 0 null buffer or size pointer, empty or too short I420 input, or a size below 1;
 * -1 rgb buffer smaller than w*h*3 (*rgbSize = 0). */
int JQVideo_YUV420toRGB24(char* yuv, int yuvLen, char* rgb, unsigned* rgbSize, int width, int height);

/* As JQVideo_Decode2YUV, writing RGB565 (w*h*2 bytes, two pixels per little-endian
 * 32-bit word, left pixel in the low half). */
int JQVideo_Decode2RGB565(VideoManagerTool* obj, char* in, int inLen, char* out, unsigned long* outSize, int* width,
                          int* height);

/* I420 (w*h*3/2 bytes) to RGB565. 1 done (*size = w*h*2); 0 bad arguments or too small. */
int JQVideo_YUV420toRGB565(VideoManagerTool* obj, char* yuv, char* rgb565, unsigned* size, int width, int height);

/* Not supported: returns 0 and writes nothing. */
int JQVideo_Encode(char* in, char* in2, int len, char* out, unsigned* outLen);

#ifdef __cplusplus
}
#endif

#endif
