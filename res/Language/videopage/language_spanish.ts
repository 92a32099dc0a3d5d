<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Atrás</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Mis dispositivos</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>Vídeo en directo</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Grabaciones locales</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Grabaciones remotas</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>¡Esta cámara ya se está reproduciendo, elija otra!</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>No quedan ventanas de reproducción libres; ¡detenga un vídeo antes de iniciar otro!</translation>
    </message>
</context>
</TS>
