<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QKLocalRecordLibraryWidget</name>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please choose files that you want to delete!</source>
        <translation>Escolha os arquivos que deseja excluir!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected files!</source>
        <translation>Tem certeza de que deseja excluir todos os arquivos selecionados?</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>Minhas gravações locais</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>Todos os arquivos(*.*);;a(*.*);;b(*.*)</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Procurar gravação</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordLibraryControl</name>
    <message>
        <source>Icon</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Procurar arquivos</translation>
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
