<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QKPresetBitComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>QKVideoColorComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>QKVideoColorControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Color Ajust</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Contrast change:%1</source>
        <translation>Contraste cambiado: %1</translation>
    </message>
    <message>
        <source>Brightness change:%1</source>
        <translation>Brillo cambiado: %1</translation>
    </message>
</context>
<context>
    <name>QKVideoControlSelectAllWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Play/Stop all</source>
        <translation>Reproducir/detener todo</translation>
    </message>
</context>
<context>
    <name>QKVideoPresetBitControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>PresetBit</source>
        <translation>Posición predefinida</translation>
    </message>
    <message>
        <source>Preset1</source>
        <translation>Posición 1</translation>
    </message>
    <message>
        <source>Preset2</source>
        <translation>Posición 2</translation>
    </message>
    <message>
        <source>Preset3</source>
        <translation>Posición 3</translation>
    </message>
    <message>
        <source>Preset4</source>
        <translation>Posición 4</translation>
    </message>
    <message>
        <source>Preset5</source>
        <translation>Posición 5</translation>
    </message>
    <message>
        <source>Preset6</source>
        <translation>Posición 6</translation>
    </message>
    <message>
        <source>Preset7</source>
        <translation>Posición 7</translation>
    </message>
    <message>
        <source>Preset8</source>
        <translation>Posición 8</translation>
    </message>
    <message>
        <source>Preset9</source>
        <translation>Posición 9</translation>
    </message>
    <message>
        <source>Preset10</source>
        <translation>Posición 10</translation>
    </message>
    <message>
        <source>Preset11</source>
        <translation>Posición 11</translation>
    </message>
    <message>
        <source>Preset12</source>
        <translation>Posición 12</translation>
    </message>
    <message>
        <source>Preset13</source>
        <translation>Posición 13</translation>
    </message>
    <message>
        <source>Preset14</source>
        <translation>Posición 14</translation>
    </message>
    <message>
        <source>Preset15</source>
        <translation>Posición 15</translation>
    </message>
    <message>
        <source>Preset16</source>
        <translation>Posición 16</translation>
    </message>
</context>
<context>
    <name>QKVideoTypeControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Vídeo en directo</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Grabaciones locales</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Grabaciones remotas</translation>
    </message>
</context>
<context>
    <name>QKVideoWndSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>One Window</source>
        <translation>Una ventana</translation>
    </message>
    <message>
        <source>Four Window</source>
        <translation>Cuatro ventanas</translation>
    </message>
    <message>
        <source>Nine Window</source>
        <translation>Nueve ventanas</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
</context>
</TS>
