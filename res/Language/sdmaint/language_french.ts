<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>Enregistrement sur carte SD :</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>Résolution d'enregistrement :</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>Enregistrer le son :</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>Durée des fichiers :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Set sdcard infomation failed!</source>
        <translation>Échec du réglage de la carte SD !</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>Réglage de la carte SD réussi !</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>QFormDeviceMaintain</name>
    <message>
        <source>Device Maintain:</source>
        <translation>Maintenance de l'appareil :</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>Réglages d'usine</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>Mise à jour du micrologiciel :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>Mise à jour en cours, laissez l'appareil sous tension</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>Fichiers du micrologiciel %1</translation>
    </message>
</context>
<context>
    <name>BRQDrawTimeTableUI</name>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
</context>
</TS>
