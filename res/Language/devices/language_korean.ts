<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>카메라 이름 입력</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>카메라 ID 입력</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>사용자 이름 입력</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>저장 후 닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>LAN 검색</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>»</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>카메라 ID는 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>카메라 이름은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>사용자 이름은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>카메라 ID에는 '/', '\' 또는 제어 문자를 넣을 수 없으며 "." 또는 ".."일 수 없습니다!</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>카메라 이름에는 제어 문자를 넣을 수 없습니다!</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>저장 실패! 장치가 이미 있습니다!</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>저장되었습니다!</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>저장 실패!</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>카메라 이름이 너무 깁니다!</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>사용자 이름이 너무 깁니다!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>비밀번호가 너무 깁니다!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>최대 %1바이트입니다.</translation>
    </message>
</context>
</TS>
