<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QKPresetBitComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>QKVideoColorComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>QKVideoColorControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Color Ajust</source>
        <translation>Настройка цвета</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контрастность:</translation>
    </message>
    <message>
        <source>Contrast change:%1</source>
        <translation>Контрастность изменена: %1</translation>
    </message>
    <message>
        <source>Brightness change:%1</source>
        <translation>Яркость изменена: %1</translation>
    </message>
</context>
<context>
    <name>QKVideoControlSelectAllWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Play/Stop all</source>
        <translation>Воспроизвести/остановить все</translation>
    </message>
</context>
<context>
    <name>QKVideoPresetBitControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>PresetBit</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Preset1</source>
        <translation>Пресет 1</translation>
    </message>
    <message>
        <source>Preset2</source>
        <translation>Пресет 2</translation>
    </message>
    <message>
        <source>Preset3</source>
        <translation>Пресет 3</translation>
    </message>
    <message>
        <source>Preset4</source>
        <translation>Пресет 4</translation>
    </message>
    <message>
        <source>Preset5</source>
        <translation>Пресет 5</translation>
    </message>
    <message>
        <source>Preset6</source>
        <translation>Пресет 6</translation>
    </message>
    <message>
        <source>Preset7</source>
        <translation>Пресет 7</translation>
    </message>
    <message>
        <source>Preset8</source>
        <translation>Пресет 8</translation>
    </message>
    <message>
        <source>Preset9</source>
        <translation>Пресет 9</translation>
    </message>
    <message>
        <source>Preset10</source>
        <translation>Пресет 10</translation>
    </message>
    <message>
        <source>Preset11</source>
        <translation>Пресет 11</translation>
    </message>
    <message>
        <source>Preset12</source>
        <translation>Пресет 12</translation>
    </message>
    <message>
        <source>Preset13</source>
        <translation>Пресет 13</translation>
    </message>
    <message>
        <source>Preset14</source>
        <translation>Пресет 14</translation>
    </message>
    <message>
        <source>Preset15</source>
        <translation>Пресет 15</translation>
    </message>
    <message>
        <source>Preset16</source>
        <translation>Пресет 16</translation>
    </message>
</context>
<context>
    <name>QKVideoTypeControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Видео в реальном времени</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Локальные записи</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Записи на SD-карте</translation>
    </message>
</context>
<context>
    <name>QKVideoWndSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>One Window</source>
        <translation>Одно окно</translation>
    </message>
    <message>
        <source>Four Window</source>
        <translation>Четыре окна</translation>
    </message>
    <message>
        <source>Nine Window</source>
        <translation>Девять окон</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
</context>
</TS>
