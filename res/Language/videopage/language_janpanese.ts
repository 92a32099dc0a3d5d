<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 戻る</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>マイデバイス</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>ライブ映像</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>ローカル録画</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>リモート録画</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>このカメラは再生中です。別のカメラを選んでください！</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>空いている再生ウィンドウがありません。別の映像を始める前に映像を一つ停止してください！</translation>
    </message>
</context>
</TS>
