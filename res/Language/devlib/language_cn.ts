<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>我的设备</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please choose device that you want to delete!</source>
        <translation>请选择要删除的设备！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>确定要删除所有选中的摄像机吗？</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>请选择一个要设置的设备！</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>以下摄像机无法删除：</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>本地图片</translation>
    </message>
</context>
</TS>
