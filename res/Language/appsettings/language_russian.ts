<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>Локальная папка</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>Настройки системы:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>Запускать вместе с системой</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>Сворачивать при запуске с системой</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>Работать в фоне после закрытия</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>Подключать все устройства при запуске</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAboutSoft</name>
    <message>
        <source>About Us:</source>
        <translation>О программе:</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>Версия программы:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>Версия API:</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetLocalPath</name>
    <message>
        <source>Local Path:</source>
        <translation>Локальная папка:</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>Папка снимков и записей:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>Идёт запись с камеры. Остановите запись, прежде чем менять папку!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>Запись:</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>Длительность файла записи:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>Перезаписывать старые записи</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>Остановить запись, если свободно меньше x%.  </translation>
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
