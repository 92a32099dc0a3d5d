<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>Introduza o nome da câmara</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>Introduza o ID da câmara</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>Introduza o nome de utilizador</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>Guardar &amp;&amp; sair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>Pesquisa na LAN</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>»</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Adicionar câmara</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Porta HTTP</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>O ID da câmara não pode estar vazio!</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>O nome da câmara não pode estar vazio!</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>O nome de utilizador não pode estar vazio!</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>O ID da câmara não pode conter '/', '\' ou caracteres de controlo, nem ser "." ou ".."!</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>Falha ao guardar! O dispositivo já existe!</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>Guardado com sucesso!</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>Falha ao guardar!</translation>
    </message>
</context>
</TS>
