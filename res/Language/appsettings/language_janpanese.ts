<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>ローカルパス</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>録画設定</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>システム設定：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>システム起動時に自動起動</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>システム起動時に最小化</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>閉じたときバックグラウンドで実行</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>起動時にすべてのデバイスに接続</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAboutSoft</name>
    <message>
        <source>About Us:</source>
        <translation>バージョン情報：</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>アプリのバージョン：</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>APIバージョン：</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetLocalPath</name>
    <message>
        <source>Local Path:</source>
        <translation>ローカルパス：</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>スナップ・録画の保存先：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>録画中のカメラがあります。パスを変更する前に録画を停止してください！</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>録画設定：</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>録画ファイルの長さ：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>古い録画ファイルを上書き</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>空き容量が x% 未満で録画を停止。  </translation>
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
