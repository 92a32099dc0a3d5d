<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>Warnning</translation>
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
</context>
</TS>
