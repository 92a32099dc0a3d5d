<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>斷線</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>查找錄影</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>我的本機錄影</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>所有檔案(*.*);;a(*.*);;b(*.*)</translation>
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
        <translation>攝影機連線成功！</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>開始錄影失敗！</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>開始對講成功！</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>開始對講失敗！</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>開始對講失敗！有人正在使用對講，請稍候</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>攝影機已斷線！</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>錄影時不能修改畫質！</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>抓拍失敗！</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>錄影已停止！</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>資料夾不存在。</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>資料夾無法寫入。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>無法寫入檔案。</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>尚無畫面。</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>找不到麥克風。</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>麥克風正被占用或無權存取。</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>此攝影機傳送的影像超出本程式可顯示的大小（%1）。</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>無視訊</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>此攝影機傳送的影像無法讀取。</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>影像過大</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>影像無法讀取</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>此攝影機傳送的影像解碼負擔過大，無法顯示。</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>影像負擔過大</translation>
    </message>
</context>
</TS>
