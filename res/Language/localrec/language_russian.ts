<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QKLocalRecordLibraryWidget</name>
    <message>
        <source>Tip</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Please choose files that you want to delete!</source>
        <translation>Выберите файлы, которые нужно удалить!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected files!</source>
        <translation>Удалить все выбранные файлы?</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>Мои локальные записи</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>Все файлы(*.*);;a(*.*);;b(*.*)</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Найти запись</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordLibraryControl</name>
    <message>
        <source>Icon</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Найти файлы</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordPlayer</name>
    <message>
        <source>Open Movie</source>
        <translation>Открыть видео</translation>
    </message>
</context>
</TS>
