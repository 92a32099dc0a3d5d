<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>狀態未知</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Initialing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>ConnectFailed</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已斷開</translation>
    </message>
    <message>
        <source>InvalidID</source>
        <translation>無效ID</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>無效應用</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>超過最大使用者數</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
</context>
</TS>
