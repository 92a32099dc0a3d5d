<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BRQComTipDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
</context>
<context>
    <name>BRQQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>QR-Code für %1</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>Meine Videos</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Lokale Fotos</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>Cloud-Fotos</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Motion Alarm</source>
        <translation>Bewegungsalarm</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>Eingangsalarm</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>Audioalarm</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Alarmtyp</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>Bewegungsalarm empfangen</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>Eingangsalarm empfangen</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>Audioalarm empfangen</translation>
    </message>
</context>
<context>
    <name>QWebDeviceSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>QWebHomePageObj</name>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Get Info succeed! 
 username:%1
 password:%2</source>
        <translation>Informationen erhalten!
 Benutzername: %1
 Passwort: %2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>JavaScript-Hinweis</translation>
    </message>
</context>
<context>
    <name>QWebSystemSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
</context>
</TS>
