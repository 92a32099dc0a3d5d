<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QKLocalRecordLibraryWidget</name>
    <message>
        <source>Tip</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Please choose files that you want to delete!</source>
        <translation>削除するファイルを選択してください！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected files!</source>
        <translation>選択したファイルをすべて削除しますか？</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>ローカル録画</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>すべてのファイル(*.*);;a(*.*);;b(*.*)</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>録画を探す</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordLibraryControl</name>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付：</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>ファイルを探す</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordPlayer</name>
    <message>
        <source>Open Movie</source>
        <translation>動画を開く</translation>
    </message>
</context>
</TS>
