<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>產生 %1 的 QR 碼</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>我的錄影</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>本機圖片</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>雲端圖片</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>訊息事件</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查詢</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Motion Alarm</source>
        <translation>移動偵測警報</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>輸入警報</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>聲音警報</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>警報類型</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>收到一次移動偵測警報</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>收到一次輸入警報</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>收到一次聲音警報</translation>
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
        <translation>取得資訊成功！
 使用者名稱：%1
 密碼：%2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>指令碼提示</translation>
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
