<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>Мои устройства</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Please choose device that you want to delete!</source>
        <translation>Выберите устройство, которое нужно удалить!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>Удалить все выбранные камеры?</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>Выберите одно устройство для настройки!</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>Не удалось удалить эти камеры:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>Локальные записи</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>Локальные снимки</translation>
    </message>
</context>
</TS>
