<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QFormAlarmSet</name>
    <message>
        <source>Alarm Setting:</source>
        <translation>报警设置：</translation>
    </message>
    <message>
        <source>I/O Alarm Input</source>
        <translation>I/O报警输入</translation>
    </message>
    <message>
        <source>Open I/O Input</source>
        <translation>开启I/O输入</translation>
    </message>
    <message>
        <source>I/O Mode:</source>
        <translation>I/O模式：</translation>
    </message>
    <message>
        <source>Alarm Check:</source>
        <translation>报警检测</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Dection Sensitivity (00):</source>
        <translation>侦测灵敏度 (00)：</translation>
    </message>
    <message>
        <source>Voice Detection</source>
        <translation>声音侦测</translation>
    </message>
    <message>
        <source>Alarm Linkage</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <source>Output to I/O</source>
        <translation>输出到I/O</translation>
    </message>
    <message>
        <source>Snap to Email</source>
        <translation>抓拍发送邮件</translation>
    </message>
    <message>
        <source>Snap to FTP</source>
        <translation>抓拍上传FTP</translation>
    </message>
    <message>
        <source>Record to SDCard</source>
        <translation>录像到SD卡</translation>
    </message>
    <message>
        <source>Record to FTP</source>
        <translation>录像上传FTP</translation>
    </message>
    <message>
        <source>FTP,Email</source>
        <translation>FTP，邮件</translation>
    </message>
    <message>
        <source>Set FTP</source>
        <translation>设置FTP</translation>
    </message>
    <message>
        <source>Test FTP</source>
        <translation>测试FTP</translation>
    </message>
    <message>
        <source>Set Email</source>
        <translation>设置邮件</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>测试邮件</translation>
    </message>
    <message>
        <source>FTP Set</source>
        <translation>FTP设置</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP服务器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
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
        <source>Upload Path:</source>
        <translation>上传路径：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Email Set</source>
        <translation>邮件设置</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>发件人：</translation>
    </message>
    <message>
        <source>SSL:</source>
        <translation>SSL：</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP服务器：</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP端口：</translation>
    </message>
    <message>
        <source>Whether need authentication</source>
        <translation>是否需要身份验证</translation>
    </message>
    <message>
        <source>Author infomation</source>
        <translation>认证信息</translation>
    </message>
    <message>
        <source>Low Level</source>
        <translation>低电平</translation>
    </message>
    <message>
        <source>High Level</source>
        <translation>高电平</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Set Alarm infomation succeed!</source>
        <translation>设置报警信息成功！</translation>
    </message>
    <message>
        <source>Set Alarm infomation failed!</source>
        <translation>设置报警信息失败！</translation>
    </message>
    <message>
        <source>Set FTP infomation succeed!</source>
        <translation>设置FTP信息成功！</translation>
    </message>
    <message>
        <source>Set FTP infomation failed!</source>
        <translation>设置FTP信息失败！</translation>
    </message>
    <message>
        <source>Set Email infomation succeed!</source>
        <translation>设置邮件信息成功！</translation>
    </message>
    <message>
        <source>Set Email infomation failed!</source>
        <translation>设置邮件信息失败！</translation>
    </message>
    <message>
        <source>FTP Server Field is invalid!</source>
        <translation>FTP服务器无效！</translation>
    </message>
    <message>
        <source>FTP Username Field is invalid!</source>
        <translation>FTP用户名无效！</translation>
    </message>
    <message>
        <source>FTP Password Field is invalid!</source>
        <translation>FTP密码无效！</translation>
    </message>
    <message>
        <source>FTP Upload path Field is invalid!</source>
        <translation>FTP上传路径无效！</translation>
    </message>
    <message>
        <source>FTP Password is too long!</source>
        <translation>FTP密码太长！</translation>
    </message>
    <message>
        <source>Email SMTP Server Field is invalid!</source>
        <translation>邮件SMTP服务器无效！</translation>
    </message>
    <message>
        <source>Email Auth Username Field is invalid!</source>
        <translation>邮件认证用户名无效！</translation>
    </message>
    <message>
        <source>Email Auth Password Field is invalid!</source>
        <translation>邮件认证密码无效！</translation>
    </message>
    <message>
        <source>Email Sender Field is invalid!</source>
        <translation>邮件发件人无效！</translation>
    </message>
    <message>
        <source>Email Receiver Field is invalid!</source>
        <translation>邮件收件人无效！</translation>
    </message>
    <message>
        <source>Email Auth Password is too long!</source>
        <translation>邮件认证密码太长！</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>收件人1：</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>收件人2：</translation>
    </message>
    <message>
        <source>Receiver3:</source>
        <translation>收件人3：</translation>
    </message>
    <message>
        <source>Receiver4:</source>
        <translation>收件人4：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>时间设置：</translation>
    </message>
    <message>
        <source>Device Time:</source>
        <translation>设备时间：</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>时区：</translation>
    </message>
    <message>
        <source>Correct time by NTP server</source>
        <translation>通过NTP服务器校时</translation>
    </message>
    <message>
        <source>NTP Server:</source>
        <translation>NTP服务器：</translation>
    </message>
    <message>
        <source>Correct Device time by local time</source>
        <translation>用本机时间校正设备时间</translation>
    </message>
    <message>
        <source>Set datetime infomation succeed!</source>
        <translation>设置日期时间信息成功！</translation>
    </message>
    <message>
        <source>Set datetime infomation failed!</source>
        <translation>设置日期时间信息失败！</translation>
    </message>
    <message>
        <source>NTP Server Field is invalid!</source>
        <translation>NTP服务器无效！</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>GMT-11.00 中途岛，萨摩亚群岛</translation>
    </message>
    <message>
        <source>GMT-10.00 Hawaii</source>
        <translation>GMT-10.00 夏威夷</translation>
    </message>
    <message>
        <source>GMT-09.00 Alaska Standard</source>
        <translation>GMT-09.00 阿拉斯加标准时间</translation>
    </message>
    <message>
        <source>GMT-08.00 Pacific Standard(USA and Canada)</source>
        <translation>GMT-08.00 太平洋标准时间（美国和加拿大）</translation>
    </message>
    <message>
        <source>GMT-07.00 Mountain StandardPacific Standard(USA and Canada)</source>
        <translation>GMT-07.00 山地标准时间（美国和加拿大）</translation>
    </message>
    <message>
        <source>GMT-06.00 Central Standard(USA and Canada),Mexico City</source>
        <translation>GMT-06.00 中部标准时间（美国和加拿大），墨西哥城</translation>
    </message>
    <message>
        <source>GMT-05.00 Eastern Standard(USA and Canada), Lima,Bogota</source>
        <translation>GMT-05.00 东部标准时间（美国和加拿大），利马，波哥大</translation>
    </message>
    <message>
        <source>GMT-04.00 Atlantic Standard (Canada), Santiago, LaPaz</source>
        <translation>GMT-04.00 大西洋标准时间（加拿大），圣地亚哥，拉巴斯</translation>
    </message>
    <message>
        <source>GMT-03.30 Newfoundland</source>
        <translation>GMT-03.30 纽芬兰</translation>
    </message>
    <message>
        <source>GMT-03.00 Brasilia, Buenos Aires, Georgetown</source>
        <translation>GMT-03.00 巴西利亚，布宜诺斯艾利斯，乔治敦</translation>
    </message>
    <message>
        <source>GMT-02.00 South Geogia I</source>
        <translation>GMT-02.00 南乔治亚岛</translation>
    </message>
    <message>
        <source>GMT-01.00 Reykjavik</source>
        <translation>GMT-01.00 雷克雅未克</translation>
    </message>
    <message>
        <source>GMT+00.00 Greenwich mean time; London, Lisbon,Casablanca</source>
        <translation>GMT+00.00 格林尼治标准时间；伦敦，里斯本，卡萨布兰卡</translation>
    </message>
    <message>
        <source>GMT+01.00 Brussels, Paris, Berlin, Rome, Madrid,Stockholm, Beograd, Praha</source>
        <translation>GMT+01.00 布鲁塞尔，巴黎，柏林，罗马，马德里，斯德哥尔摩，贝尔格莱德，布拉格</translation>
    </message>
    <message>
        <source>GMT+02.00 Athens, Jerusalem, Cairo, Helsinki</source>
        <translation>GMT+02.00 雅典，耶路撒冷，开罗，赫尔辛基</translation>
    </message>
    <message>
        <source>GMT+03.00 Nairobi, Riyadh, Moscow</source>
        <translation>GMT+03.00 内罗毕，利雅得，莫斯科</translation>
    </message>
    <message>
        <source>GMT+03.30 Tehran</source>
        <translation>GMT+03.30 德黑兰</translation>
    </message>
    <message>
        <source>GMT+04.00 Baku, Tbilisi, Abu Dhabi, Muscat</source>
        <translation>GMT+04.00 巴库，第比利斯，阿布扎比，马斯喀特</translation>
    </message>
    <message>
        <source>GMT+04.30 Kabul</source>
        <translation>GMT+04.30 喀布尔</translation>
    </message>
    <message>
        <source>GMT+05.00 Islamabad, Karachi, Tashkent</source>
        <translation>GMT+05.00 伊斯兰堡，卡拉奇，塔什干</translation>
    </message>
    <message>
        <source>GMT+05.30 Bombay, Calcutta, Madras, New Delhi</source>
        <translation>GMT+05.30 孟买，加尔各答，马德拉斯，新德里</translation>
    </message>
    <message>
        <source>GMT+6.00 Astana, Almaty, Dhaka, Colombo</source>
        <translation>GMT+6.00 阿斯塔纳，阿拉木图，达卡，科伦坡</translation>
    </message>
    <message>
        <source>GMT+7.00 Bangkok, Hanoi, Jakarta</source>
        <translation>GMT+7.00 曼谷，河内，雅加达</translation>
    </message>
    <message>
        <source>GMT+8.00 Beijing, Singapore, Taipei</source>
        <translation>GMT+8.00 北京，新加坡，台北</translation>
    </message>
    <message>
        <source>GMT+9.00 Seoul, Yakutsk, Tokyo</source>
        <translation>GMT+9.00 首尔，雅库茨克，东京</translation>
    </message>
    <message>
        <source>GMT+9.30 Darwin</source>
        <translation>GMT+9.30 达尔文</translation>
    </message>
    <message>
        <source>GMT+10.00 Guam, Melbourne, Sydney, Port Moresby,Vladivostok</source>
        <translation>GMT+10.00 关岛，墨尔本，悉尼，莫尔斯比港，符拉迪沃斯托克</translation>
    </message>
    <message>
        <source>GMT+11.00 Magadan, Solomon Islands, New Calenonia</source>
        <translation>GMT+11.00 马加丹，所罗门群岛，新喀里多尼亚</translation>
    </message>
    <message>
        <source>GMT+12.00 Auckland, Wellington, Fiji Islands</source>
        <translation>GMT+12.00 奥克兰，惠灵顿，斐济群岛</translation>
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
