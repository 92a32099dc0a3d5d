<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>%1_%2</source>
        <translation>%1_%2</translation>
    </message>
    <message>
        <source>%1_V%2</source>
        <translation>%1_V%2</translation>
    </message>
    <message>
        <source>Vantrel - P2PCamera</source>
        <translation>Vantrel - P2P-камера</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>QFormVideoPlayerWndow</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>UnVideo</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>UnRecord</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>UnAudio</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Говорить</translation>
    </message>
    <message>
        <source>UnTalk</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>QFormDeviceManagerTreeItem</name>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>Имя камеры</translation>
    </message>
    <message>
        <source>CameraStatus</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Локальные фото</translation>
    </message>
    <message>
        <source>Local Video</source>
        <translation>Локальные видео</translation>
    </message>
</context>
<context>
    <name>BRQWaitDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 с)</translation>
    </message>
</context>
<context>
    <name>QKPTZControlWidget</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
</TS>
