<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>Изменение устройства:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID устройства:</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20 символов</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>Имя пользователя не может быть пустым!</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>Имя устройства не может быть пустым!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>Имя устройства слишком длинное!</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>Имя устройства не может содержать управляющие символы!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>Имя пользователя слишком длинное!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Пароль слишком длинный!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>Имя пользователя и пароль не изменились!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>Не удалось изменить имя пользователя и пароль!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>Не более %1 байт.</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>Сведения об устройстве:</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>Состояние SD-карты:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>Версия API:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>Версия P2P:</translation>
    </message>
    <message>
        <source>P2P Time:</source>
        <translation>Время P2P:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>Правка устройства</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Об устройстве</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>Запись на SD</translation>
    </message>
    <message>
        <source>Wifit Set</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Device Protect</source>
        <translation>Обслуживание</translation>
    </message>
</context>
<context>
    <name>QFormUserSet</name>
    <message>
        <source>User Setting:</source>
        <translation>Настройки пользователей:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>Имя пользователя не может быть пустым!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>Имя пользователя и пароль не изменились!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>Имя пользователя слишком длинное!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Пароль слишком длинный!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>Камера не подключена!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>Не удалось задать данные пользователя!</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>Камера приняла новую учётную запись, но её не удалось сохранить на этом компьютере!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>Не более %1 байт.</translation>
    </message>
</context>
<context>
    <name>QFormWifiSet</name>
    <message>
        <source>WiFi Setting:</source>
        <translation>Настройки Wi-Fi:</translation>
    </message>
    <message>
        <source>Wifi List:</source>
        <translation>Список Wi-Fi:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>Текущая сеть Wi-Fi:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>Примечание: сеть работает, когда Wi-Fi настроен правильно</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Тип шифрования</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Режим защиты</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Уровень сигнала</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>Камера не подключена!</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID не может быть пустым!</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID слишком длинный!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Пароль слишком длинный!</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>Текущие настройки Wi-Fi камеры ещё не получены, попробуйте снова!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>Сеть Wi-Fi успешно настроена!</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>Не удалось настроить Wi-Fi!</translation>
    </message>
</context>
</TS>
