// Sound devices of the camera session over Qt Multimedia, and the factories that choose them.

#include "brqaudiodevice.h"

#include <atomic>

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>
#include <QAudioOutput>
#include <QDebug>
#include <QIODevice>

#include "brqcommon.h"
#include "brqlogcategories.h"

namespace {

// At 8000 samples a second this format makes 16000 bytes a second, two for each sample.
QAudioFormat PcmFormat(int sampleRate) {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

// Null stands for the normal Qt device or thread start. The users below load a pointer once into a
// local, so the one tested is the one called.
std::atomic<BRQAudioOutputFactory> g_outputFactory{nullptr};
std::atomic<BRQAudioInputFactory> g_inputFactory{nullptr};
std::atomic<BRQWorkerStarter> g_workerStarter{nullptr};

}  // namespace

BRQAudioInput::BRQAudioInput(QObject* parent) : QObject(parent) {}

BRQAudioInput::~BRQAudioInput() = default;

// ---- Qt output ------------------------------------------------------------------------------

BRQQtAudioOutput::~BRQQtAudioOutput() {
    // In a destructor the call reaches this class's own Close, not an override further down.
    Close();
}

// May be called on an open output: the old device is closed first.
bool BRQQtAudioOutput::Open(int sampleRate) {
    Close();
    const QAudioFormat format = PcmFormat(sampleRate);
    // An unsupported format is only logged; whether start() hands out a device decides the result.
    if (!QAudioDeviceInfo::defaultOutputDevice().isFormatSupported(format))
        qCWarning(lcSession) << "raw audio format not supported by backend, cannot play audio.";
    m_pOutput = new QAudioOutput(format);
    // Started without a device of ours, QAudioOutput returns one to write to. It belongs to the
    // output and is gone once that is deleted.
    m_pDevice = m_pOutput->start();
    if (m_pDevice == nullptr) {
        // A null device: there is nothing to write to.
        delete m_pOutput;
        m_pOutput = nullptr;
        return false;
    }
    return true;
}

int64_t BRQQtAudioOutput::Write(const char* data, int64_t len) {
    if (m_pDevice == nullptr || data == nullptr || len <= 0) return 0;
    // The device may take fewer than len bytes; the caller has to keep the rest and offer it
    // again. An error, which is negative, counts as 0 bytes taken.
    const qint64 n = m_pDevice->write(data, len);
    return n < 0 ? 0 : n;
}

int64_t BRQQtAudioOutput::BytesFree() const {
    return m_pOutput == nullptr || m_pDevice == nullptr ? 0 : m_pOutput->bytesFree();
}

void BRQQtAudioOutput::Close() {
    if (m_pOutput == nullptr) return;
    m_pOutput->stop();
    // The pointer is dropped along with its owner, so Write and BytesFree return 0 from here on.
    m_pDevice = nullptr;
    delete m_pOutput;
    m_pOutput = nullptr;
}

// ---- Qt input -------------------------------------------------------------------------------

BRQQtAudioInput::BRQQtAudioInput(QObject* parent) : BRQAudioInput(parent) {}

BRQQtAudioInput::~BRQQtAudioInput() {
    Stop();
}

// Stops a running capture first, so a restart never leaves two devices connected.
BRQInputStart BRQQtAudioInput::Start(int sampleRate) {
    Stop();
    // Preset so that an OpenCapture override that returns null without a reason still reports a
    // failure.
    BRQInputStart why = BRQInputStart::CannotOpen;
    m_pDevice = OpenCapture(sampleRate, why);
    if (m_pDevice == nullptr) {
        // OpenCapture may fail after it has made m_pInput; this stop deletes it, so the input is
        // left idle.
        Stop();
        // Without a device the answer must not be Started, even if an override says so.
        return why == BRQInputStart::Started ? BRQInputStart::CannotOpen : why;
    }
    connect(m_pDevice, &QIODevice::readyRead, this, &BRQQtAudioInput::ReadAvailable);
    return BRQInputStart::Started;
}

QIODevice* BRQQtAudioInput::OpenCapture(int sampleRate, BRQInputStart& why) {
    const QAudioDeviceInfo info = QAudioDeviceInfo::defaultInputDevice();
    if (info.isNull()) {
        why = BRQInputStart::NoDevice;
        return nullptr;
    }
    QAudioFormat format = PcmFormat(sampleRate);
    if (!info.isFormatSupported(format)) format = info.nearestFormat(format);
    m_pInput = new QAudioInput(info, format, this);
    m_pInput->setNotifyInterval(512);
    QIODevice* device = m_pInput->start();
    // A device can be returned while an error is set, so both are checked. m_pInput is left for
    // Start to clean up.
    if (device == nullptr || m_pInput->error() != QAudio::NoError) {
        // Qt tells only that it would not open: in use, refused and broken look the same.
        qCWarning(lcSession) << "the sound input would not open, error" << m_pInput->error();
        why = BRQInputStart::CannotOpen;
        return nullptr;
    }
    return device;
}

void BRQQtAudioInput::Stop() {
    // Done before the test of m_pInput, because an override of OpenCapture can supply a device
    // without a QAudioInput. Its readyRead must then be cut off all the same.
    if (m_pDevice != nullptr) disconnect(m_pDevice, nullptr, this, nullptr);
    m_pDevice = nullptr;
    if (m_pInput == nullptr) return;
    m_pInput->stop();
    m_pInput->disconnect();
    // Deleted here, though it has this object as parent, so that repeated starts do not pile up
    // inputs until the destructor.
    delete m_pInput;
    m_pInput = nullptr;
}

void BRQQtAudioInput::ReadAvailable() {
    if (m_pDevice == nullptr) return;
    // The copy remembers which device this read began with. If a receiver stops or restarts the
    // input during the emission, m_pDevice normally differs from it and the callback returns
    // false.
    QIODevice* device = m_pDevice;
    m_reader.Pass(*device, [this, device](const char* data, int64_t len) {
        emit signal_pcmBlock(data, len);
        // A receiver may have stopped the input, and its device has gone with it.
        return m_pDevice == device;
    });
}

// ---- factories ------------------------------------------------------------------------------

void BRQSetAudioDeviceFactories(BRQAudioOutputFactory output, BRQAudioInputFactory input) {
    g_outputFactory.store(output);
    g_inputFactory.store(input);
}

std::unique_ptr<BRQAudioOutput> BRQMakeAudioOutput() {
    const BRQAudioOutputFactory f = g_outputFactory.load();
    if (f != nullptr) return f();
    return std::make_unique<BRQQtAudioOutput>();
}

// The parent is handed to the factory as well, so a replacement can be owned in the same way as
// the Qt input.
BRQAudioInput* BRQMakeAudioInput(QObject* parent) {
    const BRQAudioInputFactory f = g_inputFactory.load();
    if (f != nullptr) return f(parent);
    return new BRQQtAudioInput(parent);
}

void BRQSetAudioWorkerStarter(BRQWorkerStarter starter) {
    g_workerStarter.store(starter);
}

// The result and *handle come from whichever start is used; the caller must use *handle only when
// the result is 0.
int BRQStartAudioWorker(void* (*routine)(void*), void* arg, unsigned* id, pthread_t* handle) {
    const BRQWorkerStarter starter = g_workerStarter.load();
    if (starter == nullptr) return brq_pub_CreateThread(routine, arg, 0, 0, id, handle);
    // A replacement starter has no id parameter, so the id is set to 0 rather than left undefined.
    if (id != nullptr) *id = 0;
    return starter(routine, arg, handle);
}
