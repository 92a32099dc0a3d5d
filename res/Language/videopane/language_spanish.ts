<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Buscar grabaciones</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>Mis grabaciones locales</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>Todos los archivos(*.*);;a(*.*);;b(*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Camera connect succeed!</source>
        <translation>¡Cámara conectada con éxito!</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>¡No se pudo iniciar la grabación!</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>¡Intercomunicador iniciado!</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>¡No se pudo iniciar el intercomunicador!</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>¡Falló el intercomunicador! Alguien lo está usando, espere un momento</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>¡Cámara desconectada!</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>¡No se puede cambiar la calidad del vídeo mientras se graba!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>¡Error al capturar la imagen!</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>¡Grabación detenida!</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>No se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>Todavía no hay imagen.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>No se encontró ningún micrófono.</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>El micrófono está en uso o se ha denegado el acceso.</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>Esta cámara envía imágenes más grandes de las que este programa puede mostrar (%1).</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Sin vídeo</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>Esta cámara envía imágenes que no se pueden leer.</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>Imágenes demasiado grandes</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>Imágenes ilegibles</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>Esta cámara envía imágenes demasiado costosas de mostrar.</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>Imágenes demasiado costosas</translation>
    </message>
</context>
</TS>
