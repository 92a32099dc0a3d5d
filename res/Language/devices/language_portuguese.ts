<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>Digite o nome da câmera</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>Digite o ID da câmera</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>Digite o nome de usuário</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>Salvar &amp;&amp; sair</translation>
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
        <translation>Adicionar câmera</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC</translation>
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
        <translation>O ID da câmera não pode ficar vazio!</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>O nome da câmera não pode ficar vazio!</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>O nome de usuário não pode ficar vazio!</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>O ID da câmera não pode conter '/', '\' ou caracteres de controle, nem ser "." ou ".."!</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>O nome da câmera não pode conter caracteres de controle!</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>Falha ao salvar! O dispositivo já existe!</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>Salvo com sucesso!</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>Falha ao salvar!</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>O nome da câmera é muito longo!</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>O nome de usuário é muito longo!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>A senha é muito longa!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>No máximo %1 bytes.</translation>
    </message>
</context>
</TS>
