<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QKPresetBitComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>QKVideoColorComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>QKVideoColorControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Color Ajust</source>
        <translation>Ajuste de cor</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Contrast change:%1</source>
        <translation>Contraste alterado: %1</translation>
    </message>
    <message>
        <source>Brightness change:%1</source>
        <translation>Brilho alterado: %1</translation>
    </message>
</context>
<context>
    <name>QKVideoControlSelectAllWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Play/Stop all</source>
        <translation>Reproduzir/parar tudo</translation>
    </message>
</context>
<context>
    <name>QKVideoPresetBitControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>PresetBit</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Preset1</source>
        <translation>Predefinição 1</translation>
    </message>
    <message>
        <source>Preset2</source>
        <translation>Predefinição 2</translation>
    </message>
    <message>
        <source>Preset3</source>
        <translation>Predefinição 3</translation>
    </message>
    <message>
        <source>Preset4</source>
        <translation>Predefinição 4</translation>
    </message>
    <message>
        <source>Preset5</source>
        <translation>Predefinição 5</translation>
    </message>
    <message>
        <source>Preset6</source>
        <translation>Predefinição 6</translation>
    </message>
    <message>
        <source>Preset7</source>
        <translation>Predefinição 7</translation>
    </message>
    <message>
        <source>Preset8</source>
        <translation>Predefinição 8</translation>
    </message>
    <message>
        <source>Preset9</source>
        <translation>Predefinição 9</translation>
    </message>
    <message>
        <source>Preset10</source>
        <translation>Predefinição 10</translation>
    </message>
    <message>
        <source>Preset11</source>
        <translation>Predefinição 11</translation>
    </message>
    <message>
        <source>Preset12</source>
        <translation>Predefinição 12</translation>
    </message>
    <message>
        <source>Preset13</source>
        <translation>Predefinição 13</translation>
    </message>
    <message>
        <source>Preset14</source>
        <translation>Predefinição 14</translation>
    </message>
    <message>
        <source>Preset15</source>
        <translation>Predefinição 15</translation>
    </message>
    <message>
        <source>Preset16</source>
        <translation>Predefinição 16</translation>
    </message>
</context>
<context>
    <name>QKVideoTypeControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Live Video</source>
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
</context>
<context>
    <name>QKVideoWndSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>One Window</source>
        <translation>Uma janela</translation>
    </message>
    <message>
        <source>Four Window</source>
        <translation>Quatro janelas</translation>
    </message>
    <message>
        <source>Nine Window</source>
        <translation>Nove janelas</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
</context>
</TS>
