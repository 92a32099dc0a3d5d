// Live video worker, snapshot and MP4 recording of the camera session.
// Stub bodies: owner "answers" fills them in.

#include "qbrqcamera.h"

int QBRQCamera::StartVideo() { return 0; }
int QBRQCamera::StopVideo() { return 0; }
int QBRQCamera::StartPlayVideoThread() { return 0; }
int QBRQCamera::StopPlayVideoThread() { return 0; }
int QBRQCamera::CreateTheLiveStreamVideoBuf() { return 0; }
int QBRQCamera::DestroyTheLiveStreamVideoBuf() { return 0; }
char* QBRQCamera::GetAndRemoveOneLiveStreamVideoFrame(int&, BRQ_STREAM_HEAD&) { return nullptr; }
int QBRQCamera::GetAndRemoveOneLiveStreamVideoFrame(char*&) { return 0; }
bool QBRQCamera::IsLiveStreamVideoBufCreated() { return false; }
int QBRQCamera::GetTheAVCodeParams() { return 0; }
int QBRQCamera::GetVideoStreamType() { return 0; }
void* QBRQCamera::PlayVideoThread(void*) { return nullptr; }
void QBRQCamera::PlayVideoProcess() {}
void QBRQCamera::StopAllThread() {}
int QBRQCamera::SnapOnePicture(const QString&) { return 0; }
int QBRQCamera::StartRecord(const QString&, long) { return 0; }
int QBRQCamera::StopRecord() { return 0; }
int QBRQCamera::SnapPicture() { return 0; }
int QBRQCamera::slot_RecordVideoTimeout() { return 0; }
void QBRQCamera::slot_ReceiveOneVideoFrameData(QString, const char*, int, int, int, int) {}
