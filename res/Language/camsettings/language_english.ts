<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>Edit Device:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20 characters</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>Username cannot be empty!</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>Device name cannot be empty!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Password cannot be empty!</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>Device name is too long!</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>Device name cannot contain control characters!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>Username is too long!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Password is too long!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>The username and password were not changed!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>Changing the username and password failed!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>At most %1 bytes.</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>Device Information:</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>SD Card Status:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>API Version:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2P Version:</translation>
    </message>
    <message>
        <source>P2P Time:</source>
        <translation>P2P Time:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Device Settings</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>Edit Device</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Device Info</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>SD Recording</translation>
    </message>
    <message>
        <source>Wifit Set</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Device Protect</source>
        <translation>Maintenance</translation>
    </message>
</context>
<context>
    <name>QFormUserSet</name>
    <message>
        <source>User Setting:</source>
        <translation>User Settings:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visitor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>Username cannot be empty!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Password cannot be empty!</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>The username and password were not changed!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>Username is too long!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Password is too long!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>Camera is not connected!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>Setting the user information failed!</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>The camera took the new account, but it could not be saved on this computer!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>At most %1 bytes.</translation>
    </message>
</context>
<context>
    <name>QFormWifiSet</name>
    <message>
        <source>WiFi Setting:</source>
        <translation>Wi-Fi Settings:</translation>
    </message>
    <message>
        <source>Wifi List:</source>
        <translation>Wi-Fi List:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>Current Wi-Fi:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Show Password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>Note: the network works once the Wi-Fi is set correctly.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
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
        <translation>Encryption Type</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Security Mode</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Signal Strength</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>Camera is not connected!</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID cannot be empty!</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID is too long!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Password is too long!</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>The camera's current Wi-Fi settings have not been read yet, please try again!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>Wi-Fi set successfully!</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>Setting the Wi-Fi failed!</translation>
    </message>
</context>
</TS>
