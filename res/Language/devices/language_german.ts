<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>Kameraname eingeben</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>Kamera-ID eingeben</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>Benutzername eingeben</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>Speichern &amp;&amp; schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>LAN-Suche</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>»</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>Die Kamera-ID darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>Der Kameraname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>Der Benutzername darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>Die Kamera-ID darf weder '/', '\' noch Steuerzeichen enthalten und nicht "." oder ".." sein!</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>Der Kameraname darf keine Steuerzeichen enthalten!</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>Speichern fehlgeschlagen! Das Gerät ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>Der Kameraname ist zu lang!</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>Der Benutzername ist zu lang!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Das Passwort ist zu lang!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>Höchstens %1 Byte.</translation>
    </message>
</context>
</TS>
