<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Initialing</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>ConnectFailed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>InvalidID</source>
        <translation>ID no válido</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Tiempo de conexión agotado</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Aplicación no válida</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Se superó el máximo de usuarios</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
</TS>
