<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QFormVideoPlayerWndow</name>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>UnVideo</source>
        <translation>停止視訊</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>UnRecord</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>UnAudio</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>對講</translation>
    </message>
    <message>
        <source>UnTalk</source>
        <translation>停止對講</translation>
    </message>
</context>
<context>
    <name>QFormDeviceManagerTreeItem</name>
    <message>
        <source>Icon</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>攝影機名稱</translation>
    </message>
    <message>
        <source>CameraStatus</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>本機圖片</translation>
    </message>
    <message>
        <source>Local Video</source>
        <translation>本機錄影</translation>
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
