<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>Não foi possível ler o arquivo de configurações "%1". Ele foi mantido como "%2"; as configurações padrão estão sendo usadas.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>Não foi possível ler nem separar o arquivo de configurações "%1". As configurações padrão estão sendo usadas e não serão salvas.</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>A pasta de gravação "%1" não existe. As gravações e capturas vão para "%2".</translation>
    </message>
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>Ele foi deixado como está: não é possível adicionar nem alterar câmeras até que seja reparado ou movido.</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>Não é possível criar a pasta do banco de dados de câmeras "%1".</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>O banco de dados de câmeras "%1" é um link simbólico e não foi aberto.</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>Não é possível abrir o banco de dados de câmeras "%1".</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>O banco de dados de câmeras "%1" não é um arquivo de banco de dados.</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>O banco de dados de câmeras "%1" está danificado.</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>O banco de dados de câmeras "%1" pertence a outro programa.</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>Ele foi mantido como "%1"; um novo banco de dados de câmeras, vazio, foi criado.</translation>
    </message>
</context>
</TS>
