<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QFormVideoPlayerWndow</name>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>UnVideo</source>
        <translation>映像停止</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>UnRecord</source>
        <translation>録画停止</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>UnAudio</source>
        <translation>消音</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>UnTalk</source>
        <translation>通話停止</translation>
    </message>
</context>
<context>
    <name>QFormDeviceManagerTreeItem</name>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>カメラ名</translation>
    </message>
    <message>
        <source>CameraStatus</source>
        <translation>カメラの状態</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>ローカル写真</translation>
    </message>
    <message>
        <source>Local Video</source>
        <translation>ローカル動画</translation>
    </message>
</context>
<context>
    <name>BRQWaitDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 秒)</translation>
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
