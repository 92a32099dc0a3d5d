<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>SDカード録画：</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>録画解像度：</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>音声録音：</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>録画ファイルの長さ：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Set sdcard infomation failed!</source>
        <translation>SDカード情報の設定に失敗しました！</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>SDカード情報を設定しました！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>QFormDeviceMaintain</name>
    <message>
        <source>Device Maintain:</source>
        <translation>デバイスのメンテナンス：</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>デバイスを再起動</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>ファームウェア更新：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>デバイスを更新中です。電源を切らないでください</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>ファームウェアファイル %1</translation>
    </message>
</context>
<context>
    <name>BRQDrawTimeTableUI</name>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
</context>
</TS>
