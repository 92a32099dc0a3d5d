<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QKPresetBitComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QKVideoColorComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QKVideoColorControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color Ajust</source>
        <translation>Color Adjustment</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Contrast change:%1</source>
        <translation>Contrast changed: %1</translation>
    </message>
    <message>
        <source>Brightness change:%1</source>
        <translation>Brightness changed: %1</translation>
    </message>
</context>
<context>
    <name>QKVideoControlSelectAllWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Play/Stop all</source>
        <translation>Play/Stop all</translation>
    </message>
</context>
<context>
    <name>QKVideoPresetBitControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>PresetBit</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Preset1</source>
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>Preset2</source>
        <translation>Preset 2</translation>
    </message>
    <message>
        <source>Preset3</source>
        <translation>Preset 3</translation>
    </message>
    <message>
        <source>Preset4</source>
        <translation>Preset 4</translation>
    </message>
    <message>
        <source>Preset5</source>
        <translation>Preset 5</translation>
    </message>
    <message>
        <source>Preset6</source>
        <translation>Preset 6</translation>
    </message>
    <message>
        <source>Preset7</source>
        <translation>Preset 7</translation>
    </message>
    <message>
        <source>Preset8</source>
        <translation>Preset 8</translation>
    </message>
    <message>
        <source>Preset9</source>
        <translation>Preset 9</translation>
    </message>
    <message>
        <source>Preset10</source>
        <translation>Preset 10</translation>
    </message>
    <message>
        <source>Preset11</source>
        <translation>Preset 11</translation>
    </message>
    <message>
        <source>Preset12</source>
        <translation>Preset 12</translation>
    </message>
    <message>
        <source>Preset13</source>
        <translation>Preset 13</translation>
    </message>
    <message>
        <source>Preset14</source>
        <translation>Preset 14</translation>
    </message>
    <message>
        <source>Preset15</source>
        <translation>Preset 15</translation>
    </message>
    <message>
        <source>Preset16</source>
        <translation>Preset 16</translation>
    </message>
</context>
<context>
    <name>QKVideoTypeControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Live Video</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Local Recordings</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Camera Recordings</translation>
    </message>
</context>
<context>
    <name>QKVideoWndSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>One Window</source>
        <translation>One Window</translation>
    </message>
    <message>
        <source>Four Window</source>
        <translation>Four Windows</translation>
    </message>
    <message>
        <source>Nine Window</source>
        <translation>Nine Windows</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
</context>
</TS>
