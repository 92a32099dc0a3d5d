<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>Gravação no cartão SD:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>Resolução da gravação:</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>Gravar áudio:</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>Duração do arquivo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Set sdcard infomation failed!</source>
        <translation>Falha ao definir as informações do cartão SD!</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>Informações do cartão SD definidas!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>QFormDeviceMaintain</name>
    <message>
        <source>Device Maintain:</source>
        <translation>Manutenção do dispositivo:</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>Atualização de firmware:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>Atualizando o dispositivo; mantenha-o ligado</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>Arquivos de firmware %1</translation>
    </message>
</context>
<context>
    <name>BRQDrawTimeTableUI</name>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
</context>
</TS>
