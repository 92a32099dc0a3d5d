<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>%1 の QR コードを作成</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>マイビデオ</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>ローカル写真</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>クラウド写真</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>メッセージイベント</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Motion Alarm</source>
        <translation>動体検知アラーム</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>入力アラーム</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>音声アラーム</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>アラームの種類</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日時</translation>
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
        <translation>不明</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>動体検知アラームを受信</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>入力アラームを受信</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>音声アラームを受信</translation>
    </message>
</context>
<context>
    <name>QWebDeviceSetObj</name>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>QWebHomePageObj</name>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Get Info succeed! 
 username:%1
 password:%2</source>
        <translation>情報の取得に成功しました！
 ユーザー名：%1
 パスワード：%2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>JavaScript の警告</translation>
    </message>
</context>
<context>
    <name>QWebSystemSetObj</name>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
</context>
</TS>
