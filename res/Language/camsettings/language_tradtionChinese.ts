<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>裝置編輯：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>裝置ID：</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20個字元</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>使用者名稱不能為空！</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>裝置名稱不能為空！</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>密碼不能為空！</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>裝置名稱太長！</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>裝置名稱不能包含控制字元！</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>使用者名稱太長！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密碼太長！</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>使用者名稱和密碼沒有變更！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>使用者名稱和密碼修改失敗！</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>最多 %1 個位元組。</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>裝置資訊：</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>廠商：</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>SD卡狀態：</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>韌體版本：</translation>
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
        <translation>P2P時間：</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>裝置編輯</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>使用者設定</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>警報設定</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>SD卡錄影</translation>
    </message>
    <message>
        <source>Wifit Set</source>
        <translation>WiFi設定</translation>
    </message>
    <message>
        <source>Device Protect</source>
        <translation>裝置維護</translation>
    </message>
</context>
<context>
    <name>QFormUserSet</name>
    <message>
        <source>User Setting:</source>
        <translation>使用者設定：</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>使用者名稱不能為空！</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>密碼不能為空！</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>使用者名稱和密碼沒有變更！</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>使用者名稱太長！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密碼太長！</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>攝影機未連線！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>設定使用者資訊失敗！</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>攝影機已接受新帳戶，但無法儲存到本機！</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>最多 %1 個位元組。</translation>
    </message>
</context>
<context>
    <name>QFormWifiSet</name>
    <message>
        <source>WiFi Setting:</source>
        <translation>WiFi設定：</translation>
    </message>
    <message>
        <source>Wifi List:</source>
        <translation>WiFi清單：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>目前WiFi：</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>注意：正確設定WiFi後才能使用網路</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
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
        <translation>加密類型</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>安全模式</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>訊號強度</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>攝影機未連線！</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID不能為空！</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID太長！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密碼太長！</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>尚未讀取到攝影機目前的WiFi設定，請重試！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>設定WiFi成功！</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>設定WiFi失敗！</translation>
    </message>
</context>
</TS>
