<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Мои устройства</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Локальные записи</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Записи на SD-карте</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>Эта камера уже воспроизводится, выберите другую!</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>Свободных окон воспроизведения нет; остановите одно видео, прежде чем запускать другое!</translation>
    </message>
</context>
</TS>
