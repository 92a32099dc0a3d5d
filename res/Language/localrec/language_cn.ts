<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QKLocalRecordLibraryWidget</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please choose files that you want to delete!</source>
        <translation>请选择要删除的文件！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected files!</source>
        <translation>确定要删除所有选中的文件吗？</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>我的本地录像</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>所有文件(*.*);;a(*.*);;b(*.*)</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>查找录像</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordLibraryControl</name>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>查找文件</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordPlayer</name>
    <message>
        <source>Open Movie</source>
        <translation>打开视频</translation>
    </message>
</context>
</TS>
