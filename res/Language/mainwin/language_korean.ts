<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>MainWidget</name>
    <message>
        <source>Vantrel2 </source>
        <translation>Vantrel2 </translation>
    </message>
    <message>
        <source>     V%1</source>
        <translation>     V%1</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>홈 페이지</translation>
    </message>
    <message>
        <source>Device Library</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>System Set</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>Video Library</source>
        <translation>비디오 라이브러리</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
</TS>
