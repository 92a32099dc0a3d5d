<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QKPresetBitComboxItem</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>QKVideoColorComboxItem</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>QKVideoColorControlWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Color Ajust</source>
        <translation>색상 조정</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Contrast change:%1</source>
        <translation>대비 변경: %1</translation>
    </message>
    <message>
        <source>Brightness change:%1</source>
        <translation>밝기 변경: %1</translation>
    </message>
</context>
<context>
    <name>QKVideoControlSelectAllWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Play/Stop all</source>
        <translation>모두 재생/정지</translation>
    </message>
</context>
<context>
    <name>QKVideoPresetBitControlWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>PresetBit</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Preset1</source>
        <translation>프리셋1</translation>
    </message>
    <message>
        <source>Preset2</source>
        <translation>프리셋2</translation>
    </message>
    <message>
        <source>Preset3</source>
        <translation>프리셋3</translation>
    </message>
    <message>
        <source>Preset4</source>
        <translation>프리셋4</translation>
    </message>
    <message>
        <source>Preset5</source>
        <translation>프리셋5</translation>
    </message>
    <message>
        <source>Preset6</source>
        <translation>프리셋6</translation>
    </message>
    <message>
        <source>Preset7</source>
        <translation>프리셋7</translation>
    </message>
    <message>
        <source>Preset8</source>
        <translation>프리셋8</translation>
    </message>
    <message>
        <source>Preset9</source>
        <translation>프리셋9</translation>
    </message>
    <message>
        <source>Preset10</source>
        <translation>프리셋10</translation>
    </message>
    <message>
        <source>Preset11</source>
        <translation>프리셋11</translation>
    </message>
    <message>
        <source>Preset12</source>
        <translation>프리셋12</translation>
    </message>
    <message>
        <source>Preset13</source>
        <translation>프리셋13</translation>
    </message>
    <message>
        <source>Preset14</source>
        <translation>프리셋14</translation>
    </message>
    <message>
        <source>Preset15</source>
        <translation>프리셋15</translation>
    </message>
    <message>
        <source>Preset16</source>
        <translation>프리셋16</translation>
    </message>
</context>
<context>
    <name>QKVideoTypeControlWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>실시간 영상</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>로컬 녹화</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>원격 녹화</translation>
    </message>
</context>
<context>
    <name>QKVideoWndSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>One Window</source>
        <translation>1화면</translation>
    </message>
    <message>
        <source>Four Window</source>
        <translation>4화면</translation>
    </message>
    <message>
        <source>Nine Window</source>
        <translation>9화면</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
</context>
</TS>
