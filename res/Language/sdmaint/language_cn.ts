<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>SD卡录像：</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>录像分辨率：</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>录制音频：</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>录像文件时长：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>设置SD卡信息失败！</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>设置SD卡信息成功！</translation>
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
        <translation>设备维护：</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>固件升级：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>设备升级中，请确保电源接通</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>固件文件 %1</translation>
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
