<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden. Sie wurde als „%2“ aufbewahrt; es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>Die Einstellungsdatei „%1“ konnte weder gelesen noch beiseitegelegt werden. Es gelten die Standardeinstellungen; sie werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>Der Aufnahmeordner „%1“ existiert nicht. Aufnahmen und Schnappschüsse werden in „%2“ gespeichert.</translation>
    </message>
</context>
</TS>
