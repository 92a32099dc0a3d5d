<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>カメラ名を入力</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>カメラIDを入力</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>ユーザー名を入力</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>保存して閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>LAN検索</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>》</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>カメラを追加</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>カメラIDは空にできません！</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>カメラ名は空にできません！</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>ユーザー名は空にできません！</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>カメラIDに「/」「\」や制御文字は使えず、「.」や「..」にもできません！</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>カメラ名に制御文字は使えません！</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>保存に失敗しました！デバイスは既に存在します！</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>保存に失敗しました！</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>カメラ名が長すぎます！</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>ユーザー名が長すぎます！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>パスワードが長すぎます！</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>最大 %1 バイトです。</translation>
    </message>
</context>
</TS>
