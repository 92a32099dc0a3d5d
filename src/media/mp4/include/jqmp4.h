/* MP4 recorder library: writes a camera's H.264 access units (Annex B) or JPEG pictures
 * into an MP4 file (JPEG always as a MOV container) with a 90 kHz time base. */
#ifndef JQMP4_H
#define JQMP4_H

#ifdef __cplusplus
class MP4;
class RtspReader;
extern "C" {
#else
typedef struct MP4 MP4;
typedef struct RtspReader RtspReader;
#endif

#define JQMP4_KIND_MJPEG 0
#define JQMP4_KIND_H264 1

/* Creates a recorder with no file; 0, or -1 for a null out-pointer. */
int JQMP4_Create(MP4** obj);

/* Deletes *obj without closing its file (close first); the caller clears its pointer. */
int JQMP4_Destroy(MP4** obj);

/* Prepares a file (nothing is written before the first accepted frame).
 * 0; -1 null object or path, negative size; -2 kind not 0 or 1; -3 no container for the name.
 * For H.264 the recorded size comes from the first key frame's SPS. */
int JQMP4_OpenMp4File(MP4* obj, char* path, int width, int height, int kind);

/* Writes one frame; timestamp in milliseconds (any 32-bit clock). 0 on success.
 * H.264 before the first key frame with SPS/PPS in front: -1 (dropped). */
int JQMP4_AddVideoFrame(MP4* obj, char* frame, int len, int timestampMs, int keyFrame);

/* Finishes the file: 0 (also when nothing is open), -2 when finishing it failed, -1 null.
 * A file that never received a frame is removed. */
int JQMP4_CloseMp4File(MP4* obj);

/* Writes the version text when buf is not null and size > 220; returns 0x01000009. */
int JQMP4_GetSdkVer(char* buf, int size);

/* Picture size from a frame that begins with an SPS: stores width and height into
 * sizes[0], sizes[1] when count > 1. 0; -2 not an SPS first; -1 malformed SPS. */
int JQMP4_PreGetWHFromIFrame(char* frame, int len, int* sizes, int count);

/* Stream reader: every packet of the URL's last video, audio and data streams goes to the
 * callback as one buffer (valid during the call): a 24-byte little-endian head (codec at 0:
 * 1 MJPEG, 2 H.264, 0 other video, 259 AAC, 512 data; frame type at 4: video 0 key frame,
 * 1 other, AAC 14; payload length at 8; time stamp in milliseconds at 12; zero elsewhere)
 * and the payload (a key frame is the stream's extradata and the packet; AAC gets a
 * 7-byte ADTS header). len is 24 + payload length; user is the pointer given at creation. */
typedef int (*RTSP_FRAME_CALLBACK)(char* frame, unsigned len, void* user);

/* 0, or -1 for a null out-pointer. */
int RTSP_Create(RtspReader** reader, RTSP_FRAME_CALLBACK callback, void* user);
/* Opens the URL (at most 255 bytes) over TCP and starts reading: 0; -1 no reader or URL,
 * or a URL too long; -2 opening failed (5 s without an answer counts as failing). */
int RTSP_OpenUrl(RtspReader* reader, char* url);
/* Stops reading (no callback afterwards) and closes the URL; 0, -1 for a null reader. */
int RTSP_CloseUrl(RtspReader* reader);
/* Closes and deletes *reader; the caller clears its pointer. */
int RTSP_Destroy(RtspReader** reader);
/* As JQMP4_GetSdkVer. */
int RTSP_GetSdkVer(char* buf, int size);

#ifdef __cplusplus
}
#endif

#endif
