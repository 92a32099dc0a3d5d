<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>Introduzca el nombre de la cámara</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>Introduzca el ID de la cámara</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>Búsqueda LAN</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>»</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>¡El ID de la cámara no puede estar vacío!</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>¡El nombre de la cámara no puede estar vacío!</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>¡El nombre de usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>¡El ID de la cámara no puede contener '/', '\' ni caracteres de control, ni ser "." o ".."!</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>¡El nombre de la cámara no puede contener caracteres de control!</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>¡Error al guardar! ¡El dispositivo ya existe!</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>¡Guardado correctamente!</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>¡El nombre de la cámara es demasiado largo!</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>¡El nombre de usuario es demasiado largo!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>¡La contraseña es demasiado larga!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>Como máximo %1 bytes.</translation>
    </message>
</context>
</TS>
