<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QFormDeviceManagerTreeItem</name>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>카메라 이름</translation>
    </message>
    <message>
        <source>CameraStatus</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>로컬 사진</translation>
    </message>
    <message>
        <source>Local Video</source>
        <translation>로컬 동영상</translation>
    </message>
</context>
<context>
    <name>BRQWaitDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1초)</translation>
    </message>
</context>
<context>
    <name>QKPTZControlWidget</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
</TS>
