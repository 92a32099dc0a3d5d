<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BRQComTipDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 с)</translation>
    </message>
</context>
<context>
    <name>BRQQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>QR-код для %1</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>Мои видео</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Локальные фото</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>Фото в облаке</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Motion Alarm</source>
        <translation>Тревога по движению</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>Тревога по входу</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>Звуковая тревога</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Тип тревоги</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>Получена тревога по движению</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>Получена тревога по входу</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>Получена звуковая тревога</translation>
    </message>
</context>
<context>
    <name>QWebDeviceSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>QWebHomePageObj</name>
    <message>
        <source>Tips</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Get Info succeed! 
 username:%1
 password:%2</source>
        <translation>Данные получены!
 пользователь: %1
 пароль: %2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>Предупреждение JavaScript</translation>
    </message>
</context>
<context>
    <name>QWebSystemSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Сообщение</translation>
    </message>
</context>
</TS>
