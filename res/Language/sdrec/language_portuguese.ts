<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QKRemoteRecordLibraryControl</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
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
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Agendado</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordLibraryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Get SDcard record infomation succeed!</source>
        <translation>Informações das gravações do cartão SD obtidas!</translation>
    </message>
    <message>
        <source>Get SDCard record failed!
 The device no sdcard!</source>
        <translation>Falha ao obter gravações do cartão SD!
 O dispositivo não tem cartão SD!</translation>
    </message>
    <message>
        <source>Get SDCard record failed!</source>
        <translation>Falha ao obter gravações do cartão SD!</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File Size（MB）</source>
        <translation>Tamanho (MB)</translation>
    </message>
    <message>
        <source>Time Length (Minute)</source>
        <translation>Duração (minutos)</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>all</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>Agendado</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> Minute</source>
        <translation> minutos</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayerControl</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
</TS>
