<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Найти записи</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>Мои локальные записи</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>Все файлы(*.*);;a(*.*);;b(*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Middle</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Camera connect succeed!</source>
        <translation>Камера успешно подключена!</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>Не удалось начать запись!</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>Переговоры начаты!</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>Не удалось начать переговоры!</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>Не удалось начать переговоры! Канал занят, подождите немного</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>Камера отключена!</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>Нельзя менять качество видео во время записи!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Не удалось сделать снимок!</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>Запись остановлена!</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>Папка не найдена.</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>Нет доступа на запись в папку.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>Изображения ещё нет.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Микрофон не найден.</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>Микрофон занят или доступ к нему запрещён.</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>Эта камера передаёт изображения больше, чем может показать программа (%1).</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Нет видео</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>Эта камера присылает изображения, которые не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>Изображения слишком большие</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>Изображения не читаются</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>Эта камера присылает изображения, которые слишком затратно показывать.</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>Изображения слишком затратны</translation>
    </message>
</context>
</TS>
