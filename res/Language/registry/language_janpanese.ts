<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>設定ファイル「%1」を読み込めませんでした。このファイルは「%2」として保存し、既定の設定を使用します。</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>設定ファイル「%1」を読み込めず、退避することもできませんでした。既定の設定を使用し、保存しません。</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>録画フォルダー「%1」が存在しません。録画とスナップショットは「%2」に保存されます。</translation>
    </message>
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>ファイルはそのまま残されています。修復するか移動するまで、カメラの追加や変更はできません。</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>カメラデータベース「%1」のフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>カメラデータベース「%1」はシンボリックリンクのため、開きませんでした。</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>カメラデータベース「%1」を開けません。</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>カメラデータベース「%1」はデータベースファイルではありません。</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>カメラデータベース「%1」は破損しています。</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>カメラデータベース「%1」は別のプログラムのものです。</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>このファイルは「%1」として保存し、空の新しいカメラデータベースを作成しました。</translation>
    </message>
</context>
</TS>
