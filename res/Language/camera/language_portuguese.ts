<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>Estado desconhecido</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Initialing</source>
        <translation>A inicializar</translation>
    </message>
    <message>
        <source>ConnectFailed</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>InvalidID</source>
        <translation>ID inválido</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Tempo de ligação esgotado</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>Palavra-passe errada</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Aplicação inválida</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Número máximo de utilizadores excedido</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
</context>
</TS>
