<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>SD卡錄影：</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>錄影解析度：</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>錄製音訊：</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>錄影檔案長度：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Set sdcard infomation failed!</source>
        <translation>設定SD卡資訊失敗！</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>設定SD卡資訊成功！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>QFormDeviceMaintain</name>
    <message>
        <source>Device Maintain:</source>
        <translation>裝置維護：</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>重新啟動裝置</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>韌體升級：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>裝置升級中，請確保電源接通</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>韌體檔案 %1</translation>
    </message>
</context>
<context>
    <name>BRQDrawTimeTableUI</name>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
</context>
</TS>
