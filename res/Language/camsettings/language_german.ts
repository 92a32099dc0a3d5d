<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>Gerät bearbeiten:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20 Zeichen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>Der Benutzername darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>Der Gerätename darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>Der Gerätename ist zu lang!</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>Der Gerätename darf keine Steuerzeichen enthalten!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>Der Benutzername ist zu lang!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Das Passwort ist zu lang!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>Benutzername und Passwort wurden nicht geändert!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>Benutzername und Passwort konnten nicht geändert werden!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>Höchstens %1 Byte.</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>Geräteinformationen:</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>SD-Karten-Status:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>API-Version:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2P-Version:</translation>
    </message>
    <message>
        <source>P2P Time:</source>
        <translation>P2P-Zeit:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>Gerät bearbeiten</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>SD-Aufnahme</translation>
    </message>
    <message>
        <source>Wifit Set</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Device Protect</source>
        <translation>Wartung</translation>
    </message>
</context>
<context>
    <name>QFormUserSet</name>
    <message>
        <source>User Setting:</source>
        <translation>Benutzereinstellungen:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Besucher</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>Der Benutzername darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>Benutzername und Passwort wurden nicht geändert!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>Der Benutzername ist zu lang!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Das Passwort ist zu lang!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>Die Kamera ist nicht verbunden!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>Benutzerdaten konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>Die Kamera hat das neue Konto übernommen, es konnte aber auf diesem Computer nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>Höchstens %1 Byte.</translation>
    </message>
</context>
<context>
    <name>QFormWifiSet</name>
    <message>
        <source>WiFi Setting:</source>
        <translation>WLAN-Einstellungen:</translation>
    </message>
    <message>
        <source>Wifi List:</source>
        <translation>WLAN-Liste:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>Aktuelles WLAN:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>Hinweis: Das Netzwerk ist nutzbar, wenn das WLAN richtig eingestellt ist</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA3-PSK</source>
        <translation>WPA3-PSK</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>Verschlüsselungsart</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Sicherheitsmodus</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>Die Kamera ist nicht verbunden!</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>Die SSID darf nicht leer sein!</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>Die SSID ist zu lang!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Das Passwort ist zu lang!</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>Die aktuellen WLAN-Einstellungen der Kamera wurden noch nicht gelesen, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>WLAN erfolgreich eingestellt!</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>WLAN konnte nicht eingestellt werden!</translation>
    </message>
</context>
</TS>
