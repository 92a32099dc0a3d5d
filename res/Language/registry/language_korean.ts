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
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>파일은 그대로 두었습니다. 복구하거나 다른 곳으로 옮기기 전까지는 카메라를 추가하거나 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>카메라 데이터베이스 "%1"의 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>카메라 데이터베이스 "%1"은(는) 심볼릭 링크이므로 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>카메라 데이터베이스 "%1"을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>카메라 데이터베이스 "%1"은(는) 데이터베이스 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>카메라 데이터베이스 "%1"이(가) 손상되었습니다.</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>카메라 데이터베이스 "%1"은(는) 다른 프로그램의 데이터베이스입니다.</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>이 파일은 "%1"(으)로 보관되었으며, 비어 있는 새 카메라 데이터베이스를 만들었습니다.</translation>
    </message>
</context>
</TS>
