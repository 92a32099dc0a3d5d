<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QKRemoteRecordLibraryControl</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類：</translation>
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
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordLibraryWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Get SDcard record infomation succeed!</source>
        <translation>SDカードの録画情報を取得しました！</translation>
    </message>
    <message>
        <source>Get SDCard record failed!
 The device no sdcard!</source>
        <translation>SDカードの録画取得に失敗しました！
 本体にSDカードがありません！</translation>
    </message>
    <message>
        <source>Get SDCard record failed!</source>
        <translation>SDカードの録画取得に失敗しました！</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File Size（MB）</source>
        <translation>サイズ（MB）</translation>
    </message>
    <message>
        <source>Time Length (Minute)</source>
        <translation>長さ（分）</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>all</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> Minute</source>
        <translation> 分</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayerControl</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
</TS>
