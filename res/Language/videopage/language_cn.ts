<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 返回</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>我的设备</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>实时视频</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>远程录像</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>该摄像机正在播放，请选择其他摄像机！</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>没有空闲的播放窗口，请先关闭一路视频再开始另一路！</translation>
    </message>
</context>
</TS>
