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
<context>
    <name>QFormDeviceMaintain</name>
    <message>
        <source>Device Maintain:</source>
        <translation>장치 유지 관리:</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>장치 재시작</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>펌웨어 업데이트:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>장치 업데이트 중입니다. 전원을 켜 두십시오</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>펌웨어 파일 %1</translation>
    </message>
</context>
<context>
    <name>BRQDrawTimeTableUI</name>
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
</context>
</TS>
