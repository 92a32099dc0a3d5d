<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Главная</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Главная страница</translation>
    </message>
    <message>
        <source>Device Library</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>System Set</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Video Library</source>
        <translation>Видеотека</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
</TS>
