<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>Введите имя камеры</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>Введите ID камеры</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>Сохранить и выйти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>Поиск в сети</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>»</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Добавить камеру</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>ID камеры не может быть пустым!</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>Имя камеры не может быть пустым!</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>Имя пользователя не может быть пустым!</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>ID камеры не может содержать '/', '\' или управляющие символы и не может быть "." или ".."!</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>Имя камеры не может содержать управляющие символы!</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>Не удалось сохранить! Устройство уже существует!</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>Успешно сохранено!</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>Имя камеры слишком длинное!</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>Имя пользователя слишком длинное!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Пароль слишком длинный!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>Не более %1 байт.</translation>
    </message>
</context>
</TS>
