<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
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
</context>
</TS>
