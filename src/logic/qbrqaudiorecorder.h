#pragma once

// Microphone capture for talk: 16-bit mono PCM from the default input device, handed out
// block by block on the thread of the recorder (the GUI thread), and the process-wide packet
// queue of the capture source.
//
// Threads: the recorder and its input live on the GUI thread; blocks are emitted there. The
// packet queue's list is touched only under its mutex.

#include <QByteArray>
#include <QObject>

#include "brqaudiodevice.h"

class QBRQAudioRecorder : public QObject {
    Q_OBJECT

public:
    explicit QBRQAudioRecorder(int nSampleRate, QObject* parent = nullptr);
    ~QBRQAudioRecorder() override;

    // Makes the audio input (a child of the recorder); 1, or 0 when there is none.
    int initial();
    // True from a start whose device began capturing until the stop.
    bool isRecording() const { return m_bRecording; }
    // How the last start went (NoDevice without an audio input).
    BRQInputStart startResult() const { return m_startResult; }
    int sampleRate() const { return m_nSampleRate; }

signals:
    // One captured block; pData is valid only while the signal is delivered.
    void signal_readyReadAudioData(const char* pData, qint64 nDataSize);

public slots:
    void startRecording();
    void stopRecording();
    void captureDataFromDevice(const char* pData, qint64 nDataSize);
    void audioNotify();

private:
    BRQAudioInput* m_pAudioInput = nullptr;
    int m_nSampleRate = 8000;
    bool m_bRecording = false;
    BRQInputStart m_startResult = BRQInputStart::NoDevice;
};

// Packet queue of the capture source: nothing takes packets out of it.
void packet_queue_init();
void packet_queue_put(QByteArray data);
