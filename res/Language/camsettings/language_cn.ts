<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>设备编辑：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>设备ID：</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20个字符</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>用户名不能为空！</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>设备名称不能为空！</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>密码不能为空！</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>设备名称太长！</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>设备名称不能包含控制字符！</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>用户名太长！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密码太长！</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>用户名和密码没有改变！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>用户名和密码修改失败！</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>最多 %1 个字节。</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>设备信息：</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>SD卡状态：</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>API版本：</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2P版本：</translation>
    </message>
    <message>
        <source>P2P Time:</source>
        <translation>P2P时间：</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>设备编辑</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>用户设置</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>报警设置</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>SD卡录像</translation>
    </message>
    <message>
        <source>Wifit Set</source>
        <translation>WiFi设置</translation>
    </message>
    <message>
        <source>Device Protect</source>
        <translation>设备维护</translation>
    </message>
</context>
<context>
    <name>QFormUserSet</name>
    <message>
        <source>User Setting:</source>
        <translation>用户设置：</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>用户名不能为空！</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>密码不能为空！</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>用户名和密码没有改变！</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>用户名太长！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密码太长！</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>摄像机未连接！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>设置用户信息失败！</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>摄像机已接受新账户，但无法保存到本机！</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>最多 %1 个字节。</translation>
    </message>
</context>
<context>
    <name>QFormWifiSet</name>
    <message>
        <source>WiFi Setting:</source>
        <translation>WiFi设置：</translation>
    </message>
    <message>
        <source>Wifi List:</source>
        <translation>WiFi列表：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>当前WiFi：</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>注意：正确设置WiFi后才能使用网络</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA3-PSK</source>
        <translation>WPA3-PSK</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>加密类型</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>安全模式</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>信号强度</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>摄像机未连接！</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID不能为空！</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID太长！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密码太长！</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>尚未读取到摄像机当前的WiFi设置，请重试！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>设置WiFi成功！</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>设置WiFi失败！</translation>
    </message>
</context>
</TS>
