<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QFormAlarmSet</name>
    <message>
        <source>Alarm Setting:</source>
        <translation>警報設定：</translation>
    </message>
    <message>
        <source>I/O Alarm Input</source>
        <translation>I/O警報輸入</translation>
    </message>
    <message>
        <source>Open I/O Input</source>
        <translation>開啟I/O輸入</translation>
    </message>
    <message>
        <source>I/O Mode:</source>
        <translation>I/O模式：</translation>
    </message>
    <message>
        <source>Alarm Check:</source>
        <translation>警報偵測</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Dection Sensitivity (00):</source>
        <translation>偵測靈敏度 (00)：</translation>
    </message>
    <message>
        <source>Voice Detection</source>
        <translation>聲音偵測</translation>
    </message>
    <message>
        <source>Alarm Linkage</source>
        <translation>警報聯動</translation>
    </message>
    <message>
        <source>Output to I/O</source>
        <translation>輸出到I/O</translation>
    </message>
    <message>
        <source>Snap to Email</source>
        <translation>抓拍傳送郵件</translation>
    </message>
    <message>
        <source>Snap to FTP</source>
        <translation>抓拍上傳FTP</translation>
    </message>
    <message>
        <source>Record to SDCard</source>
        <translation>錄影到SD卡</translation>
    </message>
    <message>
        <source>Record to FTP</source>
        <translation>錄影上傳FTP</translation>
    </message>
    <message>
        <source>FTP,Email</source>
        <translation>FTP，郵件</translation>
    </message>
    <message>
        <source>Set FTP</source>
        <translation>設定FTP</translation>
    </message>
    <message>
        <source>Test FTP</source>
        <translation>測試FTP</translation>
    </message>
    <message>
        <source>Set Email</source>
        <translation>設定郵件</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>測試郵件</translation>
    </message>
    <message>
        <source>FTP Set</source>
        <translation>FTP設定</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP伺服器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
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
        <source>Upload Path:</source>
        <translation>上傳路徑：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Email Set</source>
        <translation>郵件設定</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>寄件者：</translation>
    </message>
    <message>
        <source>SSL:</source>
        <translation>SSL：</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP伺服器：</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP連接埠：</translation>
    </message>
    <message>
        <source>Whether need authentication</source>
        <translation>是否需要身分驗證</translation>
    </message>
    <message>
        <source>Author infomation</source>
        <translation>認證資訊</translation>
    </message>
    <message>
        <source>Low Level</source>
        <translation>低電位</translation>
    </message>
    <message>
        <source>High Level</source>
        <translation>高電位</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Set Alarm infomation succeed!</source>
        <translation>設定警報資訊成功！</translation>
    </message>
    <message>
        <source>Set Alarm infomation failed!</source>
        <translation>設定警報資訊失敗！</translation>
    </message>
    <message>
        <source>Set FTP infomation succeed!</source>
        <translation>設定FTP資訊成功！</translation>
    </message>
    <message>
        <source>Set FTP infomation failed!</source>
        <translation>設定FTP資訊失敗！</translation>
    </message>
    <message>
        <source>Set Email infomation succeed!</source>
        <translation>設定郵件資訊成功！</translation>
    </message>
    <message>
        <source>Set Email infomation failed!</source>
        <translation>設定郵件資訊失敗！</translation>
    </message>
    <message>
        <source>FTP Server Field is invalid!</source>
        <translation>FTP伺服器無效！</translation>
    </message>
    <message>
        <source>FTP Username Field is invalid!</source>
        <translation>FTP使用者名稱無效！</translation>
    </message>
    <message>
        <source>FTP Password Field is invalid!</source>
        <translation>FTP密碼無效！</translation>
    </message>
    <message>
        <source>FTP Upload path Field is invalid!</source>
        <translation>FTP上傳路徑無效！</translation>
    </message>
    <message>
        <source>FTP Password is too long!</source>
        <translation>FTP密碼太長！</translation>
    </message>
    <message>
        <source>Email SMTP Server Field is invalid!</source>
        <translation>郵件SMTP伺服器無效！</translation>
    </message>
    <message>
        <source>Email Auth Username Field is invalid!</source>
        <translation>郵件認證使用者名稱無效！</translation>
    </message>
    <message>
        <source>Email Auth Password Field is invalid!</source>
        <translation>郵件認證密碼無效！</translation>
    </message>
    <message>
        <source>Email Sender Field is invalid!</source>
        <translation>郵件寄件者無效！</translation>
    </message>
    <message>
        <source>Email Receiver Field is invalid!</source>
        <translation>郵件收件者無效！</translation>
    </message>
    <message>
        <source>Email Auth Password is too long!</source>
        <translation>郵件認證密碼太長！</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>收件者1：</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>收件者2：</translation>
    </message>
    <message>
        <source>Receiver3:</source>
        <translation>收件者3：</translation>
    </message>
    <message>
        <source>Receiver4:</source>
        <translation>收件者4：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
</context>
<context>
    <name>QFormTimeSet</name>
    <message>
        <source>Time Setting:</source>
        <translation>時間設定：</translation>
    </message>
    <message>
        <source>Device Time:</source>
        <translation>裝置時間：</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>時區：</translation>
    </message>
    <message>
        <source>Correct time by NTP server</source>
        <translation>透過NTP伺服器校時</translation>
    </message>
    <message>
        <source>NTP Server:</source>
        <translation>NTP伺服器：</translation>
    </message>
    <message>
        <source>Correct Device time by local time</source>
        <translation>以本機時間校正裝置時間</translation>
    </message>
    <message>
        <source>Set datetime infomation succeed!</source>
        <translation>設定日期時間資訊成功！</translation>
    </message>
    <message>
        <source>Set datetime infomation failed!</source>
        <translation>設定日期時間資訊失敗！</translation>
    </message>
    <message>
        <source>NTP Server Field is invalid!</source>
        <translation>NTP伺服器無效！</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>pool.ntp.org</source>
        <translation>pool.ntp.org</translation>
    </message>
    <message>
        <source>asia.pool.ntp.org</source>
        <translation>asia.pool.ntp.org</translation>
    </message>
    <message>
        <source>europe.pool.ntp.org</source>
        <translation>europe.pool.ntp.org</translation>
    </message>
    <message>
        <source>north-america.pool.ntp.org</source>
        <translation>north-america.pool.ntp.org</translation>
    </message>
    <message>
        <source>GMT-11.00 Midway Islands, Samoa Islands</source>
        <translation>GMT-11.00 中途島，薩摩亞群島</translation>
    </message>
    <message>
        <source>GMT-10.00 Hawaii</source>
        <translation>GMT-10.00 夏威夷</translation>
    </message>
    <message>
        <source>GMT-09.00 Alaska Standard</source>
        <translation>GMT-09.00 阿拉斯加標準時間</translation>
    </message>
    <message>
        <source>GMT-08.00 Pacific Standard(USA and Canada)</source>
        <translation>GMT-08.00 太平洋標準時間（美國和加拿大）</translation>
    </message>
    <message>
        <source>GMT-07.00 Mountain StandardPacific Standard(USA and Canada)</source>
        <translation>GMT-07.00 山區標準時間（美國和加拿大）</translation>
    </message>
    <message>
        <source>GMT-06.00 Central Standard(USA and Canada),Mexico City</source>
        <translation>GMT-06.00 中部標準時間（美國和加拿大），墨西哥市</translation>
    </message>
    <message>
        <source>GMT-05.00 Eastern Standard(USA and Canada), Lima,Bogota</source>
        <translation>GMT-05.00 東部標準時間（美國和加拿大），利馬，波哥大</translation>
    </message>
    <message>
        <source>GMT-04.00 Atlantic Standard (Canada), Santiago, LaPaz</source>
        <translation>GMT-04.00 大西洋標準時間（加拿大），聖地牙哥，拉巴斯</translation>
    </message>
    <message>
        <source>GMT-03.30 Newfoundland</source>
        <translation>GMT-03.30 紐芬蘭</translation>
    </message>
    <message>
        <source>GMT-03.00 Brasilia, Buenos Aires, Georgetown</source>
        <translation>GMT-03.00 巴西利亞，布宜諾斯艾利斯，喬治城</translation>
    </message>
    <message>
        <source>GMT-02.00 South Geogia I</source>
        <translation>GMT-02.00 南喬治亞島</translation>
    </message>
    <message>
        <source>GMT-01.00 Reykjavik</source>
        <translation>GMT-01.00 雷克雅維克</translation>
    </message>
    <message>
        <source>GMT+00.00 Greenwich mean time; London, Lisbon,Casablanca</source>
        <translation>GMT+00.00 格林威治標準時間；倫敦，里斯本，卡薩布蘭加</translation>
    </message>
    <message>
        <source>GMT+01.00 Brussels, Paris, Berlin, Rome, Madrid,Stockholm, Beograd, Praha</source>
        <translation>GMT+01.00 布魯塞爾，巴黎，柏林，羅馬，馬德里，斯德哥爾摩，貝爾格勒，布拉格</translation>
    </message>
    <message>
        <source>GMT+02.00 Athens, Jerusalem, Cairo, Helsinki</source>
        <translation>GMT+02.00 雅典，耶路撒冷，開羅，赫爾辛基</translation>
    </message>
    <message>
        <source>GMT+03.00 Nairobi, Riyadh, Moscow</source>
        <translation>GMT+03.00 奈洛比，利雅德，莫斯科</translation>
    </message>
    <message>
        <source>GMT+03.30 Tehran</source>
        <translation>GMT+03.30 德黑蘭</translation>
    </message>
    <message>
        <source>GMT+04.00 Baku, Tbilisi, Abu Dhabi, Muscat</source>
        <translation>GMT+04.00 巴庫，第比利斯，阿布達比，馬斯開特</translation>
    </message>
    <message>
        <source>GMT+04.30 Kabul</source>
        <translation>GMT+04.30 喀布爾</translation>
    </message>
    <message>
        <source>GMT+05.00 Islamabad, Karachi, Tashkent</source>
        <translation>GMT+05.00 伊斯蘭堡，喀拉蚩，塔什干</translation>
    </message>
    <message>
        <source>GMT+05.30 Bombay, Calcutta, Madras, New Delhi</source>
        <translation>GMT+05.30 孟買，加爾各答，馬德拉斯，新德里</translation>
    </message>
    <message>
        <source>GMT+6.00 Astana, Almaty, Dhaka, Colombo</source>
        <translation>GMT+6.00 阿斯塔納，阿拉木圖，達卡，可倫坡</translation>
    </message>
    <message>
        <source>GMT+7.00 Bangkok, Hanoi, Jakarta</source>
        <translation>GMT+7.00 曼谷，河內，雅加達</translation>
    </message>
    <message>
        <source>GMT+8.00 Beijing, Singapore, Taipei</source>
        <translation>GMT+8.00 北京，新加坡，台北</translation>
    </message>
    <message>
        <source>GMT+9.00 Seoul, Yakutsk, Tokyo</source>
        <translation>GMT+9.00 首爾，雅庫茨克，東京</translation>
    </message>
    <message>
        <source>GMT+9.30 Darwin</source>
        <translation>GMT+9.30 達爾文</translation>
    </message>
    <message>
        <source>GMT+10.00 Guam, Melbourne, Sydney, Port Moresby,Vladivostok</source>
        <translation>GMT+10.00 關島，墨爾本，雪梨，莫士比港，海參崴</translation>
    </message>
    <message>
        <source>GMT+11.00 Magadan, Solomon Islands, New Calenonia</source>
        <translation>GMT+11.00 馬加丹，索羅門群島，新喀里多尼亞</translation>
    </message>
    <message>
        <source>GMT+12.00 Auckland, Wellington, Fiji Islands</source>
        <translation>GMT+12.00 奧克蘭，威靈頓，斐濟群島</translation>
    </message>
    <message>
        <source>(GMT-12:00)Etc/GMT-12</source>
        <translation>(GMT-12:00)Etc/GMT-12</translation>
    </message>
    <message>
        <source>(GMT-11:00)Pacific/Apia</source>
        <translation>(GMT-11:00)Pacific/Apia</translation>
    </message>
    <message>
        <source>(GMT-10:00)Pacific/Honolulu</source>
        <translation>(GMT-10:00)Pacific/Honolulu</translation>
    </message>
    <message>
        <source>(GMT-09:00)America/Anchorage</source>
        <translation>(GMT-09:00)America/Anchorage</translation>
    </message>
    <message>
        <source>(GMT-08:00)America/Los_Angeles</source>
        <translation>(GMT-08:00)America/Los_Angeles</translation>
    </message>
    <message>
        <source>(GMT-07:00)America/Denver</source>
        <translation>(GMT-07:00)America/Denver</translation>
    </message>
    <message>
        <source>(GMT-07:00)America/Tegucigalpa</source>
        <translation>(GMT-07:00)America/Tegucigalpa</translation>
    </message>
    <message>
        <source>(GMT-07:00)America/Phoenix</source>
        <translation>(GMT-07:00)America/Phoenix</translation>
    </message>
    <message>
        <source>(GMT-06:00)America/Winnipeg</source>
        <translation>(GMT-06:00)America/Winnipeg</translation>
    </message>
    <message>
        <source>(GMT-06:00)America/Mexico_Cit</source>
        <translation>(GMT-06:00)America/Mexico_City</translation>
    </message>
    <message>
        <source>(GMT-06:00)America/Chicago</source>
        <translation>(GMT-06:00)America/Chicago</translation>
    </message>
    <message>
        <source>(GMT-06:00)America/Costa_Rica</source>
        <translation>(GMT-06:00)America/Costa_Rica</translation>
    </message>
    <message>
        <source>(GMT-06:00)America /Regina</source>
        <translation>(GMT-06:00)America/Regina</translation>
    </message>
    <message>
        <source>(GMT-05:00)America/Indianapolis</source>
        <translation>(GMT-05:00)America/Indianapolis</translation>
    </message>
    <message>
        <source>(GMT-05:00)America/New_York</source>
        <translation>(GMT-05:00)America/New_York</translation>
    </message>
    <message>
        <source>(GMT-05:00)America/Bogota</source>
        <translation>(GMT-05:00)America/Bogota</translation>
    </message>
    <message>
        <source>(GMT-04:00)America/Santiago</source>
        <translation>(GMT-04:00)America/Santiago</translation>
    </message>
    <message>
        <source>(GMT-04:00)America/Montreal</source>
        <translation>(GMT-04:00)America/Montreal</translation>
    </message>
    <message>
        <source>(GMT-03:30)Canada/Newfoundland</source>
        <translation>(GMT-03:30)Canada/Newfoundland</translation>
    </message>
    <message>
        <source>(GMT-03:00)America/Thule</source>
        <translation>(GMT-03:00)America/Thule</translation>
    </message>
    <message>
        <source>(GMT-03:00)America/Buenos_Aires</source>
        <translation>(GMT-03:00)America/Buenos_Aires</translation>
    </message>
    <message>
        <source>(GMT-03:00)America/Sao_Paulo</source>
        <translation>(GMT-03:00)America/Sao_Paulo</translation>
    </message>
    <message>
        <source>(GMT-03:00)America/Recife</source>
        <translation>(GMT-03:00)America/Recife</translation>
    </message>
    <message>
        <source>(GMT-02:00)Atlantic/South_Georgia</source>
        <translation>(GMT-02:00)Atlantic/South_Georgia</translation>
    </message>
    <message>
        <source>(GMT-02:00)America/Montevideo</source>
        <translation>(GMT-02:00)America/Montevideo</translation>
    </message>
    <message>
        <source>(GMT-01:00)Atlantic/Cape_Verde</source>
        <translation>(GMT-01:00)Atlantic/Cape_Verde</translation>
    </message>
    <message>
        <source>(GMT-01:00)Atlantic/Azores</source>
        <translation>(GMT-01:00)Atlantic/Azores</translation>
    </message>
    <message>
        <source>(GMT)Europe/Dublin</source>
        <translation>(GMT)Europe/Dublin</translation>
    </message>
    <message>
        <source>(GMT)Africa/Casablanca</source>
        <translation>(GMT)Africa/Casablanca</translation>
    </message>
    <message>
        <source>(GMT+01:00)Europe/Amsterdam</source>
        <translation>(GMT+01:00)Europe/Amsterdam</translation>
    </message>
    <message>
        <source>(GMT+01:00)Europe/Belgrade</source>
        <translation>(GMT+01:00)Europe/Belgrade</translation>
    </message>
    <message>
        <source>(GMT+01:00)Europe/Brussels</source>
        <translation>(GMT+01:00)Europe/Brussels</translation>
    </message>
    <message>
        <source>(GMT+01:00)Europe/Warsaw</source>
        <translation>(GMT+01:00)Europe/Warsaw</translation>
    </message>
    <message>
        <source>(GMT+01:00)Africa/Lagos</source>
        <translation>(GMT+01:00)Africa/Lagos</translation>
    </message>
    <message>
        <source>(GMT+02:00)Europe/Athens</source>
        <translation>(GMT+02:00)Europe/Athens</translation>
    </message>
    <message>
        <source>(GMT+02:00)Europe/Bucharest</source>
        <translation>(GMT+02:00)Europe/Bucharest</translation>
    </message>
    <message>
        <source>(GMT+02:00)Africa/Harare</source>
        <translation>(GMT+02:00)Africa/Harare</translation>
    </message>
    <message>
        <source>(GMT+02:00)Europe/Helsinki</source>
        <translation>(GMT+02:00)Europe/Helsinki</translation>
    </message>
    <message>
        <source>(GMT+02:00)Asia/Amman</source>
        <translation>(GMT+02:00)Asia/Amman</translation>
    </message>
    <message>
        <source>(GMT+02:00)Africa/Windhoek</source>
        <translation>(GMT+02:00)Africa/Windhoek</translation>
    </message>
    <message>
        <source>(GMT+02:00)Asia/Beirut</source>
        <translation>(GMT+02:00)Asia/Beirut</translation>
    </message>
    <message>
        <source>(GMT+03:00)Asia/Baghdad</source>
        <translation>(GMT+03:00)Asia/Baghdad</translation>
    </message>
    <message>
        <source>(GMT+03:00)Asia/Kuwait</source>
        <translation>(GMT+03:00)Asia/Kuwait</translation>
    </message>
    <message>
        <source>(GMT+03:00)Europe/Moscow</source>
        <translation>(GMT+03:00)Europe/Moscow</translation>
    </message>
    <message>
        <source>(GMT+03:00)Africa/Nairobi</source>
        <translation>(GMT+03:00)Africa/Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:00)Asia/Minsk</source>
        <translation>(GMT+03:00)Asia/Minsk</translation>
    </message>
    <message>
        <source>(GMT+04:00)Asia/Dubai</source>
        <translation>(GMT+04:00)Asia/Dubai</translation>
    </message>
    <message>
        <source>(GMT+04:00)Asia/Baku</source>
        <translation>(GMT+04:00)Asia/Baku</translation>
    </message>
    <message>
        <source>(GMT+04:00)Asia/Yerevan</source>
        <translation>(GMT+04:00)Asia/Yerevan</translation>
    </message>
    <message>
        <source>(GMT+04:30)Asia/Kabul</source>
        <translation>(GMT+04:30)Asia/Kabul</translation>
    </message>
    <message>
        <source>(GMT+05:00)Asia/Yekaterinburg</source>
        <translation>(GMT+05:00)Asia/Yekaterinburg</translation>
    </message>
    <message>
        <source>(GMT+05:00)Asia/Karachi</source>
        <translation>(GMT+05:00)Asia/Karachi</translation>
    </message>
    <message>
        <source>(GMT+05:30)Asia/Calcutta</source>
        <translation>(GMT+05:30)Asia/Calcutta</translation>
    </message>
    <message>
        <source>(GMT+05:45)Asia/Katmandu</source>
        <translation>(GMT+05:45)Asia/Katmandu</translation>
    </message>
    <message>
        <source>(GMT+06:00)Asia/Almaty</source>
        <translation>(GMT+06:00)Asia/Almaty</translation>
    </message>
    <message>
        <source>(GMT+06:00)Asia/Dhaka</source>
        <translation>(GMT+06:00)Asia/Dhaka</translation>
    </message>
    <message>
        <source>(GMT+06:00)Asia/Colombo</source>
        <translation>(GMT+06:00)Asia/Colombo</translation>
    </message>
    <message>
        <source>(GMT+06:30)Asia/Rangoon</source>
        <translation>(GMT+06:30)Asia/Rangoon</translation>
    </message>
    <message>
        <source>(GMT+07:00)Asia/Bangkok</source>
        <translation>(GMT+07:00)Asia/Bangkok</translation>
    </message>
    <message>
        <source>(GMT+07:00)Asia/Krasnoyarsk</source>
        <translation>(GMT+07:00)Asia/Krasnoyarsk</translation>
    </message>
    <message>
        <source>(GMT+08:00)Asia/Hong_Kong</source>
        <translation>(GMT+08:00)Asia/Hong_Kong</translation>
    </message>
    <message>
        <source>(GMT+08:00)Asia/Irkutsk</source>
        <translation>(GMT+08:00)Asia/Irkutsk</translation>
    </message>
    <message>
        <source>(GMT+08:00)Asia/Kuala_Lumpur</source>
        <translation>(GMT+08:00)Asia/Kuala_Lumpur</translation>
    </message>
    <message>
        <source>(GMT+08:00)Australia/Perth</source>
        <translation>(GMT+08:00)Australia/Perth</translation>
    </message>
    <message>
        <source>(GMT+08:00)Asia/Taipei</source>
        <translation>(GMT+08:00)Asia/Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00)Asia/Tokyo</source>
        <translation>(GMT+09:00)Asia/Tokyo</translation>
    </message>
    <message>
        <source>(GMT+09:00)Asia/Seoul</source>
        <translation>(GMT+09:00)Asia/Seoul</translation>
    </message>
    <message>
        <source>(GMT+09:00)Asia/Yakutsk</source>
        <translation>(GMT+09:00)Asia/Yakutsk</translation>
    </message>
    <message>
        <source>(GMT+09:30)Australia/Adelaide</source>
        <translation>(GMT+09:30)Australia/Adelaide</translation>
    </message>
    <message>
        <source>(GMT+10:00)Australia/Brisbane</source>
        <translation>(GMT+10:00)Australia/Brisbane</translation>
    </message>
    <message>
        <source>(GMT+10:00)Australia/Sydney</source>
        <translation>(GMT+10:00)Australia/Sydney</translation>
    </message>
    <message>
        <source>(GMT+10:00)Pacific/Guam</source>
        <translation>(GMT+10:00)Pacific/Guam</translation>
    </message>
    <message>
        <source>(GMT+10:00)Australia/Hobart</source>
        <translation>(GMT+10:00)Australia/Hobart</translation>
    </message>
    <message>
        <source>(GMT+10:00)Asia/Vladivostok</source>
        <translation>(GMT+10:00)Asia/Vladivostok</translation>
    </message>
    <message>
        <source>(GMT+11:00)Asia/Magadan</source>
        <translation>(GMT+11:00)Asia/Magadan</translation>
    </message>
    <message>
        <source>(GMT+12:00)Pacific/Auckland</source>
        <translation>(GMT+12:00)Pacific/Auckland</translation>
    </message>
    <message>
        <source>(GMT+12:00)Pacific/Fiji</source>
        <translation>(GMT+12:00)Pacific/Fiji</translation>
    </message>
    <message>
        <source>(GMT+12:00)Pacific/Majuro</source>
        <translation>(GMT+12:00)Pacific/Majuro</translation>
    </message>
    <message>
        <source>(GMT+13:00)Pacific/Tongatapu</source>
        <translation>(GMT+13:00)Pacific/Tongatapu</translation>
    </message>
</context>
</TS>
