<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>Запись на SD-карту:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>Разрешение записи:</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>Запись звука:</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>Длительность файла записи:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Set sdcard infomation failed!</source>
        <translation>Не удалось задать параметры SD-карты!</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>Параметры SD-карты заданы!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>QFormDeviceMaintain</name>
    <message>
        <source>Device Maintain:</source>
        <translation>Обслуживание устройства:</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>Обновление прошивки:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>Идёт обновление, не отключайте питание</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>Файлы прошивки %1</translation>
    </message>
</context>
<context>
    <name>BRQDrawTimeTableUI</name>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
</context>
</TS>
