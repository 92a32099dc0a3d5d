<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QFormAlarmSet</name>
    <message>
        <source>Alarm Setting:</source>
        <translation>Réglage des alarmes :</translation>
    </message>
    <message>
        <source>I/O Alarm Input</source>
        <translation>Entrée d'alarme E/S</translation>
    </message>
    <message>
        <source>Open I/O Input</source>
        <translation>Activer l'entrée E/S</translation>
    </message>
    <message>
        <source>I/O Mode:</source>
        <translation>Mode E/S :</translation>
    </message>
    <message>
        <source>Alarm Check:</source>
        <translation>Détection d'alarme</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Dection Sensitivity (00):</source>
        <translation>Sensibilité (00) :</translation>
    </message>
    <message>
        <source>Voice Detection</source>
        <translation>Détection sonore</translation>
    </message>
    <message>
        <source>Alarm Linkage</source>
        <translation>Actions sur alarme</translation>
    </message>
    <message>
        <source>Output to I/O</source>
        <translation>Sortie vers E/S</translation>
    </message>
    <message>
        <source>Snap to Email</source>
        <translation>Capture par e-mail</translation>
    </message>
    <message>
        <source>Snap to FTP</source>
        <translation>Capture vers FTP</translation>
    </message>
    <message>
        <source>Record to SDCard</source>
        <translation>Enregistrer sur carte SD</translation>
    </message>
    <message>
        <source>Record to FTP</source>
        <translation>Enregistrer vers FTP</translation>
    </message>
    <message>
        <source>FTP,Email</source>
        <translation>FTP, e-mail</translation>
    </message>
    <message>
        <source>Set FTP</source>
        <translation>Régler FTP</translation>
    </message>
    <message>
        <source>Test FTP</source>
        <translation>Tester FTP</translation>
    </message>
    <message>
        <source>Set Email</source>
        <translation>Régler e-mail</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Tester e-mail</translation>
    </message>
    <message>
        <source>FTP Set</source>
        <translation>Réglages FTP</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Serveur FTP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Upload Path:</source>
        <translation>Chemin d'envoi :</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Email Set</source>
        <translation>Réglages e-mail</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Expéditeur :</translation>
    </message>
    <message>
        <source>SSL:</source>
        <translation>SSL :</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Serveur SMTP :</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Port SMTP :</translation>
    </message>
    <message>
        <source>Whether need authentication</source>
        <translation>Le serveur exige une authentification</translation>
    </message>
    <message>
        <source>Author infomation</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Low Level</source>
        <translation>Niveau bas</translation>
    </message>
    <message>
        <source>High Level</source>
        <translation>Niveau haut</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Set Alarm infomation succeed!</source>
        <translation>Réglage des alarmes réussi !</translation>
    </message>
    <message>
        <source>Set Alarm infomation failed!</source>
        <translation>Échec du réglage des alarmes !</translation>
    </message>
    <message>
        <source>Set FTP infomation succeed!</source>
        <translation>Réglage FTP réussi !</translation>
    </message>
    <message>
        <source>Set FTP infomation failed!</source>
        <translation>Échec du réglage FTP !</translation>
    </message>
    <message>
        <source>Set Email infomation succeed!</source>
        <translation>Réglage e-mail réussi !</translation>
    </message>
    <message>
        <source>Set Email infomation failed!</source>
        <translation>Échec du réglage e-mail !</translation>
    </message>
    <message>
        <source>FTP Server Field is invalid!</source>
        <translation>Le champ Serveur FTP n'est pas valide !</translation>
    </message>
    <message>
        <source>FTP Username Field is invalid!</source>
        <translation>Le champ Nom d'utilisateur FTP n'est pas valide !</translation>
    </message>
    <message>
        <source>FTP Password Field is invalid!</source>
        <translation>Le champ Mot de passe FTP n'est pas valide !</translation>
    </message>
    <message>
        <source>FTP Upload path Field is invalid!</source>
        <translation>Le champ Chemin d'envoi FTP n'est pas valide !</translation>
    </message>
    <message>
        <source>FTP Password is too long!</source>
        <translation>Le mot de passe FTP est trop long !</translation>
    </message>
    <message>
        <source>Email SMTP Server Field is invalid!</source>
        <translation>Le champ Serveur SMTP n'est pas valide !</translation>
    </message>
    <message>
        <source>Email Auth Username Field is invalid!</source>
        <translation>Le champ Nom d'utilisateur de l'authentification n'est pas valide !</translation>
    </message>
    <message>
        <source>Email Auth Password Field is invalid!</source>
        <translation>Le champ Mot de passe de l'authentification n'est pas valide !</translation>
    </message>
    <message>
        <source>Email Sender Field is invalid!</source>
        <translation>Le champ Expéditeur n'est pas valide !</translation>
    </message>
    <message>
        <source>Email Receiver Field is invalid!</source>
        <translation>Un champ Destinataire n'est pas valide !</translation>
    </message>
    <message>
        <source>Email Auth Password is too long!</source>
        <translation>Le mot de passe d'authentification est trop long !</translation>
    </message>
    <message>
        <source>Receiver1:</source>
        <translation>Destinataire 1 :</translation>
    </message>
    <message>
        <source>Receiver2:</source>
        <translation>Destinataire 2 :</translation>
    </message>
    <message>
        <source>Receiver3:</source>
        <translation>Destinataire 3 :</translation>
    </message>
    <message>
        <source>Receiver4:</source>
        <translation>Destinataire 4 :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Avertissement</translation>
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
        <translation>Réglage de l'heure :</translation>
    </message>
    <message>
        <source>Device Time:</source>
        <translation>Heure de l'appareil :</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Correct time by NTP server</source>
        <translation>Corriger l'heure par un serveur NTP</translation>
    </message>
    <message>
        <source>NTP Server:</source>
        <translation>Serveur NTP :</translation>
    </message>
    <message>
        <source>Correct Device time by local time</source>
        <translation>Régler l'heure de l'appareil sur l'heure locale</translation>
    </message>
    <message>
        <source>Set datetime infomation succeed!</source>
        <translation>Réglage de la date et de l'heure réussi !</translation>
    </message>
    <message>
        <source>Set datetime infomation failed!</source>
        <translation>Échec du réglage de la date et de l'heure !</translation>
    </message>
    <message>
        <source>NTP Server Field is invalid!</source>
        <translation>Le champ Serveur NTP n'est pas valide !</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Avertissement</translation>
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
        <translation>GMT-11.00 Îles Midway, îles Samoa</translation>
    </message>
    <message>
        <source>GMT-10.00 Hawaii</source>
        <translation>GMT-10.00 Hawaï</translation>
    </message>
    <message>
        <source>GMT-09.00 Alaska Standard</source>
        <translation>GMT-09.00 Heure normale de l'Alaska</translation>
    </message>
    <message>
        <source>GMT-08.00 Pacific Standard(USA and Canada)</source>
        <translation>GMT-08.00 Heure normale du Pacifique (États-Unis et Canada)</translation>
    </message>
    <message>
        <source>GMT-07.00 Mountain StandardPacific Standard(USA and Canada)</source>
        <translation>GMT-07.00 Heure normale des Rocheuses (États-Unis et Canada)</translation>
    </message>
    <message>
        <source>GMT-06.00 Central Standard(USA and Canada),Mexico City</source>
        <translation>GMT-06.00 Heure normale du Centre (États-Unis et Canada), Mexico</translation>
    </message>
    <message>
        <source>GMT-05.00 Eastern Standard(USA and Canada), Lima,Bogota</source>
        <translation>GMT-05.00 Heure normale de l'Est (États-Unis et Canada), Lima, Bogota</translation>
    </message>
    <message>
        <source>GMT-04.00 Atlantic Standard (Canada), Santiago, LaPaz</source>
        <translation>GMT-04.00 Heure normale de l'Atlantique (Canada), Santiago, La Paz</translation>
    </message>
    <message>
        <source>GMT-03.30 Newfoundland</source>
        <translation>GMT-03.30 Terre-Neuve</translation>
    </message>
    <message>
        <source>GMT-03.00 Brasilia, Buenos Aires, Georgetown</source>
        <translation>GMT-03.00 Brasilia, Buenos Aires, Georgetown</translation>
    </message>
    <message>
        <source>GMT-02.00 South Geogia I</source>
        <translation>GMT-02.00 Île de Géorgie du Sud</translation>
    </message>
    <message>
        <source>GMT-01.00 Reykjavik</source>
        <translation>GMT-01.00 Reykjavik</translation>
    </message>
    <message>
        <source>GMT+00.00 Greenwich mean time; London, Lisbon,Casablanca</source>
        <translation>GMT+00.00 Heure de Greenwich ; Londres, Lisbonne, Casablanca</translation>
    </message>
    <message>
        <source>GMT+01.00 Brussels, Paris, Berlin, Rome, Madrid,Stockholm, Beograd, Praha</source>
        <translation>GMT+01.00 Bruxelles, Paris, Berlin, Rome, Madrid, Stockholm, Belgrade, Prague</translation>
    </message>
    <message>
        <source>GMT+02.00 Athens, Jerusalem, Cairo, Helsinki</source>
        <translation>GMT+02.00 Athènes, Jérusalem, Le Caire, Helsinki</translation>
    </message>
    <message>
        <source>GMT+03.00 Nairobi, Riyadh, Moscow</source>
        <translation>GMT+03.00 Nairobi, Riyad, Moscou</translation>
    </message>
    <message>
        <source>GMT+03.30 Tehran</source>
        <translation>GMT+03.30 Téhéran</translation>
    </message>
    <message>
        <source>GMT+04.00 Baku, Tbilisi, Abu Dhabi, Muscat</source>
        <translation>GMT+04.00 Bakou, Tbilissi, Abou Dabi, Mascate</translation>
    </message>
    <message>
        <source>GMT+04.30 Kabul</source>
        <translation>GMT+04.30 Kaboul</translation>
    </message>
    <message>
        <source>GMT+05.00 Islamabad, Karachi, Tashkent</source>
        <translation>GMT+05.00 Islamabad, Karachi, Tachkent</translation>
    </message>
    <message>
        <source>GMT+05.30 Bombay, Calcutta, Madras, New Delhi</source>
        <translation>GMT+05.30 Bombay, Calcutta, Madras, New Delhi</translation>
    </message>
    <message>
        <source>GMT+6.00 Astana, Almaty, Dhaka, Colombo</source>
        <translation>GMT+6.00 Astana, Almaty, Dacca, Colombo</translation>
    </message>
    <message>
        <source>GMT+7.00 Bangkok, Hanoi, Jakarta</source>
        <translation>GMT+7.00 Bangkok, Hanoï, Jakarta</translation>
    </message>
    <message>
        <source>GMT+8.00 Beijing, Singapore, Taipei</source>
        <translation>GMT+8.00 Pékin, Singapour, Taipei</translation>
    </message>
    <message>
        <source>GMT+9.00 Seoul, Yakutsk, Tokyo</source>
        <translation>GMT+9.00 Séoul, Iakoutsk, Tokyo</translation>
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
        <translation>GMT+11.00 Magadan, Îles Salomon, Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>GMT+12.00 Auckland, Wellington, Fiji Islands</source>
        <translation>GMT+12.00 Auckland, Wellington, Îles Fidji</translation>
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
