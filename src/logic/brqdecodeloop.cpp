// The video decode loop shared by the live and playback workers.
#include "brqdecodeloop.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "brqframepool.h"
#include "brqlogcategories.h"
#include "brqpicturelimit.h"
#include "brqpicturepacer.h"
#include "brqpicturepool.h"
#include "brqpicturereader.h"
#include "brqrecordrules.h"
#include "brqworkerwake.h"
#include "jqvideo.h"

namespace {

// Frames, collects and stops wake the worker; the bound is only a safety net.
constexpr int64_t kIdleWaitMs = 100;
// Pictures in flight, the pool's own and a snapshot's (H.264 and JPEG alike); more are made anew.
constexpr std::size_t kPooledPictures = 4;
// Frame buffers: the one being read and decoded, and those of JPEG pictures still kept (the
// pending one, the newest for a snapshot). Each starts with room for a large key frame.
constexpr std::size_t kPooledFrames = 3;
constexpr std::size_t kFrameBytes = 256 * 1024;

// The bad pictures' log counts across runs of the worker: a steady clock that runs on between them.
int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The newest decoded picture at full size: the decoder's planes (H.264) or the frame's bytes
// (JPEG, decoded only when a picture of it is made). Shared between the worker, the pending
// picture and a snapshot; immutable once made.
struct BRQDecodeLoop::Kept {
    JQVideoPicture* picture = nullptr;
    brq::FramePool::Loan jpeg;  // the frame's bytes, kept from being read over
    int jpegLen = 0;
    int width = 0;
    int height = 0;
    int timestamp = 0;

    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() { JQVideo_ReleasePicture(&picture); }
};

// The state of one Run(), on the worker thread.
class BRQDecodeLoop::Runner {
public:
    Runner(BRQDecodeLoop& loop, const std::atomic<int>& running, const Source& source, const Hooks& hooks,
           const QString& name)
        : loop_(loop),
          running_(running),
          source_(source),
          hooks_(hooks),
          name_(name),
          pacer_(loop.m_intervalMs),
          frames_(kPooledFrames, kFrameBytes),
          pool_(kPooledPictures) {
        JQVideo_Create(JQVIDEO_KIND_H264, &decoder_);
        // The decoder refuses what the sequence header check below might have missed.
        if (decoder_ != nullptr) JQVideo_SetMaxPixels(decoder_, brq::kMaxPicturePixels);
        JQVideo_CreateScaler(&scaler_);
        clock_.start();
    }
    ~Runner() {
        JQVideo_DestroyScaler(&scaler_);
        JQVideo_Destroy(&decoder_);
    }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    void Loop() {
        if (source_.wake == nullptr || !source_.take) return;
        if (decoder_ == nullptr || scaler_ == nullptr) {
            // Without a decoder (or the scaler for its pictures) the worker shows nothing; the stop
            // still joins it.
            qCWarning(lcSession) << "video" << name_ << "cannot make its decoder";
            while (Running()) source_.wake->WaitAfter(source_.wake->Seq(), kIdleWaitMs);
            return;
        }
        while (Running()) {
            if (std::optional<brq::BadPictureLog::Line> line = loop_.m_badPictures.Due(SteadyMs())) SayBad(*line);
            // Read before looking into the ring, so a frame stored meanwhile ends the wait at once.
            const uint64_t seen = source_.wake->Seq();
            BRQ_STREAM_HEAD head{};
            int64_t queued = 0;
            std::shared_ptr<brq::FramePool::Buffer> buffer = frames_.Take();
            const int len = buffer != nullptr ? source_.take(buffer->bytes, head, queued) : -1;
            if (len < 0) {
                if (Due()) {
                    Send();
                    continue;
                }
                int64_t wait = kIdleWaitMs;
                if (pending_ && pacer_.HasPending())
                    wait = std::max<int64_t>(1, std::min<int64_t>(wait, pacer_.WaitMs(clock_.elapsed())));
                source_.wake->WaitAfter(seen, wait);
                continue;
            }
            OnFrame(buffer, len, head, queued);
            if (Due()) Send();
        }
        if (std::optional<brq::BadPictureLog::Line> line = loop_.m_badPictures.Flush(SteadyMs())) SayBad(*line);
    }

private:
    bool Running() const { return running_.load() == 1; }

    void OnFrame(const std::shared_ptr<brq::FramePool::Buffer>& buffer, int len, const BRQ_STREAM_HEAD& head,
                 int64_t queuedBytes) {
        ++loop_.m_taken;
        int64_t frames = loop_.m_queuedFrames.fetch_sub(1, std::memory_order_relaxed) - 1;
        if (queuedBytes <= 0 || frames < 0) {
            // The writer's count and the ring meet again whenever the ring is empty.
            frames = 0;
            if (queuedBytes <= 0) loop_.m_queuedFrames.store(0, std::memory_order_relaxed);
        }
        const brq::LagStep step = lag_.Update(frames, queuedBytes, source_.ringBytes);
        loop_.m_lagStep.store(static_cast<int>(step), std::memory_order_relaxed);
        const char* payload = buffer->bytes.data();
        if (hooks_.taken) hooks_.taken(payload, len, head);
        const int timestamp = static_cast<int>(head.nTimestamp);
        // An empty frame carries nothing to show and must not disturb the decoder.
        if (len <= 0) return;
        if (head.nCodec == JQP2P_CODEC_MJPEG)
            OnJpeg(buffer, len, timestamp);
        else if (head.nCodec == JQP2P_CODEC_H264)
            OnH264(payload, len, static_cast<int8_t>(head.byFrameType), timestamp, step);
    }

    void OnJpeg(const std::shared_ptr<brq::FramePool::Buffer>& buffer, int len, int timestamp) {
        const char* jpeg = buffer->bytes.data();
        if (hooks_.jpegData) hooks_.jpegData(jpeg, len, timestamp);
        QSize declared;
        std::string why;
        const brq::PictureRead measured = brq::MeasureJpeg(jpeg, len, &declared, &why);
        switch (measured) {
        case brq::PictureRead::Read: break;
        case brq::PictureRead::TooLarge: Refuse(declared); return;
        default: NoteBad(measured, why); return;
        }
        ++loop_.m_decoded;
        // JPEG pictures stand alone: only the one that is shown is ever decoded.
        auto kept = std::make_shared<Kept>();
        kept->jpeg = brq::FramePool::Lend(buffer);
        kept->jpegLen = len;
        kept->width = declared.width();
        kept->height = declared.height();
        kept->timestamp = timestamp;
        loop_.Keep(kept);
        Offer(std::move(kept));
    }

    void OnH264(const char* payload, int len, int frameType, int timestamp, brq::LagStep step) {
        if (hooks_.h264Data) hooks_.h264Data(payload, len, frameType, timestamp);
        int width = 0;
        int height = 0;
        const int measured = JQVideo_H264PictureSize(payload, len, &width, &height);
        if (measured > 0) {
            if (!brq::PictureWithinLimit(width, height)) {
                Refuse(QSize(width, height));
                // What follows refers to that sequence: nothing until an acceptable one.
                refusing_ = true;
                return;
            }
            refusing_ = false;
        } else if (refusing_) {
            ++loop_.m_refused;
            return;
        }
        const bool skipping = step >= brq::LagStep::SkipNonReference;
        JQVideo_SetSkipNonReference(decoder_, skipping ? 1 : 0);
        if (!keyed_) keyed_ = brq::H264AccessUnitHasIdr(payload, static_cast<std::size_t>(len));
        JQVideoPicture* picture = nullptr;
        if (JQVideo_DecodePicture(decoder_, payload, len, &picture) <= 0) {
            // A frame skipped gives none on purpose; a play joined between key frames gets none until the
            // next key frame, however far apart they are: it waits. Only a frame from then on that gives
            // none could not be read.
            if (skipping)
                ++loop_.m_skippedNonReference;
            else if (keyed_ && hooks_.unreadable)
                hooks_.unreadable();
            return;
        }
        keyed_ = true;
        auto kept = std::make_shared<Kept>();
        kept->picture = picture;
        JQVIDEO_PLANES planes{};
        JQVideo_PicturePlanes(picture, &planes);
        kept->width = planes.width;
        kept->height = planes.height;
        kept->timestamp = timestamp;
        if (!Running()) return;
        ++loop_.m_decoded;
        FullSizeData(*kept);
        loop_.Keep(kept);
        Offer(std::move(kept));
    }

    // A JPEG picture into target (a pooled one), through the scratch picture and the scaler when
    // the JPEG library does not decode at that size itself. A stop ends the decode; a picture found
    // bad is told of, and no snapshot takes it.
    QImage ReadJpeg(const Kept& kept, const QSize& size, QImage target) {
        std::string why;
        int rowsPastStop = 0;
        const brq::PictureRead read = brq::ReadJpegInto(kept.jpeg.Data(), kept.jpegLen, size, &jpegScratch_, scaler_,
                                                        &target, stopped_, &why, &rowsPastStop);
        if (read == brq::PictureRead::Read) return target;
        if (read == brq::PictureRead::Stopped) {
            ++loop_.m_stopped;
            loop_.m_rowsPastStop += static_cast<uint64_t>(rowsPastStop);
            return QImage();
        }
        NoteBad(read, why);
        loop_.Forget(&kept);
        return QImage();
    }

    // A JPEG picture found bad for the reason read gives.
    void NoteBad(brq::PictureRead read, const std::string& why) {
        ++loop_.m_bad;
        if (read == brq::PictureRead::TooManyScans) {
            if (hooks_.tooCostly) hooks_.tooCostly();
        } else if (hooks_.unreadable) {
            hooks_.unreadable();
        }
        if (std::optional<brq::BadPictureLog::Line> line = loop_.m_badPictures.Note(SteadyMs(), why)) SayBad(*line);
    }

    void SayBad(const brq::BadPictureLog::Line& line) {
        const QString what = QString::fromStdString(line.what);
        if (line.spanMs == 0)
            qCWarning(lcSession).noquote() << "video" << name_ << "decoded JPEG picture not shown:" << what;
        else
            qCWarning(lcSession).noquote()
                << "video" << name_ << line.count << "decoded JPEG pictures not shown in" << (line.spanMs + 500) / 1000
                << "s (frames replaced before their turn are not decoded), the last:" << what;
    }

    // The raw full-size signals cost a copy and a conversion each: only for connected receivers.
    void FullSizeData(const Kept& kept) {
        const bool yuv = hooks_.yuv && hooks_.wantsYuv && hooks_.wantsYuv();
        const bool rgb = hooks_.rgb24 && hooks_.wantsRgb24 && hooks_.wantsRgb24();
        if (!yuv && !rgb) return;
        const uint64_t w = static_cast<uint64_t>(kept.width);
        const uint64_t h = static_cast<uint64_t>(kept.height);
        // The RGB24 converter reads its chroma planes where a packed buffer of even sizes has them.
        const uint64_t packed = w * h + 2 * (w / 2) * (h / 2);
        const uint64_t room = std::max<uint64_t>(packed, w * h * 5 / 4 + (w / 2) * (h / 2));
        yuv_.resize(static_cast<std::size_t>(room));
        unsigned yuvLen = static_cast<unsigned>(room);
        if (JQVideo_PictureToYUV(kept.picture, yuv_.data(), &yuvLen) <= 0) return;
        if (yuv) hooks_.yuv(yuv_.data(), static_cast<int>(yuvLen), kept.width, kept.height, kept.timestamp);
        if (!rgb) return;
        rgb_.resize(static_cast<std::size_t>(w * h * 3));
        unsigned rgbLen = static_cast<unsigned>(rgb_.size());
        if (JQVideo_YUV420toRGB24(yuv_.data(), static_cast<int>(room), rgb_.data(), &rgbLen, kept.width, kept.height) >
                0 &&
            Running())
            hooks_.rgb24(rgb_.data(), static_cast<int>(rgbLen), kept.width, kept.height, kept.timestamp);
    }

    void Refuse(const QSize& declared) {
        ++loop_.m_refused;
        if (hooks_.refused) hooks_.refused(declared);
        if (declared == lastRefused_) return;
        lastRefused_ = declared;
        qCWarning(lcSession).noquote() << "video" << name_ << "picture" << declared.width() << "x" << declared.height()
                                       << "refused: larger than the" << brq::kMaxPicturePixels
                                       << "pixels a camera may send";
    }

    void Offer(std::shared_ptr<const Kept> kept) {
        pending_ = std::move(kept);
        if (pacer_.Offer(clock_.elapsed()) && loop_.m_mailbox.MaySendOrWait()) Send();
    }

    // A picture the pacer let go at once but the mailbox held back is due as soon as the mailbox
    // is free.
    bool Due() const {
        return pending_ && (!pacer_.HasPending() || pacer_.Due(clock_.elapsed())) && loop_.m_mailbox.MaySendOrWait();
    }

    void Send() {
        const std::shared_ptr<const Kept> kept = std::move(pending_);
        pending_.reset();
        if (!kept) return;
        bool fullSize = false;
        const QSize size = loop_.m_demand.SizeFor(kept->width, kept->height, &fullSize);
        if (size.isEmpty()) {
            ++loop_.m_unwanted;
            pacer_.Drop();
            return;
        }
        if (lag_.Step() >= brq::LagStep::SkipConversion) {
            ++loop_.m_skippedConversions;
            pacer_.Drop();
            return;
        }
        // A pooled picture, else the conversion or the JPEG read makes one: the read only when the JPEG
        // library is about to put out the first row, so a stop during the scans makes no picture.
        QImage target = pool_.TakePooled(size.width(), size.height(), QImage::Format_RGB32);
        // Handed over, not copied: a second reference would make the conversion's write detach the
        // pooled picture into a fresh copy of itself. Pictures for panes come from the scaler; one
        // asked for at full size carries the RGB24 converter's colours exactly, as a snapshot does.
        const QImage image = kept->picture != nullptr
                                 ? BRQDecodeLoop::Convert(*kept, size, std::move(target), fullSize ? nullptr : scaler_)
                                 : ReadJpeg(*kept, size, std::move(target));
        if (image.isNull() || !Running()) {
            pacer_.Drop();
            return;
        }
        const bool sent = static_cast<bool>(hooks_.picture);
        if (sent) {
            hooks_.picture(image, kept->timestamp);
            // The GUI thread runs the collect after every queued receiver has had the picture
            // (its events run in order); only then may the next picture go.
            if (!loop_.m_collector.Queue(loop_.m_mailbox.Sent()))
                qCWarning(lcSession) << "video" << name_ << "cannot queue the collect of a picture";
        }
        pool_.Keep(image);
        loop_.m_keptBytes.store(pool_.Bytes() + static_cast<uint64_t>(jpegScratch_.sizeInBytes()) +
                                static_cast<uint64_t>(JQVideo_ScalerBytes(scaler_)));
        // Counted once what the worker keeps for it is known.
        if (sent) ++loop_.m_sent;
        pacer_.Sent(clock_.elapsed());
    }

    BRQDecodeLoop& loop_;
    const std::atomic<int>& running_;
    const Source& source_;
    const Hooks& hooks_;
    const QString name_;
    VideoManagerTool* decoder_ = nullptr;
    JQVideoScaler* scaler_ = nullptr;  // the pane pictures' buffers, reused from picture to picture
    QImage jpegScratch_;               // a JPEG as decoded, before the scaler brings it to the size asked for
                                       // (kept only while at most twice that size on each side)
    const std::function<bool()> stopped_{[this] { return !Running(); }};  // asked while a JPEG decodes
    QElapsedTimer clock_;
    brq::PicturePacer pacer_;
    brq::FramePool frames_;
    brq::PicturePool pool_;
    brq::VideoLag lag_;
    std::shared_ptr<const Kept> pending_;
    bool refusing_ = false;
    bool keyed_ = false;  // the play's first key frame (or a picture) has come: H.264 frames no longer wait for one
    QSize lastRefused_;
    std::vector<char> yuv_;
    std::vector<char> rgb_;
};

void BRQDecodeLoop::Run(const std::atomic<int>& running, const Source& source, const Hooks& hooks,
                        const QString& name) {
    m_mailbox.Reset();
    m_lagStep.store(0);
    m_collectWake.store(source.wake);
    {
        Runner runner(*this, running, source, hooks, name);
        runner.Loop();
    }
    // A stopped worker keeps no decoder buffers alive.
    Keep(nullptr);
    m_lagStep.store(0);
    m_keptBytes.store(0);
}

void BRQDecodeLoop::CollectPicture(uint64_t ticket) {
    if (!m_mailbox.Collected(ticket)) return;
    if (brq::WorkerWake* wake = m_collectWake.load()) wake->Notify();
}

void BRQDecodeLoop::NoteRingEmptied() {
    m_queuedFrames.store(0, std::memory_order_relaxed);
    m_lagStep.store(0, std::memory_order_relaxed);
}

void BRQDecodeLoop::Forget(const Kept* kept) {
    std::shared_ptr<const Kept> old;
    {
        std::lock_guard<std::mutex> hold(m_lastLock);
        if (m_last.get() != kept) return;
        old = std::move(m_last);
    }
    // The picture goes here, outside the lock.
}

void BRQDecodeLoop::Keep(std::shared_ptr<const Kept> kept) {
    std::shared_ptr<const Kept> old;
    {
        std::lock_guard<std::mutex> hold(m_lastLock);
        old = std::move(m_last);
        m_last = std::move(kept);
    }
    // The old picture goes here, outside the lock.
}

QImage BRQDecodeLoop::Convert(const Kept& kept, const QSize& size, QImage target, JQVideoScaler* scaler) {
    if (size.isEmpty()) return QImage();
    if (kept.picture != nullptr) {
        if (target.isNull() || target.size() != size || target.format() != QImage::Format_RGB32)
            target = QImage(size, QImage::Format_RGB32);
        if (target.isNull() || target.size() != size) return QImage();
        char* bits = reinterpret_cast<char*>(target.bits());
        const int stride = static_cast<int>(target.bytesPerLine());
        const int made = scaler != nullptr
                             ? JQVideo_PictureToPane(scaler, kept.picture, bits, stride, size.width(), size.height())
                             : JQVideo_PictureToRGB32(kept.picture, bits, stride, size.width(), size.height());
        if (made <= 0) return QImage();
        return target;
    }
    // Read by the JPEG library as the worker reads it: bounded in scans, damaged data refused.
    QImage scratch;
    if (brq::ReadJpegInto(kept.jpeg.Data(), kept.jpegLen, size, &scratch, scaler, &target) != brq::PictureRead::Read)
        return QImage();
    return target;
}

QImage BRQDecodeLoop::FullSizePicture() const {
    std::shared_ptr<const Kept> kept;
    {
        std::lock_guard<std::mutex> hold(m_lastLock);
        kept = m_last;
    }
    if (!kept) return QImage();
    return Convert(*kept, QSize(kept->width, kept->height), QImage(), nullptr);
}

BRQDecodeStats BRQDecodeLoop::Stats() const {
    BRQDecodeStats s;
    s.taken = m_taken.load();
    s.decoded = m_decoded.load();
    s.refused = m_refused.load();
    s.sent = m_sent.load();
    s.skippedConversions = m_skippedConversions.load();
    s.skippedNonReference = m_skippedNonReference.load();
    s.unwanted = m_unwanted.load();
    s.bad = m_bad.load();
    s.keptBytes = m_keptBytes.load();
    s.stopped = m_stopped.load();
    s.rowsPastStop = m_rowsPastStop.load();
    return s;
}
