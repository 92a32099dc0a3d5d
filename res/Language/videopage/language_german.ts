<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Meine Geräte</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>Live-Video</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Lokale Aufnahmen</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Aufnahmen auf der Kamera</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>Diese Kamera wird bereits abgespielt, bitte wählen Sie eine andere!</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>Kein Wiedergabefenster mehr frei; beenden Sie ein Video, bevor Sie ein anderes starten!</translation>
    </message>
</context>
</TS>
