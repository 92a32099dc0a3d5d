// The hooks of a decode loop (brqdecodeloop.h) that emit its owner's signals. The owners of a
// loop (the camera session's live and SD-card playback workers, the two playback thread classes)
// differ only in the signals they emit: each names its own, builds the hooks here and adds what
// is its own (a picture it keeps, a refused-picture notice, a bound) around them.
//
// Threads: the hooks run on the owner's worker thread, as the loop calls them, and emit there
// with the owner's DID, read at each emission. YUV and RGB24 data are made only while a receiver
// is connected to their signal. The owner declares brq::DecodeHooks<Owner> its friend: the
// connection check is QObject's protected isSignalConnected.
#pragma once

#include <functional>

#include <QImage>
#include <QMetaMethod>
#include <QString>

#include "brqdecodeloop.h"

namespace brq {

// The owner's signal for each kind of data; a null one is not emitted (its hook stays empty).
template <class Owner>
struct DecodeSignals {
    void (Owner::*jpegData)(QString, const char*, int, int) = nullptr;
    void (Owner::*h264Data)(QString, const char*, int, int, int) = nullptr;
    void (Owner::*yuv)(QString, const char*, int, int, int, int) = nullptr;
    void (Owner::*rgb24)(QString, const char*, int, int, int, int) = nullptr;
    void (Owner::*picture)(QString, const QImage&, int) = nullptr;
};

template <class Owner>
class DecodeHooks {
public:
    // The hooks that emit owner's signals with did; owner and did outlive the hooks.
    static BRQDecodeLoop::Hooks Make(Owner* owner, const QString& did, const DecodeSignals<Owner>& emits) {
        BRQDecodeLoop::Hooks hooks;
        const QString* id = &did;
        if (emits.jpegData != nullptr) {
            hooks.jpegData = [owner, id, sig = emits.jpegData](const char* jpeg, int len, int timestamp) {
                emit(owner->*sig)(*id, jpeg, len, timestamp);
            };
        }
        if (emits.h264Data != nullptr) {
            hooks.h264Data = [owner, id, sig = emits.h264Data](const char* h264, int len, int type, int timestamp) {
                emit(owner->*sig)(*id, h264, len, type, timestamp);
            };
        }
        if (emits.yuv != nullptr) {
            hooks.wantsYuv = Connected(owner, emits.yuv);
            hooks.yuv = [owner, id, sig = emits.yuv](const char* yuv, int len, int w, int h, int timestamp) {
                emit(owner->*sig)(*id, yuv, len, w, h, timestamp);
            };
        }
        if (emits.rgb24 != nullptr) {
            hooks.wantsRgb24 = Connected(owner, emits.rgb24);
            hooks.rgb24 = [owner, id, sig = emits.rgb24](const char* rgb, int len, int w, int h, int timestamp) {
                emit(owner->*sig)(*id, rgb, len, w, h, timestamp);
            };
        }
        if (emits.picture != nullptr) {
            hooks.picture = [owner, id, sig = emits.picture](const QImage& picture, int timestamp) {
                emit(owner->*sig)(*id, picture, timestamp);
            };
        }
        return hooks;
    }

private:
    // Whether a receiver is connected to the signal now (looked up once per build).
    template <class Signal>
    static std::function<bool()> Connected(Owner* owner, Signal signal) {
        const QMetaMethod method = QMetaMethod::fromSignal(signal);
        return [owner, method] { return owner->isSignalConnected(method); };
    }
};

}  // namespace brq
