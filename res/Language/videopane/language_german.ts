<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Aufnahmen suchen</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>Meine lokalen Aufnahmen</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>Alle Dateien(*.*);;a(*.*);;b(*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Camera connect succeed!</source>
        <translation>Kamera erfolgreich verbunden!</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>Aufnahme konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>Gegensprechen gestartet!</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>Gegensprechen konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>Gegensprechen fehlgeschlagen! Jemand benutzt es gerade, bitte einen Moment warten</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>Kamera getrennt!</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>Die Bildqualität kann während der Aufnahme nicht geändert werden!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Schnappschuss fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>Aufnahme beendet!</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>Der Ordner fehlt.</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>Noch kein Bild.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Es wurde kein Mikrofon gefunden.</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>Das Mikrofon ist belegt oder der Zugriff wird verweigert.</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>Diese Kamera sendet Bilder, die größer sind, als dieses Programm anzeigen kann (%1).</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Kein Video</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>Diese Kamera sendet Bilder, die nicht gelesen werden können.</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>Bilder zu groß</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>Bilder nicht lesbar</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>Diese Kamera sendet Bilder, deren Anzeige zu aufwendig ist.</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>Bilder zu aufwendig</translation>
    </message>
</context>
</TS>
