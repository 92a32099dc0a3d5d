<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>Lokaler Pfad</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>System</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>Systemeinstellungen:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>Mit dem System starten</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>Beim Systemstart minimieren</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>Beim Schließen im Hintergrund weiterlaufen</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>Beim Start alle Geräte verbinden</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAboutSoft</name>
    <message>
        <source>About Us:</source>
        <translation>Über:</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>Programmversion:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>API-Version:</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetLocalPath</name>
    <message>
        <source>Local Path:</source>
        <translation>Lokaler Pfad:</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>Ordner für Fotos und Aufnahmen:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>Eine Kamera nimmt auf. Beenden Sie die Aufnahme, bevor Sie den Pfad ändern!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>Aufnahme:</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>Länge jeder Aufnahmedatei:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>Alte Aufnahmen überschreiben</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>Aufnahme beenden, wenn weniger als x % frei sind.  </translation>
    </message>
    <message>
        <source>X=</source>
        <translation>X=</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>110</source>
        <translation>110</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
</context>
</TS>
