<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>장치 편집:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>장치 ID:</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20자</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>사용자 이름을 비울 수 없습니다!</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>장치 이름을 비울 수 없습니다!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>비밀번호를 비울 수 없습니다!</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>장치 이름이 너무 깁니다!</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>장치 이름에는 제어 문자를 넣을 수 없습니다!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>사용자 이름이 너무 깁니다!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>비밀번호가 너무 깁니다!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>사용자 이름과 비밀번호가 변경되지 않았습니다!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>사용자 이름과 비밀번호 변경에 실패했습니다!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>최대 %1바이트입니다.</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>장치 정보:</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>제조사:</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>SD 카드 상태:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>API 버전:</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>P2P 버전:</translation>
    </message>
    <message>
        <source>P2P Time:</source>
        <translation>P2P 시간:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>장치 편집</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>알람 설정</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>SD 녹화</translation>
    </message>
    <message>
        <source>Wifit Set</source>
        <translation>WiFi 설정</translation>
    </message>
    <message>
        <source>Device Protect</source>
        <translation>장치 유지보수</translation>
    </message>
</context>
<context>
    <name>QFormUserSet</name>
    <message>
        <source>User Setting:</source>
        <translation>사용자 설정:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>방문자</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>사용자 이름을 비울 수 없습니다!</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>비밀번호를 비울 수 없습니다!</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>사용자 이름과 비밀번호가 변경되지 않았습니다!</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>사용자 이름이 너무 깁니다!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>비밀번호가 너무 깁니다!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>카메라가 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>사용자 정보 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>카메라가 새 계정을 받았지만 이 컴퓨터에 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>최대 %1바이트입니다.</translation>
    </message>
</context>
<context>
    <name>QFormWifiSet</name>
    <message>
        <source>WiFi Setting:</source>
        <translation>WiFi 설정:</translation>
    </message>
    <message>
        <source>Wifi List:</source>
        <translation>WiFi 목록:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>현재 WiFi:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>참고: WiFi를 올바르게 설정해야 네트워크를 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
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
        <translation>암호화 유형</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>보안 모드</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>신호 강도</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>카메라가 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>SSID를 비울 수 없습니다!</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID가 너무 깁니다!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>비밀번호가 너무 깁니다!</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>카메라의 현재 WiFi 설정을 아직 읽지 못했습니다. 다시 시도하세요!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>WiFi 설정에 성공했습니다!</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>WiFi 설정에 실패했습니다!</translation>
    </message>
</context>
</TS>
