<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>로컬 경로</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>녹화 설정</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>시스템 설정:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>시스템 시작 시 자동 실행</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>시스템 시작 시 최소화</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>닫을 때 백그라운드에서 실행</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>시작 시 모든 장치 연결</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAboutSoft</name>
    <message>
        <source>About Us:</source>
        <translation>정보:</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>앱 버전:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>API 버전:</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetLocalPath</name>
    <message>
        <source>Local Path:</source>
        <translation>로컬 경로:</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>스냅샷, 녹화 경로:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>녹화 중인 카메라가 있습니다. 경로를 변경하기 전에 녹화를 중지하세요!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>녹화 설정:</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>녹화 파일 길이:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>이전 녹화 파일 덮어쓰기</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>여유 공간이 x% 미만이면 녹화 중지.  </translation>
    </message>
    <message>
        <source>X=</source>
        <translation>X=</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>110</source>
        <translation>110</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
</context>
</TS>
