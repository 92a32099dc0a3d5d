// Microphone capture for talk.
// Stub bodies: owner "audio" fills them in.

#include "qbrqaudiorecorder.h"

QBRQAudioRecorder::QBRQAudioRecorder(int nSampleRate, QObject* parent) : QObject(parent), m_nSampleRate(nSampleRate) {}

QBRQAudioRecorder::~QBRQAudioRecorder() = default;

int QBRQAudioRecorder::initial() { return 0; }

void QBRQAudioRecorder::startRecording() {}

void QBRQAudioRecorder::stopRecording() {}

void QBRQAudioRecorder::captureDataFromDevice() {}

void QBRQAudioRecorder::audioNotify() {}
