<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>Estado desconhecido</translation>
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
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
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
        <translation>Tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Aplicativo inválido</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Número máximo de usuários excedido</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
</TS>
