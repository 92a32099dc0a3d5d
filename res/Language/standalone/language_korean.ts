<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>MainWindow</name>
    <message>
        <source>%1_%2</source>
        <translation>%1_%2</translation>
    </message>
    <message>
        <source>%1_V%2</source>
        <translation>%1_V%2</translation>
    </message>
    <message>
        <source>Vantrel - P2PCamera</source>
        <translation>Vantrel - P2P 카메라</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>QFormVideoPlayerWndow</name>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>UnVideo</source>
        <translation>영상중지</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>UnRecord</source>
        <translation>녹화중지</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>UnAudio</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>대화</translation>
    </message>
    <message>
        <source>UnTalk</source>
        <translation>대화중지</translation>
    </message>
</context>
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
