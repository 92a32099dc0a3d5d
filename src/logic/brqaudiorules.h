#pragma once

// Decisions of live sound and talk, free of threads and devices: the sample rate of a camera
// series, the talk codec table, the talk time stamp, what the camera's answer to a talk request
// does, how a talk the link no longer carries ends, how a captured block enters the talk ring and
// which notice a pane shows for the outcome of a talk request.

#include <cstdint>

class QBRQCCircleBuf;

namespace brq {

// Bytes of PCM the live sound worker moves at a time (640 samples).
constexpr int kLiveSoundBlockBytes = 1280;
// The camera's answer to a talk request: the channel is ours, someone else holds it, or it failed.
constexpr int kTalkRequestOpened = 0;
constexpr int kTalkRequestBusy = 1;
constexpr int kTalkRequestFailed = 2;
// Capacity of the live sound ring and the talk ring while they run.
constexpr int kSoundRingBytes = 1048576;
// Capacity the spare ring operations give (nothing in the session calls them).
constexpr int kSpareSoundRingBytes = 2097152;

// 16000 Hz for the X series (0x30, 0x31), 8000 Hz for every other value, unknown 0xFF included.
int SoundSampleRate(int series);

struct TalkCodec {
    int talkCodec = 0;    // 0x100..0x103, 0 when the camera's codec has no talk encoder
    int encoderKind = 0;  // JQAUDIO_* kind of the encoder object
    int blockBytes = 0;   // PCM bytes encoded at a time
};
TalkCodec TalkCodecOf(int audioCodec);

// Milliseconds of the time of day, wrapped to 32 bits, as the talk data's 64-bit stamp.
uint64_t TalkTimeStamp(int64_t seconds, int64_t microseconds);

enum class TalkFeed {
    Dropped,            // no ring, talk not granted, or an empty/oversized block
    Written,            // stored
    WrittenAfterReset,  // the ring was full: emptied, then stored
    Lost,               // larger than the whole ring: emptied and still refused
};
// What the camera's answer to a talk request does.
struct TalkAnswer {
    int requestStatus = 3;    // the answer as a request status: opened, busy, failed, 3 any other
    bool keep = false;        // the session's request status takes it
    bool start = false;       // capture and worker start
    bool closeAgain = false;  // a grant nobody waits for: the channel is closed again, nothing opens
    bool setAside = false;    // a refusal while talking: kept as the reason, should the talk end
    bool clearAside = false;  // a grant while talking: a refusal set aside no longer counts
};
// result: the answer's byte; wanted: talk asked for and not stopped since; talking: our talk runs
// on a granted channel. A refusal then answers a second start: product 0x0100's link answers one
// busy at once while its talk goes on, but a reconnection's request, which the link sends the
// camera anew, ends the link's talk when refused. The session cannot tell them apart here: the
// talk goes on, and the refusal is set aside as the reason in case the link has ended it
// (TalkLostInLink).
TalkAnswer AnswerToTalkRequest(uint8_t result, bool wanted, bool talking);

// No request status set aside.
constexpr int kNoTalkRefusal = -1;
// The link refused talk sound (talk not started there) while the session talked on a granted
// channel: the link has ended the talk, after a refusal or a closing channel. The session ends its
// own without a stop (the camera's talk is not ours any more) and reports this request status:
// the refusal set aside, or the one it had.
int TalkLostInLink(int refusalAside, int requestStatus);

// Why the talk the camera granted could not run on this side (the pane's notice says it).
enum class TalkFailure : int {
    None = 0,
    NoMicrophone = 1,        // this machine has no sound input
    MicrophoneUnusable = 2,  // the sound input would not open: in use elsewhere, or access refused
};

// The notice of a pane for the outcome of a talk request, from the request status, whether talk
// runs and why a granted talk could not run.
enum class TalkNotice {
    None,                // talk runs without a new grant: nothing to say
    Started,             // "Start talk succeed!"
    Busy,                // someone else talks
    Failed,              // "Start talk failed!", the reason unknown
    NoMicrophone,        // failed, with TalkFailure::NoMicrophone as the reason
    MicrophoneUnusable,  // failed, with TalkFailure::MicrophoneUnusable as the reason
};
TalkNotice TalkNoticeFor(int requestStatus, bool talkRuns, TalkFailure failure);

// Stores one captured block in the talk ring; a full ring is emptied (newest sound wins).
TalkFeed FeedTalkRing(QBRQCCircleBuf* ring, int requestStatus, const char* data, int64_t len);

}  // namespace brq
