// Test doubles of the sound device layer: an output that records every write and can play the
// null device, and an input whose blocks the test feeds by hand. Install() puts both into the
// session's factories.
//
// Threads: the output is used on the sound worker's thread, so everything it records sits under
// one std::mutex (visible to the thread checker) with a condition for waiting. The inputs live on
// the test's main thread only.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <QByteArray>

#include "brqaudiodevice.h"
#include "waitfor.h"

namespace audiotest {

struct OutputRecord {
    std::mutex lock;
    std::condition_variable changed;
    bool nullDevice = false;       // Open fails as on a machine without a sound card
    std::vector<int> openedRates;  // one per Open
    int closes = 0;
    int writesWhileClosed = 0;
    std::vector<int64_t> writeSizes;
    std::vector<char> bytes;

    void Clear() {
        std::lock_guard<std::mutex> hold(lock);
        nullDevice = false;
        openedRates.clear();
        closes = 0;
        writesWhileClosed = 0;
        writeSizes.clear();
        bytes.clear();
    }
    // Waits (bounded) until cond holds; cond runs under the lock.
    bool WaitFor(const std::function<bool()>& cond, int timeoutMs) {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, jqtest::Scaled(std::chrono::milliseconds(timeoutMs)), cond);
    }
};

inline OutputRecord& Output() {
    static OutputRecord record;
    return record;
}

class FakeOutput : public BRQAudioOutput {
public:
    ~FakeOutput() override { Close(); }
    bool Open(int sampleRate) override {
        std::lock_guard<std::mutex> hold(Output().lock);
        Output().openedRates.push_back(sampleRate);
        m_open = !Output().nullDevice;
        m_attempted = true;
        Output().changed.notify_all();
        return m_open;
    }
    int64_t Write(const char* data, int64_t len) override {
        std::lock_guard<std::mutex> hold(Output().lock);
        if (!m_open) {
            ++Output().writesWhileClosed;
            return 0;
        }
        Output().writeSizes.push_back(len);
        Output().bytes.insert(Output().bytes.end(), data, data + len);
        Output().changed.notify_all();
        return len;
    }
    int64_t BytesFree() const override { return m_open ? 65536 : 0; }
    // Counts one close per Open, whether or not the Open found a device.
    void Close() override {
        if (!m_attempted) return;
        std::lock_guard<std::mutex> hold(Output().lock);
        ++Output().closes;
        m_open = false;
        m_attempted = false;
        Output().changed.notify_all();
    }

private:
    bool m_open = false;
    bool m_attempted = false;
};

class FakeInput : public BRQAudioInput {
public:
    explicit FakeInput(QObject* parent) : BRQAudioInput(parent) { Instances().push_back(this); }
    ~FakeInput() override {
        auto& all = Instances();
        for (auto it = all.begin(); it != all.end(); ++it)
            if (*it == this) {
                all.erase(it);
                break;
            }
    }
    BRQInputStart Start(int sampleRate) override {
        rate = sampleRate;
        started = CanStart();
        return started ? BRQInputStart::Started : FailsWith();
    }
    void Stop() override {
        started = false;
        ++stops;
    }
    // Hands one captured block to whoever listens, as a device's read would.
    void Feed(const QByteArray& block) {
        if (started) emit signal_pcmBlock(block.constData(), block.size());
    }

    static std::vector<FakeInput*>& Instances() {
        static std::vector<FakeInput*> all;
        return all;
    }
    static bool& CanStart() {
        static bool can = true;
        return can;
    }
    // What a start gives while CanStart() is false.
    static BRQInputStart& FailsWith() {
        static BRQInputStart why = BRQInputStart::CannotOpen;
        return why;
    }

    int rate = 0;
    bool started = false;
    int stops = 0;
};

inline void Install() {
    BRQSetAudioDeviceFactories([]() -> std::unique_ptr<BRQAudioOutput> { return std::make_unique<FakeOutput>(); },
                               [](QObject* parent) -> BRQAudioInput* { return new FakeInput(parent); });
}

}  // namespace audiotest
