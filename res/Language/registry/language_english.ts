<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</translation>
    </message>
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>The folder of the camera database "%1" cannot be made.</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>The camera database "%1" is a symbolic link and was not opened.</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>The camera database "%1" cannot be opened.</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>The camera database "%1" is not a database file.</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>The camera database "%1" is damaged.</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>The camera database "%1" belongs to another program.</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>It was kept as "%1"; a new, empty camera database was started.</translation>
    </message>
</context>
</TS>
