<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>SD 카드 녹화:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>녹화 해상도:</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>오디오 녹음:</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>녹화 파일 길이:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Set sdcard infomation failed!</source>
        <translation>SD 카드 정보 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>SD 카드 정보를 설정했습니다!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
</context>
</TS>
