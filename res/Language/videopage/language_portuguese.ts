<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Voltar</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Meus dispositivos</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>Vídeo ao vivo</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Gravações locais</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Gravações remotas</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>Esta câmera já está sendo reproduzida, escolha outra!</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>Não há janelas de reprodução livres; desligue um vídeo antes de iniciar outro!</translation>
    </message>
</context>
</TS>
