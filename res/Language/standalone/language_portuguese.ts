<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>MainWindow</name>
    <message>
        <source>%1_%2</source>
        <translation>%1_%2</translation>
    </message>
    <message>
        <source>%1_V%2</source>
        <translation>%1_V%2</translation>
    </message>
    <message>
        <source>Vantrel - P2PCamera</source>
        <translation>Vantrel - Câmera P2P</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>QFormVideoPlayerWndow</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>UnVideo</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>UnRecord</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>UnAudio</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Falar</translation>
    </message>
    <message>
        <source>UnTalk</source>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>QFormDeviceManagerTreeItem</name>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>Nome da câmera</translation>
    </message>
    <message>
        <source>CameraStatus</source>
        <translation>Status da câmera</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Fotos locais</translation>
    </message>
    <message>
        <source>Local Video</source>
        <translation>Vídeos locais</translation>
    </message>
</context>
<context>
    <name>BRQWaitDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
</context>
<context>
    <name>QKPTZControlWidget</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
</TS>
