<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>Состояние неизвестно</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Initialing</source>
        <translation>Инициализация</translation>
    </message>
    <message>
        <source>ConnectFailed</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>InvalidID</source>
        <translation>Неверный ID</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Тайм-аут подключения</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Недопустимое приложение</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Превышено число пользователей</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
</context>
</TS>
