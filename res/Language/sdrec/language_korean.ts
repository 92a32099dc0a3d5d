<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QKRemoteRecordLibraryControl</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>날짜:</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>조회</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordLibraryWidget</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Get SDcard record infomation succeed!</source>
        <translation>SD 카드 녹화 정보를 가져왔습니다!</translation>
    </message>
    <message>
        <source>Get SDCard record failed!
 The device no sdcard!</source>
        <translation>SD 카드 녹화를 가져오지 못했습니다!
 장치에 SD 카드가 없습니다!</translation>
    </message>
    <message>
        <source>Get SDCard record failed!</source>
        <translation>SD 카드 녹화를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>File Size（MB）</source>
        <translation>파일 크기(MB)</translation>
    </message>
    <message>
        <source>Time Length (Minute)</source>
        <translation>길이(분)</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>파일 유형</translation>
    </message>
    <message>
        <source>all</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>예약</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> Minute</source>
        <translation> 분</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayerControl</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
</TS>
