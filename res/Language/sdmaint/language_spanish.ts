<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>Grabación en tarjeta SD:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>Resolución de grabación:</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>Grabar audio:</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>Duración del archivo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Set sdcard infomation failed!</source>
        <translation>¡Error al configurar la tarjeta SD!</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>¡Tarjeta SD configurada!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>QFormDeviceMaintain</name>
    <message>
        <source>Device Maintain:</source>
        <translation>Mantenimiento del dispositivo:</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>Restaurar valores</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Reiniciar equipo</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>Actualización de firmware:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>Actualizando el equipo; no lo desconecte</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>Archivos de firmware %1</translation>
    </message>
</context>
<context>
    <name>BRQDrawTimeTableUI</name>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
</context>
</TS>
