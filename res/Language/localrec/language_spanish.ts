<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QKLocalRecordLibraryWidget</name>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please choose files that you want to delete!</source>
        <translation>¡Elija los archivos que desea eliminar!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected files!</source>
        <translation>¿Seguro que desea eliminar todos los archivos seleccionados?</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>Mis grabaciones locales</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>Todos los archivos(*.*);;a(*.*);;b(*.*)</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Buscar grabación</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordLibraryControl</name>
    <message>
        <source>Icon</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Buscar archivos</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordPlayer</name>
    <message>
        <source>Open Movie</source>
        <translation>Abrir vídeo</translation>
    </message>
</context>
</TS>
