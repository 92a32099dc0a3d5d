<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>デバイス編集：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>デバイスID：</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20文字</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>ユーザー名を空にすることはできません！</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>デバイス名を空にすることはできません！</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>パスワードを空にすることはできません！</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>デバイス名が長すぎます！</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>デバイス名に制御文字は使えません！</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>ユーザー名が長すぎます！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>パスワードが長すぎます！</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>ユーザー名とパスワードは変更されていません！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>ユーザー名とパスワードの変更に失敗しました！</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>最大 %1 バイトです。</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>デバイス情報：</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>メーカー：</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>SDカードの状態：</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン：</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>APIバージョン：</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2Pバージョン：</translation>
    </message>
    <message>
        <source>P2P Time:</source>
        <translation>P2P日時：</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>デバイス編集</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>時刻設定</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>アラーム設定</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>SD録画</translation>
    </message>
    <message>
        <source>Wifit Set</source>
        <translation>WiFi設定</translation>
    </message>
    <message>
        <source>Device Protect</source>
        <translation>デバイス保守</translation>
    </message>
</context>
<context>
    <name>QFormUserSet</name>
    <message>
        <source>User Setting:</source>
        <translation>ユーザー設定：</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>ゲスト</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>ユーザー名を空にすることはできません！</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>パスワードを空にすることはできません！</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>ユーザー名とパスワードは変更されていません！</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>ユーザー名が長すぎます！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>パスワードが長すぎます！</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>カメラが接続されていません！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>ユーザー情報の設定に失敗しました！</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>カメラは新しいアカウントを受け入れましたが、このコンピューターに保存できませんでした！</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>最大 %1 バイトです。</translation>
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
        <translation>WiFiリスト：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>現在のWiFi：</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>注意：WiFiを正しく設定するとネットワークを使用できます</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>暗号化の種類</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>セキュリティモード</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>信号強度</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>カメラが接続されていません！</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSIDを空にすることはできません！</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSIDが長すぎます！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>パスワードが長すぎます！</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>カメラの現在のWiFi設定をまだ読み込んでいません。もう一度お試しください！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>WiFiの設定に成功しました！</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>WiFiの設定に失敗しました！</translation>
    </message>
</context>
</TS>
