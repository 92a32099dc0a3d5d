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
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>Se dejó tal como está: no se pueden añadir ni cambiar cámaras hasta que se repare o se mueva.</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>No se puede crear la carpeta de la base de datos de cámaras "%1".</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>La base de datos de cámaras "%1" es un enlace simbólico y no se abrió.</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>No se puede abrir la base de datos de cámaras "%1".</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>La base de datos de cámaras "%1" no es un archivo de base de datos.</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>La base de datos de cámaras "%1" está dañada.</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>La base de datos de cámaras "%1" pertenece a otro programa.</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>Se conservó como "%1"; se creó una nueva base de datos de cámaras vacía.</translation>
    </message>
</context>
</TS>
