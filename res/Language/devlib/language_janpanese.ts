<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>マイデバイス</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Please choose device that you want to delete!</source>
        <translation>削除するデバイスを選択してください！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>選択したカメラをすべて削除しますか？</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>設定するデバイスを1つ選択してください！</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>次のカメラを削除できませんでした：</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>ローカル録画</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>ローカル画像</translation>
    </message>
</context>
</TS>
