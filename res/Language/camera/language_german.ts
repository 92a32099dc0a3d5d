<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Initialing</source>
        <translation>Ini­tia­li­sie­rung</translation>
    </message>
    <message>
        <source>ConnectFailed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>InvalidID</source>
        <translation>Ungültige ID</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Zeit­über­schrei­tung der Verbindung</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Ungültige App</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Maximale Benutzerzahl überschritten</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
</TS>
