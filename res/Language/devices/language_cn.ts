<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>输入摄像机名称</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>输入摄像机ID</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>输入用户名</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>保存并退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>局域网搜索</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>》</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加摄像机</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>设备ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>摄像机ID不能为空！</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>摄像机名称不能为空！</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>用户名不能为空！</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>摄像机ID不能包含“/”、“\”或控制字符，也不能是“.”或“..”！</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>摄像机名称不能包含控制字符！</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>保存失败！设备已存在！</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>保存失败！</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>摄像机名称太长！</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>用户名太长！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密码太长！</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>最多 %1 个字节。</translation>
    </message>
</context>
</TS>
