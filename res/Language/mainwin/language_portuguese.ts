<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Device Library</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>System Set</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Video Library</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Ajustes da câmera</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
</TS>
