<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QKPresetBitComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>QKVideoColorComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>QKVideoColorControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Color Ajust</source>
        <translation>Farbeinstellung</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Contrast change:%1</source>
        <translation>Kontrast geändert: %1</translation>
    </message>
    <message>
        <source>Brightness change:%1</source>
        <translation>Helligkeit geändert: %1</translation>
    </message>
</context>
<context>
    <name>QKVideoControlSelectAllWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Play/Stop all</source>
        <translation>Alle abspielen/stoppen</translation>
    </message>
</context>
<context>
    <name>QKVideoPresetBitControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>PresetBit</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Preset1</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <source>Preset2</source>
        <translation>Position 2</translation>
    </message>
    <message>
        <source>Preset3</source>
        <translation>Position 3</translation>
    </message>
    <message>
        <source>Preset4</source>
        <translation>Position 4</translation>
    </message>
    <message>
        <source>Preset5</source>
        <translation>Position 5</translation>
    </message>
    <message>
        <source>Preset6</source>
        <translation>Position 6</translation>
    </message>
    <message>
        <source>Preset7</source>
        <translation>Position 7</translation>
    </message>
    <message>
        <source>Preset8</source>
        <translation>Position 8</translation>
    </message>
    <message>
        <source>Preset9</source>
        <translation>Position 9</translation>
    </message>
    <message>
        <source>Preset10</source>
        <translation>Position 10</translation>
    </message>
    <message>
        <source>Preset11</source>
        <translation>Position 11</translation>
    </message>
    <message>
        <source>Preset12</source>
        <translation>Position 12</translation>
    </message>
    <message>
        <source>Preset13</source>
        <translation>Position 13</translation>
    </message>
    <message>
        <source>Preset14</source>
        <translation>Position 14</translation>
    </message>
    <message>
        <source>Preset15</source>
        <translation>Position 15</translation>
    </message>
    <message>
        <source>Preset16</source>
        <translation>Position 16</translation>
    </message>
</context>
<context>
    <name>QKVideoTypeControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Live-Video</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Lokale Aufnahmen</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Aufnahmen auf der Kamera</translation>
    </message>
</context>
<context>
    <name>QKVideoWndSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>One Window</source>
        <translation>Ein Fenster</translation>
    </message>
    <message>
        <source>Four Window</source>
        <translation>Vier Fenster</translation>
    </message>
    <message>
        <source>Nine Window</source>
        <translation>Neun Fenster</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
</TS>
