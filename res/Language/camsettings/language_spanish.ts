<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>Editar dispositivo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID del dispositivo:</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20 caracteres</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>¡El usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>¡El nombre del dispositivo no puede estar vacío!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>¡El nombre del dispositivo es demasiado largo!</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>¡El nombre del dispositivo no puede contener caracteres de control!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>¡El usuario es demasiado largo!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>¡La contraseña es demasiado larga!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>¡El usuario y la contraseña no han cambiado!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>¡No se pudo cambiar el usuario y la contraseña!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>Como máximo %1 bytes.</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>Información del dispositivo:</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>Estado de la tarjeta SD:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión del firmware:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>Versión de la API:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>Versión P2P:</translation>
    </message>
    <message>
        <source>P2P Time:</source>
        <translation>Fecha P2P:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>Editar dispositivo</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info del dispositivo</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>Grabación SD</translation>
    </message>
    <message>
        <source>Wifit Set</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Device Protect</source>
        <translation>Mantenimiento</translation>
    </message>
</context>
<context>
    <name>QFormUserSet</name>
    <message>
        <source>User Setting:</source>
        <translation>Configuración de usuarios:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>¡El usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>¡El usuario y la contraseña no han cambiado!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>¡El usuario es demasiado largo!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>¡La contraseña es demasiado larga!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>¡La cámara no está conectada!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>¡No se pudo configurar la información del usuario!</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>¡La cámara aceptó la nueva cuenta, pero no se pudo guardar en este equipo!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>Como máximo %1 bytes.</translation>
    </message>
</context>
<context>
    <name>QFormWifiSet</name>
    <message>
        <source>WiFi Setting:</source>
        <translation>Configuración Wi-Fi:</translation>
    </message>
    <message>
        <source>Wifi List:</source>
        <translation>Lista Wi-Fi:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>Wi-Fi actual:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>Nota: la red funciona cuando el Wi-Fi está bien configurado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA3-PSK</source>
        <translation>WPA3-PSK</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>Tipo de cifrado</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Modo de seguridad</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Intensidad de señal</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>¡La cámara no está conectada!</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>¡El SSID no puede estar vacío!</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>¡El SSID es demasiado largo!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>¡La contraseña es demasiado larga!</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>Aún no se han leído los ajustes Wi-Fi actuales de la cámara, ¡inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>¡Wi-Fi configurado correctamente!</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>¡No se pudo configurar el Wi-Fi!</translation>
    </message>
</context>
</TS>
