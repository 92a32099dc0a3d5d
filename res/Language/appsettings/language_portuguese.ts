<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>Pasta local</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>Configuração do sistema:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>Iniciar com o sistema</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>Minimizar ao iniciar com o sistema</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>Executar em segundo plano ao fechar</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>Conectar todos os dispositivos ao iniciar</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAboutSoft</name>
    <message>
        <source>About Us:</source>
        <translation>Sobre:</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>Versão do aplicativo:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>Versão da API:</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetLocalPath</name>
    <message>
        <source>Local Path:</source>
        <translation>Pasta local:</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>Pasta de fotos e gravações:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>Há uma câmera gravando; pare a gravação antes de alterar a pasta!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>Gravação:</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>Duração de cada arquivo:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>Substituir gravações antigas</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>Parar a gravação com menos de x% livre.  </translation>
    </message>
    <message>
        <source>X=</source>
        <translation>X=</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>110</source>
        <translation>110</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
</context>
</TS>
