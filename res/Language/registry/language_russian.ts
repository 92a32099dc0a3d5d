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
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>Файл оставлен без изменений: добавлять и изменять камеры нельзя, пока он не будет исправлен или перемещён.</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>Не удаётся создать папку базы данных камер «%1».</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>База данных камер «%1» является символической ссылкой и не была открыта.</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>Не удаётся открыть базу данных камер «%1».</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>База данных камер «%1» не является файлом базы данных.</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>База данных камер «%1» повреждена.</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>База данных камер «%1» принадлежит другой программе.</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>Файл сохранён как «%1»; создана новая пустая база данных камер.</translation>
    </message>
</context>
</TS>
