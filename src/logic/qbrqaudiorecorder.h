#pragma once

// Microphone capture for talk: 16-bit mono PCM from the default input device,
// handed out block by block on the thread of the recorder (the GUI thread).

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QObject>

class QAudioInput;
class QIODevice;

class QBRQAudioRecorder : public QObject {
    Q_OBJECT

public:
    explicit QBRQAudioRecorder(int nSampleRate, QObject* parent = nullptr);
    ~QBRQAudioRecorder() override;

    int initial();

signals:
    // One captured block; pData is valid only while the signal is delivered.
    void signal_readyReadAudioData(const char* pData, qint64 nDataSize);

public slots:
    void startRecording();
    void stopRecording();
    void captureDataFromDevice();
    void audioNotify();

    // ---- private helpers of the owner (append below) ----
private:
    QAudioDeviceInfo m_deviceInfo;
    QAudioFormat m_format;
    QAudioInput* m_pAudioInput = nullptr;
    QIODevice* m_pInputDevice = nullptr;
    int m_nSampleRate = 8000;
};
