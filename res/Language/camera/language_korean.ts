<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>상태 알 수 없음</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Initialing</source>
        <translation>초기화 중</translation>
    </message>
    <message>
        <source>ConnectFailed</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>InvalidID</source>
        <translation>잘못된 ID</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>연결 시간 초과</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>잘못된 비밀번호</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>잘못된 앱</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>최대 사용자 수 초과</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
</context>
</TS>
