<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>查找录像</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>我的本地录像</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>所有文件(*.*);;a(*.*);;b(*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Camera connect succeed!</source>
        <translation>摄像机连接成功！</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>开始录像失败！</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>开始对讲成功！</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>开始对讲失败！</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>开始对讲失败！有人正在使用对讲，请稍候</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>摄像机已断开！</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>录像时不能修改画质！</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>抓拍失败！</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>录像已停止！</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>文件夹不可写入。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>尚无画面。</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>未找到麦克风。</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>麦克风正被占用或无权访问。</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>此摄像机发送的图像超出本程序可显示的大小（%1）。</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>无视频</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>此摄像机发送的图像无法读取。</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>图像过大</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>图像无法读取</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>此摄像机发送的图像解码开销过大，无法显示。</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>图像开销过大</translation>
    </message>
</context>
</TS>
