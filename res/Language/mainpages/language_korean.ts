<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BRQComTipDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 초)</translation>
    </message>
</context>
<context>
    <name>BRQQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>%1의 QR 코드 만들기</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>내 동영상</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>로컬 사진</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>클라우드 사진</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>메시지 이벤트</translation>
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
        <source>Motion Alarm</source>
        <translation>동작 감지 알람</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>입력 알람</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>소리 알람</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>알람 유형</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>날짜 시간</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>동작 감지 알람 수신</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>입력 알람 수신</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>소리 알람 수신</translation>
    </message>
</context>
<context>
    <name>QWebDeviceSetObj</name>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>QWebHomePageObj</name>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Get Info succeed! 
 username:%1
 password:%2</source>
        <translation>정보 가져오기 성공!
 사용자 이름: %1
 비밀번호: %2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>JavaScript 알림</translation>
    </message>
</context>
<context>
    <name>QWebSystemSetObj</name>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
</context>
</TS>
