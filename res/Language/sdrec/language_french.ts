<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QKRemoteRecordLibraryControl</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planifié</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordLibraryWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Get SDcard record infomation succeed!</source>
        <translation>Informations des enregistrements de la carte SD obtenues !</translation>
    </message>
    <message>
        <source>Get SDCard record failed!
 The device no sdcard!</source>
        <translation>Échec de la lecture des enregistrements SD !
 L'appareil n'a pas de carte SD !</translation>
    </message>
    <message>
        <source>Get SDCard record failed!</source>
        <translation>Échec de la lecture des enregistrements SD !</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File Size（MB）</source>
        <translation>Taille (Mo)</translation>
    </message>
    <message>
        <source>Time Length (Minute)</source>
        <translation>Durée (minutes)</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>all</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>Planifié</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> Minute</source>
        <translation> minutes</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayerControl</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
</TS>
