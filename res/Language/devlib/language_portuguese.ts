<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>Meus dispositivos</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Escolha o dispositivo que deseja excluir!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>Tem certeza de que deseja excluir todas as câmeras selecionadas?</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>Escolha um único dispositivo para configurar!</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>Estas câmeras não puderam ser excluídas:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>Gravações locais</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>Imagens locais</translation>
    </message>
</context>
</TS>
