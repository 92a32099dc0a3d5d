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
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>Sie wurde unverändert gelassen: Kameras können erst hinzugefügt oder geändert werden, wenn sie repariert oder verschoben wurde.</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>Der Ordner der Kameradatenbank „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>Die Kameradatenbank „%1“ ist ein symbolischer Link und wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>Die Kameradatenbank „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>Die Kameradatenbank „%1“ ist keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>Die Kameradatenbank „%1“ ist beschädigt.</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>Die Kameradatenbank „%1“ gehört zu einem anderen Programm.</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>Sie wurde als „%1“ aufbewahrt; eine neue, leere Kameradatenbank wurde angelegt.</translation>
    </message>
</context>
</TS>
