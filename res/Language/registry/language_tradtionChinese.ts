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
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>該檔案保持原樣：在修復或移走它之前，無法新增或修改攝影機。</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>無法建立攝影機資料庫「%1」所在的資料夾。</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>攝影機資料庫「%1」是符號連結，未開啟。</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>無法開啟攝影機資料庫「%1」。</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>攝影機資料庫「%1」不是資料庫檔案。</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>攝影機資料庫「%1」已損壞。</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>攝影機資料庫「%1」屬於其他程式。</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>該檔案已另存為「%1」，並已新建一個空的攝影機資料庫。</translation>
    </message>
</context>
</TS>
