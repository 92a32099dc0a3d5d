// Live sound and talk of the camera session.
// Stub bodies: owner "audio" fills them in.

#include "qbrqcamera.h"

#include <QMutexLocker>

#include "jqaudio.h"

int QBRQCamera::StartAudio() { return 0; }
int QBRQCamera::StopAudio() { return 0; }
int QBRQCamera::StartPlayAudioThread() { return 0; }
int QBRQCamera::StopPlayAudioThread() { return 0; }
int QBRQCamera::CreateTheLiveStreamAudioBuf() { return 0; }
int QBRQCamera::DestroyTheLiveStreamAudioBuf() { return 0; }
int QBRQCamera::AddOneLiveStreamAudioFrame(char*, int) { return 0; }
int QBRQCamera::GetAndRemoveOneLiveStreamAudioFrame(char*, int) { return 0; }
int QBRQCamera::ResetLiveStreamAudioBuf() { return 0; }
void* QBRQCamera::AudioThread(void*) { return nullptr; }
void QBRQCamera::PlayAudioProcess() {}
int QBRQCamera::StartTalk() { return 0; }
int QBRQCamera::StopTalk() { return 0; }
int QBRQCamera::StartGatherSendTalkAudioThread() { return 0; }
int QBRQCamera::StopGatherSendTalkAudioThread() { return 0; }
int QBRQCamera::StartTalkThread() { return 0; }
int QBRQCamera::StopTalkThread() { return 0; }
int QBRQCamera::StartAudioRecord() { return 0; }
int QBRQCamera::StopAudioRecord() { return 0; }
int QBRQCamera::CreateTheLiveStreamTalkBuf() { return 0; }
int QBRQCamera::DestroyTheLiveStreamTalkBuf() { return 0; }
void* QBRQCamera::TalkThread(void*) { return nullptr; }
void QBRQCamera::SendTalkDataProcess() {}
void QBRQCamera::slot_StartGatherSendTalkAudio() {}
void QBRQCamera::slot_AudioRecordReadyReadAudioData(const char*, qlonglong) {}

int QBRQCamera::CreateTheAuidoCodec() {
    if (m_pG726AudioCodec == nullptr) JQAudio_Create(JQAUDIO_G726, &m_pG726AudioCodec);
    if (m_pADPCMAudioCodec == nullptr) JQAudio_Create(JQAUDIO_ADPCM, &m_pADPCMAudioCodec);
    if (m_pG711AudioCodec == nullptr) JQAudio_Create(JQAUDIO_G711A, &m_pG711AudioCodec);
    if (m_pAACAudioCodec == nullptr) JQAudio_Create(JQAUDIO_AAC, &m_pAACAudioCodec);
    return 1;
}

int QBRQCamera::DestroyTheAudioCodec() {
    QMutexLocker locker(&m_lockLiveStreamAudioDecode);
    JQAudio_Destroy(&m_pG726AudioCodec);
    m_pG726AudioCodec = nullptr;
    JQAudio_Destroy(&m_pADPCMAudioCodec);
    m_pADPCMAudioCodec = nullptr;
    JQAudio_Destroy(&m_pG711AudioCodec);
    m_pG711AudioCodec = nullptr;
    JQAudio_Destroy(&m_pAACAudioCodec);
    m_pAACAudioCodec = nullptr;
    return 1;
}
