<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>Mis dispositivos</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please choose device that you want to delete!</source>
        <translation>¡Elija el dispositivo que desea eliminar!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>¿Seguro que desea eliminar todas las cámaras seleccionadas?</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>¡Elija un solo dispositivo para configurar!</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>No se pudieron eliminar estas cámaras:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>Grabaciones locales</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>Imágenes locales</translation>
    </message>
</context>
</TS>
