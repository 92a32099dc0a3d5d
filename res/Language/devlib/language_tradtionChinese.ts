<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>我的裝置</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please choose device that you want to delete!</source>
        <translation>請選擇要刪除的裝置！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>確定要刪除所有選取的攝影機嗎？</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>請選擇一個要設定的裝置！</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>以下攝影機無法刪除：</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>本機錄影</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>本機圖片</translation>
    </message>
</context>
</TS>
