// Decisions of live sound and talk.

#include "brqaudiorules.h"

#include <limits>

#include "jqaudio.h"
#include "jqp2p_api.h"
#include "qbrqccirclebuf.h"

namespace brq {

// Clearing bit 0 folds 0x31 onto 0x30, so one comparison covers both series; 0x32 stays 0x32 and
// gets 8000.
int SoundSampleRate(int series) {
    return (series & ~1) == 0x30 ? 16000 : 8000;
}

// An unlisted codec gives the all-zero default, so talkCodec == 0 has to be tested before the
// other fields are used.
TalkCodec TalkCodecOf(int audioCodec) {
    switch (audioCodec) {
    case JQP2P_CODEC_ADPCM: return {JQP2P_CODEC_ADPCM, JQAUDIO_ADPCM, 1024};
    case JQP2P_CODEC_G726: return {JQP2P_CODEC_G726, JQAUDIO_G726, 960};
    case JQP2P_CODEC_G711: return {JQP2P_CODEC_G711, JQAUDIO_G711A, 320};
    case JQP2P_CODEC_AAC: return {JQP2P_CODEC_AAC, JQAUDIO_AAC, 1024};
    default: return {};
    }
}

uint64_t TalkTimeStamp(int64_t seconds, int64_t microseconds) {
    // Unsigned arithmetic makes the wrap well defined: 4294968 s and 5000 us give 4294968000 + 5 -
    // 4294967296 = 709.
    const uint32_t ms = static_cast<uint32_t>(seconds) * 1000u + static_cast<uint32_t>(microseconds / 1000);
    return static_cast<uint64_t>(ms);
}

TalkAnswer AnswerToTalkRequest(uint8_t result, bool wanted, bool talking) {
    TalkAnswer a;
    // An answer byte above 2, say 7, is folded to 3, so it takes the refusal branch below.
    a.requestStatus = result <= kTalkRequestFailed ? result : 3;
    if (a.requestStatus == kTalkRequestOpened) {
        a.keep = wanted;
        a.start = wanted;
        a.closeAgain = !wanted;
        a.clearAside = wanted && talking;
    } else {
        a.keep = !talking;
        a.setAside = talking;
    }
    return a;
}

int TalkLostInLink(int refusalAside, int requestStatus) {
    // Both kNoTalkRefusal (-1) and an opened status (0) fail this test, so only a real refusal
    // replaces the session's status.
    return refusalAside > kTalkRequestOpened ? refusalAside : requestStatus;
}

TalkNotice TalkNoticeFor(int requestStatus, bool talkRuns, TalkFailure failure) {
    // Running talk is settled first, so a leftover failure value cannot turn it into a failure
    // notice.
    if (talkRuns) return requestStatus == kTalkRequestOpened ? TalkNotice::Started : TalkNotice::None;
    if (requestStatus == kTalkRequestBusy) return TalkNotice::Busy;
    if (requestStatus == kTalkRequestOpened) {
        // Granted, yet not running: this side failed.
        switch (failure) {
        case TalkFailure::NoMicrophone: return TalkNotice::NoMicrophone;
        case TalkFailure::MicrophoneUnusable: return TalkNotice::MicrophoneUnusable;
        case TalkFailure::None: break;
        }
    }
    return TalkNotice::Failed;
}

TalkFeed FeedTalkRing(QBRQCCircleBuf* ring, int requestStatus, const char* data, int64_t len) {
    // The upper bound on len keeps the narrowing to int below from changing the value.
    if (ring == nullptr || requestStatus != kTalkRequestOpened || data == nullptr || len <= 0 ||
        len > std::numeric_limits<int>::max())
        return TalkFeed::Dropped;
    const int n = static_cast<int>(len);
    if (ring->Write(const_cast<char*>(data), n) > 0) return TalkFeed::Written;
    // Reset discards the whole backlog, not just enough for this block.
    ring->Reset();
    return ring->Write(const_cast<char*>(data), n) > 0 ? TalkFeed::WrittenAfterReset : TalkFeed::Lost;
}

}  // namespace brq
