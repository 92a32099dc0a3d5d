<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>Status unknown</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Initialing</source>
        <translation>Initializing</translation>
    </message>
    <message>
        <source>ConnectFailed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>InvalidID</source>
        <translation>Invalid ID</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Connection timeout</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Invalid App</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Too many users</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
</context>
</TS>
