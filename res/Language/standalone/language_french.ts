<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QFormDeviceManagerTreeItem</name>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>Nom de la caméra</translation>
    </message>
    <message>
        <source>CameraStatus</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Photos locales</translation>
    </message>
    <message>
        <source>Local Video</source>
        <translation>Vidéos locales</translation>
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
