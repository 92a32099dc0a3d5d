<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BRQComTipDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>（%1 秒）</translation>
    </message>
</context>
<context>
    <name>BRQQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>生成 %1 的二维码</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>我的录像</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>云端图片</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>消息事件</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Motion Alarm</source>
        <translation>移动侦测报警</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>输入报警</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>声音报警</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>收到一次移动侦测报警</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>收到一次输入报警</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>收到一次声音报警</translation>
    </message>
</context>
<context>
    <name>QWebDeviceSetObj</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>QWebHomePageObj</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Get Info succeed! 
 username:%1
 password:%2</source>
        <translation>获取信息成功！
 用户名：%1
 密码：%2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>脚本提示</translation>
    </message>
</context>
<context>
    <name>QWebSystemSetObj</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
</TS>
