<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QFormAlarmSet</name>
    <message>
        <source>Alarm Setting:</source>
        <translation>알람 설정:</translation>
    </message>
    <message>
        <source>I/O Alarm Input</source>
        <translation>I/O 알람 입력</translation>
    </message>
    <message>
        <source>Open I/O Input</source>
        <translation>I/O 입력 사용</translation>
    </message>
    <message>
        <source>I/O Mode:</source>
        <translation>I/O 모드:</translation>
    </message>
    <message>
        <source>Alarm Check:</source>
        <translation>알람 감지</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>동작 감지</translation>
    </message>
    <message>
        <source>Dection Sensitivity (00):</source>
        <translation>감지 감도 (00):</translation>
    </message>
    <message>
        <source>Voice Detection</source>
        <translation>소리 감지</translation>
    </message>
    <message>
        <source>Alarm Linkage</source>
        <translation>알람 연동</translation>
    </message>
    <message>
        <source>Output to I/O</source>
        <translation>I/O로 출력</translation>
    </message>
    <message>
        <source>Snap to Email</source>
        <translation>스냅샷을 이메일로</translation>
    </message>
    <message>
        <source>Snap to FTP</source>
        <translation>스냅샷을 FTP로</translation>
    </message>
    <message>
        <source>Record to SDCard</source>
        <translation>SD 카드에 녹화</translation>
    </message>
    <message>
        <source>Record to FTP</source>
        <translation>FTP로 녹화</translation>
    </message>
    <message>
        <source>FTP,Email</source>
        <translation>FTP, 이메일</translation>
    </message>
    <message>
        <source>Set FTP</source>
        <translation>FTP 설정</translation>
    </message>
    <message>
        <source>Test FTP</source>
        <translation>FTP 테스트</translation>
    </message>
    <message>
        <source>Set Email</source>
        <translation>이메일 설정</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>이메일 테스트</translation>
    </message>
    <message>
        <source>FTP Set</source>
        <translation>FTP 설정</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP 서버:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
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
        <source>Upload Path:</source>
        <translation>업로드 경로:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Email Set</source>
        <translation>이메일 설정</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>보낸 사람:</translation>
    </message>
    <message>
        <source>SSL:</source>
        <translation>SSL:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP 서버:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP 포트:</translation>
    </message>
    <message>
        <source>Whether need authentication</source>
        <translation>인증 필요</translation>
    </message>
    <message>
        <source>Author infomation</source>
        <translation>인증 정보</translation>
    </message>
    <message>
        <source>Low Level</source>
        <translation>로우 레벨</translation>
    </message>
    <message>
        <source>High Level</source>
        <translation>하이 레벨</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Set Alarm infomation succeed!</source>
        <translation>알람 설정에 성공했습니다!</translation>
    </message>
    <message>
        <source>Set Alarm infomation failed!</source>
        <translation>알람 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Set FTP infomation succeed!</source>
        <translation>FTP 설정에 성공했습니다!</translation>
    </message>
    <message>
        <source>Set FTP infomation failed!</source>
        <translation>FTP 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Set Email infomation succeed!</source>
        <translation>이메일 설정에 성공했습니다!</translation>
    </message>
    <message>
        <source>Set Email infomation failed!</source>
        <translation>이메일 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>FTP Server Field is invalid!</source>
        <translation>FTP 서버 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>FTP Username Field is invalid!</source>
        <translation>FTP 사용자 이름 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>FTP Password Field is invalid!</source>
        <translation>FTP 비밀번호 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>FTP Upload path Field is invalid!</source>
        <translation>FTP 업로드 경로 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>FTP Password is too long!</source>
        <translation>FTP 비밀번호가 너무 깁니다!</translation>
    </message>
    <message>
        <source>Email SMTP Server Field is invalid!</source>
        <translation>SMTP 서버 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Email Auth Username Field is invalid!</source>
        <translation>인증 사용자 이름 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Email Auth Password Field is invalid!</source>
        <translation>인증 비밀번호 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Email Sender Field is invalid!</source>
        <translation>보낸 사람 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Email Receiver Field is invalid!</source>
        <translation>받는 사람 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Email Auth Password is too long!</source>
        <translation>인증 비밀번호가 너무 깁니다!</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>받는 사람1:</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>받는 사람2:</translation>
    </message>
    <message>
        <source>Receiver3:</source>
        <translation>받는 사람3:</translation>
    </message>
    <message>
        <source>Receiver4:</source>
        <translation>받는 사람4:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>경고</translation>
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
        <translation>시간 설정:</translation>
    </message>
    <message>
        <source>Device Time:</source>
        <translation>장치 시간:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>표준 시간대:</translation>
    </message>
    <message>
        <source>Correct time by NTP server</source>
        <translation>NTP 서버로 시간 보정</translation>
    </message>
    <message>
        <source>NTP Server:</source>
        <translation>NTP 서버:</translation>
    </message>
    <message>
        <source>Correct Device time by local time</source>
        <translation>로컬 시간으로 장치 시간 보정</translation>
    </message>
    <message>
        <source>Set datetime infomation succeed!</source>
        <translation>날짜 및 시간 설정에 성공했습니다!</translation>
    </message>
    <message>
        <source>Set datetime infomation failed!</source>
        <translation>날짜 및 시간 설정에 실패했습니다!</translation>
    </message>
    <message>
        <source>NTP Server Field is invalid!</source>
        <translation>NTP 서버 항목이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>경고</translation>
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
        <translation>GMT-11.00 미드웨이 제도, 사모아 제도</translation>
    </message>
    <message>
        <source>GMT-10.00 Hawaii</source>
        <translation>GMT-10.00 하와이</translation>
    </message>
    <message>
        <source>GMT-09.00 Alaska Standard</source>
        <translation>GMT-09.00 알래스카 표준시</translation>
    </message>
    <message>
        <source>GMT-08.00 Pacific Standard(USA and Canada)</source>
        <translation>GMT-08.00 태평양 표준시(미국 및 캐나다)</translation>
    </message>
    <message>
        <source>GMT-07.00 Mountain StandardPacific Standard(USA and Canada)</source>
        <translation>GMT-07.00 산악 표준시(미국 및 캐나다)</translation>
    </message>
    <message>
        <source>GMT-06.00 Central Standard(USA and Canada),Mexico City</source>
        <translation>GMT-06.00 중부 표준시(미국 및 캐나다), 멕시코시티</translation>
    </message>
    <message>
        <source>GMT-05.00 Eastern Standard(USA and Canada), Lima,Bogota</source>
        <translation>GMT-05.00 동부 표준시(미국 및 캐나다), 리마, 보고타</translation>
    </message>
    <message>
        <source>GMT-04.00 Atlantic Standard (Canada), Santiago, LaPaz</source>
        <translation>GMT-04.00 대서양 표준시(캐나다), 산티아고, 라파스</translation>
    </message>
    <message>
        <source>GMT-03.30 Newfoundland</source>
        <translation>GMT-03.30 뉴펀들랜드</translation>
    </message>
    <message>
        <source>GMT-03.00 Brasilia, Buenos Aires, Georgetown</source>
        <translation>GMT-03.00 브라질리아, 부에노스아이레스, 조지타운</translation>
    </message>
    <message>
        <source>GMT-02.00 South Geogia I</source>
        <translation>GMT-02.00 사우스조지아 섬</translation>
    </message>
    <message>
        <source>GMT-01.00 Reykjavik</source>
        <translation>GMT-01.00 레이캬비크</translation>
    </message>
    <message>
        <source>GMT+00.00 Greenwich mean time; London, Lisbon,Casablanca</source>
        <translation>GMT+00.00 그리니치 표준시; 런던, 리스본, 카사블랑카</translation>
    </message>
    <message>
        <source>GMT+01.00 Brussels, Paris, Berlin, Rome, Madrid,Stockholm, Beograd, Praha</source>
        <translation>GMT+01.00 브뤼셀, 파리, 베를린, 로마, 마드리드, 스톡홀름, 베오그라드, 프라하</translation>
    </message>
    <message>
        <source>GMT+02.00 Athens, Jerusalem, Cairo, Helsinki</source>
        <translation>GMT+02.00 아테네, 예루살렘, 카이로, 헬싱키</translation>
    </message>
    <message>
        <source>GMT+03.00 Nairobi, Riyadh, Moscow</source>
        <translation>GMT+03.00 나이로비, 리야드, 모스크바</translation>
    </message>
    <message>
        <source>GMT+03.30 Tehran</source>
        <translation>GMT+03.30 테헤란</translation>
    </message>
    <message>
        <source>GMT+04.00 Baku, Tbilisi, Abu Dhabi, Muscat</source>
        <translation>GMT+04.00 바쿠, 트빌리시, 아부다비, 무스카트</translation>
    </message>
    <message>
        <source>GMT+04.30 Kabul</source>
        <translation>GMT+04.30 카불</translation>
    </message>
    <message>
        <source>GMT+05.00 Islamabad, Karachi, Tashkent</source>
        <translation>GMT+05.00 이슬라마바드, 카라치, 타슈켄트</translation>
    </message>
    <message>
        <source>GMT+05.30 Bombay, Calcutta, Madras, New Delhi</source>
        <translation>GMT+05.30 뭄바이, 콜카타, 첸나이, 뉴델리</translation>
    </message>
    <message>
        <source>GMT+6.00 Astana, Almaty, Dhaka, Colombo</source>
        <translation>GMT+6.00 아스타나, 알마티, 다카, 콜롬보</translation>
    </message>
    <message>
        <source>GMT+7.00 Bangkok, Hanoi, Jakarta</source>
        <translation>GMT+7.00 방콕, 하노이, 자카르타</translation>
    </message>
    <message>
        <source>GMT+8.00 Beijing, Singapore, Taipei</source>
        <translation>GMT+8.00 베이징, 싱가포르, 타이베이</translation>
    </message>
    <message>
        <source>GMT+9.00 Seoul, Yakutsk, Tokyo</source>
        <translation>GMT+9.00 서울, 야쿠츠크, 도쿄</translation>
    </message>
    <message>
        <source>GMT+9.30 Darwin</source>
        <translation>GMT+9.30 다윈</translation>
    </message>
    <message>
        <source>GMT+10.00 Guam, Melbourne, Sydney, Port Moresby,Vladivostok</source>
        <translation>GMT+10.00 괌, 멜버른, 시드니, 포트모르즈비, 블라디보스토크</translation>
    </message>
    <message>
        <source>GMT+11.00 Magadan, Solomon Islands, New Calenonia</source>
        <translation>GMT+11.00 마가단, 솔로몬 제도, 뉴칼레도니아</translation>
    </message>
    <message>
        <source>GMT+12.00 Auckland, Wellington, Fiji Islands</source>
        <translation>GMT+12.00 오클랜드, 웰링턴, 피지 제도</translation>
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
