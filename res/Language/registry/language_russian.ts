<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>Не удалось прочитать файл настроек «%1». Он сохранён как «%2»; используются настройки по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>Не удалось ни прочитать файл настроек «%1», ни отложить его. Используются настройки по умолчанию, и они не сохраняются.</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>Папка записей «%1» не существует. Записи и снимки сохраняются в «%2».</translation>
    </message>
</context>
</TS>
