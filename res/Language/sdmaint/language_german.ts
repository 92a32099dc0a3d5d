<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>SD-Karten-Aufnahme:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>Aufnahmeauflösung:</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>Ton aufnehmen:</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>Dateilänge der Aufnahme:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Set sdcard infomation failed!</source>
        <translation>SD-Karten-Einstellungen konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>SD-Karten-Einstellungen gesetzt!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>QFormDeviceMaintain</name>
    <message>
        <source>Device Maintain:</source>
        <translation>Gerätewartung:</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Gerät neu starten</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>Firmware-Update:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>Gerät wird aktualisiert, Strom nicht trennen</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>Firmware-Dateien %1</translation>
    </message>
</context>
<context>
    <name>BRQDrawTimeTableUI</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
</context>
</TS>
