<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>録画を探す</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>ローカル録画</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>すべてのファイル(*.*);;a(*.*);;b(*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Camera connect succeed!</source>
        <translation>カメラの接続に成功しました！</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>録画を開始できませんでした！</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>通話を開始しました！</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>通話を開始できませんでした！</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>通話を開始できませんでした！他の人が使用中です。しばらくお待ちください</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>カメラが切断されました！</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>録画中は画質を変更できません！</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>スナップショット失敗！</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>録画が停止しました！</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>フォルダーがありません。</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>ファイルを書き込めません。</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>まだ映像がありません。</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>マイクが見つかりません。</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>マイクが使用中か、アクセスが拒否されています。</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>このカメラは、このプログラムで表示できるより大きな画像を送っています（%1）。</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>映像なし</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>このカメラが送る画像は読み取れません。</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>画像が大きすぎます</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>画像を読み取れません</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>このカメラが送る画像は表示の負荷が大きすぎます。</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>画像の負荷が大きすぎます</translation>
    </message>
</context>
</TS>
