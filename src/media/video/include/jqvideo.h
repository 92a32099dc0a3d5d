/* Video codec library: decodes H.264 access units into packed I420 pictures and converts
 * I420 into packed RGB24. One codec object per stream; output sizes are in-out:
 * capacity on entry, bytes written on success.
 *
 * The conversions take the processor's best vector kernels (AVX-512, AVX2). For tests and
 * benchmarks the environment variable VANTREL_VIDEO_KERNELS, read once at the first conversion,
 * holds them lower: "avx2" leaves out every AVX-512 kernel, "scalar" every vector kernel (ours
 * and libyuv's alike); unset or empty, every kernel runs, and so it does for any other value,
 * which a line on the error stream names. */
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

/* ---- Pictures by reference: the decoder's own planes, no copy ---- */

typedef struct JQVideoPicture JQVideoPicture;

typedef struct JQVIDEO_PLANES {
    const unsigned char* data[3]; /* Y, U, V */
    int stride[3];
    int width;
    int height;
} JQVIDEO_PLANES;

/* Pictures of more than maxPixels (width x height) give no picture; 0 or less restores the
 * decoder's own limit. 1; 0 for a null object. */
int JQVideo_SetMaxPixels(VideoManagerTool* obj, long long maxPixels);

/* skip != 0: frames that no other frame refers to are not decoded (-3) until skip is 0 again.
 * 1; 0 for a null object. */
int JQVideo_SetSkipNonReference(VideoManagerTool* obj, int skip);

/* Decodes one access unit. 1: *picture is a new reference to the decoded I420 picture, valid
 * until JQVideo_ReleasePicture (which any thread may call) whatever the object decodes
 * meanwhile; 0 bad arguments; -3 no picture (*picture null). */
int JQVideo_DecodePicture(VideoManagerTool* obj, const char* in, int inLen, JQVideoPicture** picture);

/* The planes of a picture. 1; 0 for a null argument. */
int JQVideo_PicturePlanes(const JQVideoPicture* picture, JQVIDEO_PLANES* planes);

/* Lets the picture go and clears *picture (nothing for null). Returns 0. */
int JQVideo_ReleasePicture(JQVideoPicture** picture);

/* The picture scaled to outWidth x outHeight as 32-bit words 0xffRRGGBB (in the machine's byte
 * order), rows outStride bytes apart: any stride of at least 4 * outWidth, and out at any address
 * (each pixel is stored as 4 bytes, never through a 32-bit pointer). At the picture's own size
 * the colours are those of JQVideo_YUV420toRGB24. 1 done; 0 bad arguments (nothing written). */
int JQVideo_PictureToRGB32(const JQVideoPicture* picture, char* out, int outStride, int outWidth, int outHeight);

/* ---- Pane pictures: scaled and converted by libyuv ---- */

/* The buffers of one converting thread's pane pictures (and of the RGB32 pictures it scales),
 * reused from picture to picture. Used from one thread at a time. */
typedef struct JQVideoScaler JQVideoScaler;

/* 1: *scaler is a new scaler; 0 for a null argument or no memory. */
int JQVideo_CreateScaler(JQVideoScaler** scaler);

/* Deletes *scaler and clears it (nothing for null). Returns 0. */
int JQVideo_DestroyScaler(JQVideoScaler** scaler);

/* The bytes the scaler's buffers and tables hold (kept from picture to picture); 0 for null. */
long long JQVideo_ScalerBytes(const JQVideoScaler* scaler);

/* The picture for a pane: scaled to outWidth x outHeight (a box filter while it is at least twice
 * that size, then none within a quarter of it, bilinear otherwise and to enlarge) as 32-bit words
 * 0xffRRGGBB (in the machine's byte order), rows outStride bytes apart (as for
 * JQVideo_PictureToRGB32, any stride of at least 4 * outWidth and any address). Colours within 2
 * per channel of JQVideo_PictureToRGB32 on colour bars and greys (3 at most). Sides up to 16384.
 * 1 done; 0 bad arguments (nothing written). */
int JQVideo_PictureToPane(JQVideoScaler* scaler, const JQVideoPicture* picture, char* out, int outStride, int outWidth,
                          int outHeight);

/* A picture of 32-bit words (as above) scaled to outWidth x outHeight into out with the alpha
 * opaque, rows inStride and outStride bytes apart (each at least 4 times its width), in the
 * scaler's buffers, at any ratio: where either side shrinks, each output pixel is the mean of the
 * input pixels under it (an area filter, as Qt's smooth scaling; a side that grows meanwhile is
 * blended bilinear), else each colour bilinear, as the pane pictures blend. In and out must not
 * overlap. Sides up to 16384. 1 done; 0 bad arguments (nothing written). */
int JQVideo_ScaleRGB32(JQVideoScaler* scaler, const char* in, int inStride, int inWidth, int inHeight, char* out,
                       int outStride, int outWidth, int outHeight);

/* The picture as packed I420, as JQVideo_Decode2YUV writes it. 1 (*outSize = w*h*3/2);
 * 0 bad arguments; -1 out smaller than the picture (nothing written, size unchanged). */
int JQVideo_PictureToYUV(const JQVideoPicture* picture, char* out, unsigned* outSize);

/* The coded picture size (whole macroblocks, before cropping) that the first sequence parameter
 * set of an access unit announces, read before anything is decoded. 1 found (sizes beyond
 * INT_MAX are given as INT_MAX); 0 no SPS before the first slice (none in no bytes); -1
 * malformed SPS, a negative length or null bytes of a positive length. */
int JQVideo_H264PictureSize(const char* in, int inLen, int* width, int* height);

#ifdef __cplusplus
}
#endif

#endif
