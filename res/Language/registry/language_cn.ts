<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>无法读取设置文件“%1”。该文件已另存为“%2”，现使用默认设置。</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>无法读取设置文件“%1”，也无法将其移到一旁。现使用默认设置，且不会保存。</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>录像文件夹“%1”不存在。录像和抓拍将保存到“%2”。</translation>
    </message>
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>该文件保持原样：在修复或移走它之前，无法添加或修改摄像机。</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>无法创建摄像机数据库“%1”所在的文件夹。</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>摄像机数据库“%1”是一个符号链接，未打开。</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>无法打开摄像机数据库“%1”。</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>摄像机数据库“%1”不是数据库文件。</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>摄像机数据库“%1”已损坏。</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>摄像机数据库“%1”属于其他程序。</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>该文件已另存为“%1”，并已新建一个空的摄像机数据库。</translation>
    </message>
</context>
</TS>
