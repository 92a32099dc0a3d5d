<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Device Library</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>System Set</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Video Library</source>
        <translation>Videoteca</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
</TS>
