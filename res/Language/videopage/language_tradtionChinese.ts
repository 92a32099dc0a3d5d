<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 返回</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>我的裝置</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>即時視訊</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>本機錄影</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>遠端錄影</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>該攝影機正在播放，請選擇其他攝影機！</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>沒有空閒的播放視窗，請先關閉一路視訊再開始另一路！</translation>
    </message>
</context>
</TS>
