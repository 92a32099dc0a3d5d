// A capture device that is not paced, and the Qt sound input reading it in place of the machine's
// input: everything but the device is the Qt input's own, its reading above all.
//
// Threads: the device and the input live on the test's main thread only.
#pragma once

#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "brqaudiodevice.h"
#include "fakeaudiodevices.h"

namespace audiotest {

// A capture device that is not paced: it offers `offered` bytes at once (bytesAvailable says so)
// and every read gives all it is asked for until they are gone, as an input does that hands out
// sound faster than anyone speaks. It keeps the largest read asked of it and the bytes taken.
class UnpacedDevice : public QIODevice {
public:
    explicit UnpacedDevice(int64_t offered) : left_(offered) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return left_ + QIODevice::bytesAvailable(); }
    // What a device does when sound has come: readyRead, delivered at once.
    void Announce() { emit readyRead(); }

    int64_t largestRead = 0;
    int64_t taken = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        largestRead = std::max<int64_t>(largestRead, maxSize);
        const qint64 n = std::min<qint64>(maxSize, left_);
        if (n <= 0) return 0;
        std::memset(data, 0x11, static_cast<size_t>(n));
        left_ -= n;
        taken += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int64_t left_;
};

// The Qt input with the test's capture device in place of the machine's: everything else, the
// reading above all, is the Qt input's own.
class UnpacedInput : public BRQQtAudioInput {
public:
    explicit UnpacedInput(QObject* parent) : BRQQtAudioInput(parent) {}
    static UnpacedDevice*& Device() {
        static UnpacedDevice* device = nullptr;
        return device;
    }

protected:
    QIODevice* OpenCapture(int, BRQInputStart& why) override {
        why = Device() != nullptr ? BRQInputStart::Started : BRQInputStart::NoDevice;
        return Device();
    }
};

// The session's microphone is an UnpacedInput over UnpacedInput::Device(); the output is FakeOutput.
inline void InstallUnpaced() {
    BRQSetAudioDeviceFactories([]() -> std::unique_ptr<BRQAudioOutput> { return std::make_unique<FakeOutput>(); },
                               [](QObject* parent) -> BRQAudioInput* { return new UnpacedInput(parent); });
}

}  // namespace audiotest
