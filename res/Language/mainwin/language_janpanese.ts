<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MainWidget</name>
    <message>
        <source>Vantrel2 </source>
        <translation>Vantrel2 </translation>
    </message>
    <message>
        <source>     V%1</source>
        <translation>     V%1</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Device Library</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>System Set</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>Video Library</source>
        <translation>ビデオライブラリ</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
</TS>
