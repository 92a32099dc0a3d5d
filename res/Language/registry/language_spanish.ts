<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>No se pudo leer el archivo de configuración "%1". Se conservó como "%2"; se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>No se pudo leer ni apartar el archivo de configuración "%1". Se usa la configuración predeterminada y no se guarda.</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>La carpeta de grabación "%1" no existe. Las grabaciones y capturas van a "%2".</translation>
    </message>
</context>
</TS>
