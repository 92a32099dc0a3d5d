<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWidget</name>
    <message>
        <source>Vantrel2 </source>
        <translation>Vantrel2 </translation>
    </message>
    <message>
        <source>     V%1</source>
        <translation>     V%1</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Device Library</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>System Set</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>Video Library</source>
        <translation>Videothek</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
</TS>
