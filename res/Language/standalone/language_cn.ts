<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QFormVideoPlayerWndow</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>UnVideo</source>
        <translation>停止视频</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>UnRecord</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>UnAudio</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>UnTalk</source>
        <translation>停止对讲</translation>
    </message>
</context>
<context>
    <name>QFormDeviceManagerTreeItem</name>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>CameraStatus</source>
        <translation>摄像机状态</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Local Video</source>
        <translation>本地录像</translation>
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
