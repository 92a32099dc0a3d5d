<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>Ruta local</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>Configuración del sistema:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>Iniciar con el sistema</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>Minimizar al iniciar con el sistema</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>Seguir en segundo plano al cerrar</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>Conectar todos los dispositivos al iniciar</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAboutSoft</name>
    <message>
        <source>About Us:</source>
        <translation>Acerca de:</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>Versión de la aplicación:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>Versión de la API:</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetLocalPath</name>
    <message>
        <source>Local Path:</source>
        <translation>Ruta local:</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>Carpeta de fotos y grabaciones:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>Hay una cámara grabando; detenga la grabación antes de cambiar la ruta.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>Grabación:</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>Duración de cada archivo:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>Sobrescribir grabaciones antiguas</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>Detener la grabación con menos de un x % libre.  </translation>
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
