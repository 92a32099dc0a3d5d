<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BRQComTipDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
</context>
<context>
    <name>BRQQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>Código QR de %1</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>Mis vídeos</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Fotos locales</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>Fotos en la nube</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>Eventos de mensajes</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Motion Alarm</source>
        <translation>Alarma de movimiento</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>Alarma de entrada</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>Alarma de audio</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Tipo de alarma</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>Alarma de movimiento recibida</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>Alarma de entrada recibida</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>Alarma de audio recibida</translation>
    </message>
</context>
<context>
    <name>QWebDeviceSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>QWebHomePageObj</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Get Info succeed! 
 username:%1
 password:%2</source>
        <translation>¡Información obtenida!
 usuario: %1
 contraseña: %2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>Alerta de JavaScript</translation>
    </message>
</context>
<context>
    <name>QWebSystemSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
</context>
</TS>
