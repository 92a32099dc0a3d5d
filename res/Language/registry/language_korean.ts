<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>설정 파일 "%1"을(를) 읽을 수 없습니다. 이 파일은 "%2"(으)로 보관되었으며 기본 설정을 사용합니다.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>설정 파일 "%1"을(를) 읽을 수 없고 따로 보관할 수도 없습니다. 기본 설정을 사용하며 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>녹화 폴더 "%1"이(가) 없습니다. 녹화 및 스냅샷은 "%2"에 저장됩니다.</translation>
    </message>
</context>
</TS>
