<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>%1_%2</source>
        <translation>%1_%2</translation>
    </message>
    <message>
        <source>%1_V%2</source>
        <translation>%1_V%2</translation>
    </message>
    <message>
        <source>Vantrel - P2PCamera</source>
        <translation>Vantrel - P2P-Kamera</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>QFormVideoPlayerWndow</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>UnVideo</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufn.</translation>
    </message>
    <message>
        <source>UnRecord</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>UnAudio</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>UnTalk</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>QFormDeviceManagerTreeItem</name>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>CameraStatus</source>
        <translation>Kamerastatus</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Lokale Fotos</translation>
    </message>
    <message>
        <source>Local Video</source>
        <translation>Lokale Videos</translation>
    </message>
</context>
<context>
    <name>BRQWaitDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
</context>
<context>
    <name>QKPTZControlWidget</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
</TS>
