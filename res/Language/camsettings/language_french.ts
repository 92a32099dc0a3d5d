<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QFormDeviceEdit</name>
    <message>
        <source>Device Edit:</source>
        <translation>Modifier l'appareil :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de l'appareil :</translation>
    </message>
    <message>
        <source>Must be 20 character</source>
        <translation>20 caractères</translation>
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
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>Le nom d'utilisateur ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Device name cannot be empty!</source>
        <translation>Le nom de l'appareil ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Le mot de passe ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Device name is too long!</source>
        <translation>Le nom de l'appareil est trop long !</translation>
    </message>
    <message>
        <source>Device name cannot contain control characters!</source>
        <translation>Le nom de l'appareil ne peut pas contenir de caractère de contrôle !</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>Le nom d'utilisateur est trop long !</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Le mot de passe est trop long !</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>Le nom d'utilisateur et le mot de passe n'ont pas changé !</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The username and password changed failed!</source>
        <translation>La modification du nom d'utilisateur et du mot de passe a échoué !</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>%1 octets au maximum.</translation>
    </message>
</context>
<context>
    <name>QFormDeviceInfo</name>
    <message>
        <source>Device Inforamtion:</source>
        <translation>Informations sur l'appareil :</translation>
    </message>
    <message>
        <source>Productor:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>SDCard Status:</source>
        <translation>État de la carte SD :</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>Version de l'API :</translation>
    </message>
    <message>
        <source>P2P Version:</source>
        <translation>Version P2P :</translation>
    </message>
    <message>
        <source>P2P Time:</source>
        <translation>Date P2P :</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>Device Edit</source>
        <translation>Modifier l'appareil</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>User Set</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>SD Record</source>
        <translation>Enregistrement SD</translation>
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
        <translation>Réglages des utilisateurs :</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrateur</translation>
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
        <source>Visitor</source>
        <translation>Visiteur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Username cannot be empty!</source>
        <translation>Le nom d'utilisateur ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Password cannot be empty!</source>
        <translation>Le mot de passe ne peut pas être vide !</translation>
    </message>
    <message>
        <source>The username and password no changed!</source>
        <translation>Le nom d'utilisateur et le mot de passe n'ont pas changé !</translation>
    </message>
    <message>
        <source>Username is too long!</source>
        <translation>Le nom d'utilisateur est trop long !</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Le mot de passe est trop long !</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>La caméra n'est pas connectée !</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Set user infomation failed!</source>
        <translation>Échec de la configuration des utilisateurs !</translation>
    </message>
    <message>
        <source>The camera took the new account, but it could not be saved on this computer!</source>
        <translation>La caméra a accepté le nouveau compte, mais il n'a pas pu être enregistré sur cet ordinateur !</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>%1 octets au maximum.</translation>
    </message>
</context>
<context>
    <name>QFormWifiSet</name>
    <message>
        <source>WiFi Setting:</source>
        <translation>Réglages Wi-Fi :</translation>
    </message>
    <message>
        <source>Wifi List:</source>
        <translation>Liste Wi-Fi :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Current Wifi:</source>
        <translation>Wi-Fi actuel :</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Note:Network can be  used when you correctly set wifi </source>
        <translation>Remarque : le réseau fonctionne une fois le Wi-Fi correctement réglé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Type de chiffrement</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Mode de sécurité</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Force du signal</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Camera is not connnected!</source>
        <translation>La caméra n'est pas connectée !</translation>
    </message>
    <message>
        <source>SSID can not be empty!</source>
        <translation>Le SSID ne peut pas être vide !</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>Le SSID est trop long !</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Le mot de passe est trop long !</translation>
    </message>
    <message>
        <source>The camera's current Wi-Fi settings have not been read yet, please try again!</source>
        <translation>Les réglages Wi-Fi actuels de la caméra n'ont pas encore été lus, veuillez réessayer !</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Set wifi succeed!</source>
        <translation>Wi-Fi réglé avec succès !</translation>
    </message>
    <message>
        <source>Set wifi failed!</source>
        <translation>Échec du réglage Wi-Fi !</translation>
    </message>
</context>
</TS>
