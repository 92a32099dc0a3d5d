<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BRQComTipDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
</context>
<context>
    <name>BRQQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>Gerar código QR para %1</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>Meus vídeos</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Fotos locais</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>Fotos na nuvem</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>Eventos de mensagem</translation>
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
        <source>Motion Alarm</source>
        <translation>Alarme de movimento</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>Alarme de entrada</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>Alarme de áudio</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Tipo de alarme</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>Alarme de movimento recebido</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>Alarme de entrada recebido</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>Alarme de áudio recebido</translation>
    </message>
</context>
<context>
    <name>QWebDeviceSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>QWebHomePageObj</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Get Info succeed! 
 username:%1
 password:%2</source>
        <translation>Informações obtidas!
 usuário: %1
 senha: %2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>Alerta de JavaScript</translation>
    </message>
</context>
<context>
    <name>QWebSystemSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
</context>
</TS>
