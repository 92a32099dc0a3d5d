/* Audio codec library: 16-bit linear PCM to and from the sound formats of
   the cameras (ADPCM, G.726 at 16 kbit/s, G.711 A-law, AAC-LC in ADTS). */
#ifndef JQAUDIO_H
#define JQAUDIO_H

#ifdef __cplusplus
class AudioManagerTool;
extern "C" {
#else
typedef struct AudioManagerTool AudioManagerTool;
#endif

/* Codec kinds given to JQAudio_Create. */
#define JQAUDIO_ADPCM 1
#define JQAUDIO_G726 2
#define JQAUDIO_G711A 3
#define JQAUDIO_AAC 4

/* Writes the version text when buf is not null and size is more than 220;
   returns the packed version 0x01000004 in every case. */
int JQAudio_GetSdkVer(char* buf, int size);

/* Creates a coder of the kind (compared as one byte) into *obj: 1, or 0 for
   an unknown kind or a null out-pointer. */
int JQAudio_Create(int kind, AudioManagerTool** obj);

/* Deletes *obj (nothing for null); the caller clears its pointer. */
int JQAudio_Destroy(AudioManagerTool** obj);

/* PCM to the coder's format.  The output needs n >> 2 bytes (ADPCM, rounded
   up to whole bytes), 4 bytes per started group of 16 samples (G.726),
   n >> 1 bytes (G.711) or 7 + 1024 bytes (AAC).  Returns 1 when done (AAC
   also 0 while gathering, -1 on a refused call), 0 for a null argument. */
int JQAudio_Encode(AudioManagerTool* obj, char* in, int n, char* out, unsigned* outLen);

/* The coder's format to PCM.  Output sizes: 4n (ADPCM), 8n (G.726), 2n
   (G.711); for AAC *outLen carries the capacity in and the bytes out.
   Returns 1 (ADPCM, G.711), n (G.726), the input bytes consumed or a
   negative code (AAC), 0 for a null argument. */
int JQAudio_Decode(AudioManagerTool* obj, char* in, int n, char* out, unsigned* outLen);

#ifdef __cplusplus
}
#endif

#endif
