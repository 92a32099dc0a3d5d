// One video decode loop: it takes whole frames (BRQ_STREAM_HEAD and payload) from its owner's
// ring, measures every picture before decoding it (the H.264 sequence header, the JPEG header)
// and refuses those larger than the client takes, decodes H.264 through the video codec with no
// copy out of the decoder, and makes pictures only for the receivers that ask for them: once per
// shown picture, straight from the decoder's planes (or the JPEG reader) at the size asked for,
// at most one per interval (always the newest) and at most one on its way to the GUI thread.
// H.264 frames before the run's first key frame (a play joined between key frames) give no picture
// and wait for it; they are not found unreadable, whatever the time to that key frame.
// A JPEG that is no picture, whose data is cut short or damaged, or that has more scans than a
// picture may (brqjpegdecoder.h) is not shown: the receivers keep the picture before it, and the log
// says so at most once a minute (brqbadpicturelog.h); only frames decoded are found bad, and one that
// a newer frame replaces before its turn is never decoded. A stop ends a JPEG decode under way.
// When the worker falls behind it first makes no pictures, then skips the frames nothing refers
// to, and last has the ring's writer empty the ring at the next key frame. The camera session's
// live and SD-card playback workers and the playback thread class each run one.
//
// No allocation per frame for its buffers: each frame is read out of the ring into a buffer of
// the worker's frame pool, and each picture is made in a buffer of its picture pool (by its
// scaler, whose own buffers are kept the same way; a JPEG decoded by the JPEG library into that
// buffer, or into a scratch picture of the worker and scaled from there: brq::ReadJpegInto); pools
// and scaler are made once per Run() and keep their buffers (grown to the largest frame) for the
// whole run, the scratch picture while it is at most twice the picture asked for on each side
// (else it is freed after each picture).
//
// Threads and ownership: the owner constructs the loop on the receivers' thread (where its
// collector lives and the collects run) and destroys it there, after the worker has ended. Run()
// executes on the owner's worker thread until the running flag leaves 1; one Run() at a time.
// The decoder, the pane pictures' scaler, the JPEG scratch picture, the frame and picture pools,
// the pacer and the pending picture are locals of Run(). A kept JPEG picture (the pending one, the
// newest kept for a snapshot) holds a loan on its frame's buffer, which may end on the thread that
// lets it go (brqframepool.h); a sent picture's buffer (H.264 and JPEG alike) is filled again only
// once no receiver holds it (brqpicturepool.h).
// Any thread may call AskForPictures, StopPictures, FullSizePicture, the writer's notes and
// Stats; the writer calls its notes with the ring's lock held or not.
// Each picture sent is collected on the receivers' thread through m_collector, queued by name
// with its ticket (brqpicturecollector.h); the wake the collect notifies is an atomic.
// The bad pictures' log (m_badPictures) is Run()'s alone.
// Locks: m_lastLock guards m_last (the newest decoded picture, kept for a snapshot); the picture
// demand has its own lock. Both are leaves: nothing is called out and no other lock is taken
// while one is held. Run() calls the source and the hooks without any lock of the loop held;
// the source takes the owner's ring lock itself.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "brqbadpicturelog.h"
#include "brqpicturecollector.h"
#include "brqpicturedemand.h"
#include "brqpicturemailbox.h"
#include "brqvideolag.h"
#include "jqp2p_api.h"

namespace brq {
class WorkerWake;
}
struct JQVideoScaler;

struct BRQDecodeStats {
    uint64_t taken = 0;                // frames taken from the ring
    uint64_t decoded = 0;              // H.264 frames decoded to a picture, JPEG frames measured
    uint64_t refused = 0;              // frames refused for their size or dropped behind one
    uint64_t sent = 0;                 // pictures handed over
    uint64_t skippedConversions = 0;   // due pictures not made because the worker was behind
    uint64_t skippedNonReference = 0;  // frames not decoded because the worker was behind
    uint64_t unwanted = 0;             // due pictures not made because nobody asked for one
    // JPEG frames decoded and found bad, so not shown: no picture, data cut short or damaged, or more
    // scans than a picture may have (brqjpegdecoder.h). A frame never decoded (a newer one replaced it
    // before its turn, or no picture was due from it) is not counted, whatever it holds.
    uint64_t bad = 0;
    // The bytes the worker keeps from picture to picture for its pictures: the picture pool's, the
    // JPEG scratch picture's and the scaler's buffers, as they were after the last picture sent.
    uint64_t keptBytes = 0;
    // JPEG reads the worker's stop ended (under way, or before the decode began), and the rows they
    // read after the stop last said to go on, so at most that many after it came: the JPEG library
    // asks it before every row (brqjpegdecoder.h).
    uint64_t stopped = 0;
    uint64_t rowsPastStop = 0;
};

class BRQDecodeLoop {
public:
    // Where the frames come from.
    struct Source {
        // Takes the oldest whole frame: its head, and its payload into the buffer (grown when the
        // payload needs more room, never shrunk); the payload's length (0 or more), or -1 when no
        // whole frame is stored. queuedBytes: what the ring still holds afterwards.
        std::function<int(std::vector<char>& payload, BRQ_STREAM_HEAD& head, int64_t& queuedBytes)> take;
        // Notified by the ring's writer after each frame, by the collects and by the stop.
        brq::WorkerWake* wake = nullptr;
        int64_t ringBytes = 0;
    };
    // What the loop tells its owner, on the worker thread. Every hook may be empty. Data
    // pointers are valid only during the call.
    struct Hooks {
        std::function<void(const char* payload, int len, const BRQ_STREAM_HEAD& head)> taken;
        std::function<void(const char* jpeg, int len, int timestamp)> jpegData;
        std::function<void(const char* h264, int len, int frameType, int timestamp)> h264Data;
        // Full-size data for receivers connected to it: made only while wants...() is true.
        std::function<bool()> wantsYuv;
        std::function<void(const char* yuv, int len, int width, int height, int timestamp)> yuv;
        std::function<bool()> wantsRgb24;
        std::function<void(const char* rgb, int len, int width, int height, int timestamp)> rgb24;
        // A picture that owns its pixels (Format_RGB32), at the size asked for.
        std::function<void(const QImage& picture, int timestamp)> picture;
        // A picture refused for its size (the size its header declares), each time one is.
        std::function<void(const QSize& declared)> refused;
        // A picture that could not be read (a damaged JPEG, an H.264 frame the decoder gave no picture
        // for, unless it was skipped as the worker was behind or came before the run's first key frame,
        // which it waits for), each time one is.
        std::function<void()> unreadable;
        // A JPEG picture refused for its cost (more scans than a picture may have), each time one is.
        std::function<void()> tooCostly;
    };

    explicit BRQDecodeLoop(int pictureIntervalMs = 50) : m_intervalMs(pictureIntervalMs) {}
    BRQDecodeLoop(const BRQDecodeLoop&) = delete;
    BRQDecodeLoop& operator=(const BRQDecodeLoop&) = delete;

    // Runs until running leaves 1. name goes into the log lines. The collects of handed-over
    // pictures run on the thread that made the loop (the receivers'), after every queued
    // receiver has had its picture.
    void Run(const std::atomic<int>& running, const Source& source, const Hooks& hooks, const QString& name);

    // Receivers: pictures fitted into box (a pane's size; made by the pane scaler), or full size
    // for QSize() (with the RGB24 converter's colours exactly).
    void AskForPictures(const void* receiver, const QSize& box) { m_demand.Ask(receiver, box); }
    void StopPictures(const void* receiver) { m_demand.Stop(receiver); }

    // The newest decoded picture at its full size (for a snapshot), converted on the caller's
    // thread; null before the first picture of a run and after the run ends.
    QImage FullSizePicture() const;

    // The ring's writer: a frame was stored, the ring was emptied; and whether a key frame
    // should empty the ring before it is stored (the worker is far behind).
    void NoteFrameStored() { m_queuedFrames.fetch_add(1, std::memory_order_relaxed); }
    void NoteRingEmptied();
    bool EmptyRingAtKeyFrame() const {
        return m_lagStep.load(std::memory_order_relaxed) >= static_cast<int>(brq::LagStep::EmptyAtKeyFrame);
    }

    BRQDecodeStats Stats() const;

private:
    struct Kept;
    class Runner;

    void Keep(std::shared_ptr<const Kept> kept);
    // Lets the newest decoded picture go if it is kept (a picture found bad).
    void Forget(const Kept* kept);
    // On the receivers' thread: the picture of ticket was taken by every receiver; wakes the
    // worker when it waits for that.
    void CollectPicture(uint64_t ticket);
    // The picture at size into target (or a new picture): a pane's through the worker's scaler,
    // with none (a snapshot) by the converter whose colours are the RGB24 converter's exactly. A
    // JPEG is read by the JPEG library as the worker reads it (Runner::ReadJpeg), without a stop.
    static QImage Convert(const Kept& kept, const QSize& size, QImage target, JQVideoScaler* scaler);

    const int m_intervalMs;
    brq::PictureDemand m_demand;
    brq::PictureMailbox m_mailbox;
    std::atomic<int64_t> m_queuedFrames{0};
    std::atomic<int> m_lagStep{0};
    mutable std::mutex m_lastLock;
    std::shared_ptr<const Kept> m_last;

    std::atomic<uint64_t> m_taken{0}, m_decoded{0}, m_refused{0}, m_sent{0}, m_skippedConversions{0},
        m_skippedNonReference{0}, m_unwanted{0}, m_bad{0}, m_keptBytes{0}, m_stopped{0}, m_rowsPastStop{0};
    // When bad pictures are said in the log; Run()'s alone, across runs.
    brq::BadPictureLog m_badPictures;
    // The running worker's wake, which a collect notifies (set by Run() before any picture goes).
    std::atomic<brq::WorkerWake*> m_collectWake{nullptr};
    // Last: it goes first, and with it every collect still queued.
    brq::PictureCollector m_collector{[this](uint64_t ticket) { CollectPicture(ticket); }};
};
