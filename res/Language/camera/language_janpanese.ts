<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>状態不明</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Initialing</source>
        <translation>初期化中</translation>
    </message>
    <message>
        <source>ConnectFailed</source>
        <translation>接続失敗</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断済み</translation>
    </message>
    <message>
        <source>InvalidID</source>
        <translation>無効なID</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>接続タイムアウト</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>無効なアプリ</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>最大ユーザー数を超えました</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
</context>
</TS>
