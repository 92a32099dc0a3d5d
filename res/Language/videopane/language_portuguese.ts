<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Procurar gravações</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>Minhas gravações locais</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>Todos os arquivos(*.*);;a(*.*);;b(*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Middle</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Camera connect succeed!</source>
        <translation>Câmera conectada com sucesso!</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>Falha ao iniciar a gravação!</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>Intercomunicação iniciada!</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>Falha ao iniciar a intercomunicação!</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>Falha na intercomunicação! Alguém a está usando, aguarde um momento</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>Câmera desconectada!</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>Não é possível alterar a qualidade durante a gravação!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Falha na captura!</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>Gravação interrompida!</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>A pasta não permite gravação.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>Não é possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>Ainda não há imagem.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Não foi encontrado nenhum microfone.</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>O microfone está em uso ou o acesso foi recusado.</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>Esta câmera envia imagens maiores do que este programa consegue exibir (%1).</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Sem vídeo</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>Esta câmera envia imagens que não podem ser lidas.</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>Imagens grandes demais</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>Imagens ilegíveis</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>Esta câmera envia imagens custosas demais para exibir.</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>Imagens custosas demais</translation>
    </message>
</context>
</TS>
