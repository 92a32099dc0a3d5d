#pragma once

// Sound devices of the camera session: the output that plays live sound and the input that
// captures the talk microphone, each behind a small interface with a Qt Multimedia version.
// Machines without a sound card only have Qt's null devices, whose start gives no device:
// the interfaces report that instead of handing out a device nobody can write to. Tests put
// their own devices in through the factories.
//
// Threads and ownership:
//  - An output is made, used and deleted on one thread (the live sound worker's).
//  - An input is a QObject on the thread that made it (the GUI thread); its blocks are
//    emitted there, from that thread's event loop.
//  - The factories and the worker starter are process-wide atomics: tests set them before a
//    camera starts sound or talk. No locks.

#include <pthread.h>

#include <cstdint>
#include <memory>

#include <QObject>

#include "brqpcmreader.h"

class QAudioInput;
class QAudioOutput;
class QIODevice;

// Every device here speaks 16-bit signed little-endian mono PCM at the rate it was given.

class BRQAudioOutput {
public:
    virtual ~BRQAudioOutput() = default;
    // Opens the default output at the rate; false when no device takes the sound.
    virtual bool Open(int sampleRate) = 0;
    // Hands len bytes to the device; the bytes it took (0 when not open).
    virtual int64_t Write(const char* data, int64_t len) = 0;
    // Bytes the device takes right now without waiting (0 when not open).
    virtual int64_t BytesFree() const = 0;
    // Stops and forgets the device; a closed output may be opened again.
    virtual void Close() = 0;
};

// How the start of a sound input went.
enum class BRQInputStart : int {
    Started = 0,
    NoDevice = 1,    // the machine has no sound input
    CannotOpen = 2,  // the input would not open: in use elsewhere, access refused, or it failed
};

class BRQAudioInput : public QObject {
    Q_OBJECT

public:
    explicit BRQAudioInput(QObject* parent = nullptr);
    ~BRQAudioInput() override;
    // Starts capture at the rate; anything but Started leaves the input idle.
    virtual BRQInputStart Start(int sampleRate) = 0;
    // Stops capture; nothing is emitted afterwards. Stopping an idle input does nothing.
    virtual void Stop() = 0;

signals:
    // One captured block; data is valid only during the emission.
    void signal_pcmBlock(const char* data, qint64 len);
};

// The default output of Qt Multimedia, in push mode.
class BRQQtAudioOutput : public BRQAudioOutput {
public:
    BRQQtAudioOutput() = default;
    ~BRQQtAudioOutput() override;
    BRQQtAudioOutput(const BRQQtAudioOutput&) = delete;
    BRQQtAudioOutput& operator=(const BRQQtAudioOutput&) = delete;

    bool Open(int sampleRate) override;
    int64_t Write(const char* data, int64_t len) override;
    int64_t BytesFree() const override;
    void Close() override;

private:
    QAudioOutput* m_pOutput = nullptr;
    QIODevice* m_pDevice = nullptr;
};

// The default input of Qt Multimedia, in pull mode; takes the device's nearest format when it
// cannot do the asked one. Its capture device is read in bounded pieces (brqpcmreader.h), each
// emitted as one block.
class BRQQtAudioInput : public BRQAudioInput {
    Q_OBJECT

public:
    explicit BRQQtAudioInput(QObject* parent = nullptr);
    ~BRQQtAudioInput() override;

    BRQInputStart Start(int sampleRate) override;
    void Stop() override;

protected:
    // Opens the default input's capture device at the rate: the device, owned by the input until
    // the stop, or null with the reason in `why`. Tests hand in a device of their own.
    virtual QIODevice* OpenCapture(int sampleRate, BRQInputStart& why);

private:
    void ReadAvailable();

    QAudioInput* m_pInput = nullptr;
    QIODevice* m_pDevice = nullptr;
    BRQPcmReader m_reader;
};

using BRQAudioOutputFactory = std::unique_ptr<BRQAudioOutput> (*)();
using BRQAudioInputFactory = BRQAudioInput* (*)(QObject* parent);

// Replaces the devices the session makes; null restores the Qt Multimedia ones.
void BRQSetAudioDeviceFactories(BRQAudioOutputFactory output, BRQAudioInputFactory input);
std::unique_ptr<BRQAudioOutput> BRQMakeAudioOutput();
BRQAudioInput* BRQMakeAudioInput(QObject* parent);

// Thread start of the sound and talk workers: 0 with *handle set, or non-zero when no thread
// runs. Tests replace it to see a worker that cannot start; null restores the normal start.
using BRQWorkerStarter = int (*)(void* (*routine)(void*), void* arg, pthread_t* handle);
void BRQSetAudioWorkerStarter(BRQWorkerStarter starter);
int BRQStartAudioWorker(void* (*routine)(void*), void* arg, unsigned* id, pthread_t* handle);
