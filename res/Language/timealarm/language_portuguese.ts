<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QFormAlarmSet</name>
    <message>
        <source>Alarm Setting:</source>
        <translation>Configuração de alarme:</translation>
    </message>
    <message>
        <source>I/O Alarm Input</source>
        <translation>Entrada de alarme E/S</translation>
    </message>
    <message>
        <source>Open I/O Input</source>
        <translation>Ativar entrada E/S</translation>
    </message>
    <message>
        <source>I/O Mode:</source>
        <translation>Modo E/S:</translation>
    </message>
    <message>
        <source>Alarm Check:</source>
        <translation>Detecção de alarme</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>Dection Sensitivity (00):</source>
        <translation>Sensibilidade (00):</translation>
    </message>
    <message>
        <source>Voice Detection</source>
        <translation>Detecção de som</translation>
    </message>
    <message>
        <source>Alarm Linkage</source>
        <translation>Ações de alarme</translation>
    </message>
    <message>
        <source>Output to I/O</source>
        <translation>Saída para E/S</translation>
    </message>
    <message>
        <source>Snap to Email</source>
        <translation>Foto por e-mail</translation>
    </message>
    <message>
        <source>Snap to FTP</source>
        <translation>Foto para FTP</translation>
    </message>
    <message>
        <source>Record to SDCard</source>
        <translation>Gravar no cartão SD</translation>
    </message>
    <message>
        <source>Record to FTP</source>
        <translation>Gravar para FTP</translation>
    </message>
    <message>
        <source>FTP,Email</source>
        <translation>FTP, e-mail</translation>
    </message>
    <message>
        <source>Set FTP</source>
        <translation>Configurar FTP</translation>
    </message>
    <message>
        <source>Test FTP</source>
        <translation>Testar FTP</translation>
    </message>
    <message>
        <source>Set Email</source>
        <translation>Configurar e-mail</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Testar e-mail</translation>
    </message>
    <message>
        <source>FTP Set</source>
        <translation>Configuração FTP</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Servidor FTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Upload Path:</source>
        <translation>Caminho de envio:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Email Set</source>
        <translation>Configuração de e-mail</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Remetente:</translation>
    </message>
    <message>
        <source>SSL:</source>
        <translation>SSL:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Servidor SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Porta SMTP:</translation>
    </message>
    <message>
        <source>Whether need authentication</source>
        <translation>O servidor exige autenticação</translation>
    </message>
    <message>
        <source>Author infomation</source>
        <translation>Credenciais</translation>
    </message>
    <message>
        <source>Low Level</source>
        <translation>Nível baixo</translation>
    </message>
    <message>
        <source>High Level</source>
        <translation>Nível alto</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Set Alarm infomation succeed!</source>
        <translation>Alarme configurado com sucesso!</translation>
    </message>
    <message>
        <source>Set Alarm infomation failed!</source>
        <translation>Falha ao configurar o alarme!</translation>
    </message>
    <message>
        <source>Set FTP infomation succeed!</source>
        <translation>FTP configurado com sucesso!</translation>
    </message>
    <message>
        <source>Set FTP infomation failed!</source>
        <translation>Falha ao configurar o FTP!</translation>
    </message>
    <message>
        <source>Set Email infomation succeed!</source>
        <translation>E-mail configurado com sucesso!</translation>
    </message>
    <message>
        <source>Set Email infomation failed!</source>
        <translation>Falha ao configurar o e-mail!</translation>
    </message>
    <message>
        <source>FTP Server Field is invalid!</source>
        <translation>O campo Servidor FTP é inválido!</translation>
    </message>
    <message>
        <source>FTP Username Field is invalid!</source>
        <translation>O campo Usuário FTP é inválido!</translation>
    </message>
    <message>
        <source>FTP Password Field is invalid!</source>
        <translation>O campo Senha FTP é inválido!</translation>
    </message>
    <message>
        <source>FTP Upload path Field is invalid!</source>
        <translation>O campo Caminho de envio FTP é inválido!</translation>
    </message>
    <message>
        <source>FTP Password is too long!</source>
        <translation>A senha FTP é muito longa!</translation>
    </message>
    <message>
        <source>Email SMTP Server Field is invalid!</source>
        <translation>O campo Servidor SMTP é inválido!</translation>
    </message>
    <message>
        <source>Email Auth Username Field is invalid!</source>
        <translation>O campo Usuário de autenticação é inválido!</translation>
    </message>
    <message>
        <source>Email Auth Password Field is invalid!</source>
        <translation>O campo Senha de autenticação é inválido!</translation>
    </message>
    <message>
        <source>Email Sender Field is invalid!</source>
        <translation>O campo Remetente é inválido!</translation>
    </message>
    <message>
        <source>Email Receiver Field is invalid!</source>
        <translation>Um campo Destinatário é inválido!</translation>
    </message>
    <message>
        <source>Email Auth Password is too long!</source>
        <translation>A senha de autenticação é muito longa!</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>Destinatário 1:</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>Destinatário 2:</translation>
    </message>
    <message>
        <source>Receiver3:</source>
        <translation>Destinatário 3:</translation>
    </message>
    <message>
        <source>Receiver4:</source>
        <translation>Destinatário 4:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Aviso</translation>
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
        <translation>Configuração de hora:</translation>
    </message>
    <message>
        <source>Device Time:</source>
        <translation>Hora do dispositivo:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Correct time by NTP server</source>
        <translation>Corrigir a hora pelo servidor NTP</translation>
    </message>
    <message>
        <source>NTP Server:</source>
        <translation>Servidor NTP:</translation>
    </message>
    <message>
        <source>Correct Device time by local time</source>
        <translation>Ajustar a hora do dispositivo pela hora local</translation>
    </message>
    <message>
        <source>Set datetime infomation succeed!</source>
        <translation>Data e hora configuradas com sucesso!</translation>
    </message>
    <message>
        <source>Set datetime infomation failed!</source>
        <translation>Falha ao configurar data e hora!</translation>
    </message>
    <message>
        <source>NTP Server Field is invalid!</source>
        <translation>O campo Servidor NTP é inválido!</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Aviso</translation>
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
        <translation>GMT-11.00 Ilhas Midway, Ilhas Samoa</translation>
    </message>
    <message>
        <source>GMT-10.00 Hawaii</source>
        <translation>GMT-10.00 Havaí</translation>
    </message>
    <message>
        <source>GMT-09.00 Alaska Standard</source>
        <translation>GMT-09.00 Horário padrão do Alasca</translation>
    </message>
    <message>
        <source>GMT-08.00 Pacific Standard(USA and Canada)</source>
        <translation>GMT-08.00 Horário padrão do Pacífico (EUA e Canadá)</translation>
    </message>
    <message>
        <source>GMT-07.00 Mountain StandardPacific Standard(USA and Canada)</source>
        <translation>GMT-07.00 Horário padrão das Montanhas (EUA e Canadá)</translation>
    </message>
    <message>
        <source>GMT-06.00 Central Standard(USA and Canada),Mexico City</source>
        <translation>GMT-06.00 Horário padrão central (EUA e Canadá), Cidade do México</translation>
    </message>
    <message>
        <source>GMT-05.00 Eastern Standard(USA and Canada), Lima,Bogota</source>
        <translation>GMT-05.00 Horário padrão do Leste (EUA e Canadá), Lima, Bogotá</translation>
    </message>
    <message>
        <source>GMT-04.00 Atlantic Standard (Canada), Santiago, LaPaz</source>
        <translation>GMT-04.00 Horário padrão do Atlântico (Canadá), Santiago, La Paz</translation>
    </message>
    <message>
        <source>GMT-03.30 Newfoundland</source>
        <translation>GMT-03.30 Terra Nova</translation>
    </message>
    <message>
        <source>GMT-03.00 Brasilia, Buenos Aires, Georgetown</source>
        <translation>GMT-03.00 Brasília, Buenos Aires, Georgetown</translation>
    </message>
    <message>
        <source>GMT-02.00 South Geogia I</source>
        <translation>GMT-02.00 Ilha Geórgia do Sul</translation>
    </message>
    <message>
        <source>GMT-01.00 Reykjavik</source>
        <translation>GMT-01.00 Reykjavík</translation>
    </message>
    <message>
        <source>GMT+00.00 Greenwich mean time; London, Lisbon,Casablanca</source>
        <translation>GMT+00.00 Hora de Greenwich; Londres, Lisboa, Casablanca</translation>
    </message>
    <message>
        <source>GMT+01.00 Brussels, Paris, Berlin, Rome, Madrid,Stockholm, Beograd, Praha</source>
        <translation>GMT+01.00 Bruxelas, Paris, Berlim, Roma, Madri, Estocolmo, Belgrado, Praga</translation>
    </message>
    <message>
        <source>GMT+02.00 Athens, Jerusalem, Cairo, Helsinki</source>
        <translation>GMT+02.00 Atenas, Jerusalém, Cairo, Helsinque</translation>
    </message>
    <message>
        <source>GMT+03.00 Nairobi, Riyadh, Moscow</source>
        <translation>GMT+03.00 Nairóbi, Riad, Moscou</translation>
    </message>
    <message>
        <source>GMT+03.30 Tehran</source>
        <translation>GMT+03.30 Teerã</translation>
    </message>
    <message>
        <source>GMT+04.00 Baku, Tbilisi, Abu Dhabi, Muscat</source>
        <translation>GMT+04.00 Baku, Tbilisi, Abu Dhabi, Mascate</translation>
    </message>
    <message>
        <source>GMT+04.30 Kabul</source>
        <translation>GMT+04.30 Cabul</translation>
    </message>
    <message>
        <source>GMT+05.00 Islamabad, Karachi, Tashkent</source>
        <translation>GMT+05.00 Islamabad, Karachi, Tashkent</translation>
    </message>
    <message>
        <source>GMT+05.30 Bombay, Calcutta, Madras, New Delhi</source>
        <translation>GMT+05.30 Mumbai, Calcutá, Chennai, Nova Délhi</translation>
    </message>
    <message>
        <source>GMT+6.00 Astana, Almaty, Dhaka, Colombo</source>
        <translation>GMT+6.00 Astana, Almaty, Daca, Colombo</translation>
    </message>
    <message>
        <source>GMT+7.00 Bangkok, Hanoi, Jakarta</source>
        <translation>GMT+7.00 Bangkok, Hanói, Jacarta</translation>
    </message>
    <message>
        <source>GMT+8.00 Beijing, Singapore, Taipei</source>
        <translation>GMT+8.00 Pequim, Singapura, Taipé</translation>
    </message>
    <message>
        <source>GMT+9.00 Seoul, Yakutsk, Tokyo</source>
        <translation>GMT+9.00 Seul, Yakutsk, Tóquio</translation>
    </message>
    <message>
        <source>GMT+9.30 Darwin</source>
        <translation>GMT+9.30 Darwin</translation>
    </message>
    <message>
        <source>GMT+10.00 Guam, Melbourne, Sydney, Port Moresby,Vladivostok</source>
        <translation>GMT+10.00 Guam, Melbourne, Sydney, Port Moresby, Vladivostok</translation>
    </message>
    <message>
        <source>GMT+11.00 Magadan, Solomon Islands, New Calenonia</source>
        <translation>GMT+11.00 Magadan, Ilhas Salomão, Nova Caledônia</translation>
    </message>
    <message>
        <source>GMT+12.00 Auckland, Wellington, Fiji Islands</source>
        <translation>GMT+12.00 Auckland, Wellington, Ilhas Fiji</translation>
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
