<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>無法讀取設定檔「%1」。該檔案已另存為「%2」，現使用預設設定。</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>無法讀取設定檔「%1」，也無法將其移至一旁。現使用預設設定，且不會儲存。</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>錄影資料夾「%1」不存在。錄影和快照將儲存到「%2」。</translation>
    </message>
</context>
</TS>
