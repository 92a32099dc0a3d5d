<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>輸入攝影機名稱</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>輸入攝影機ID</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>輸入使用者名稱</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>儲存並退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>區域網路搜尋</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>》</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>裝置ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>連接埠</translation>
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
        <translation>攝影機ID不能為空！</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>攝影機名稱不能為空！</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>使用者名稱不能為空！</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>攝影機ID不能包含「/」、「\」或控制字元，也不能是「.」或「..」！</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>攝影機名稱不能包含控制字元！</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>儲存失敗！裝置已存在！</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>儲存成功！</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>攝影機名稱太長！</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>使用者名稱太長！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密碼太長！</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>最多 %1 個位元組。</translation>
    </message>
</context>
</TS>
