<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BRQComTipDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
</context>
<context>
    <name>BRQQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>Code QR de %1</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>Mes vidéos</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Photos locales</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>Photos du cloud</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>Événements</translation>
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
        <source>Motion Alarm</source>
        <translation>Alarme de mouvement</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>Alarme d'entrée</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>Alarme sonore</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Type d'alarme</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>Alarme de mouvement reçue</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>Alarme d'entrée reçue</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>Alarme sonore reçue</translation>
    </message>
</context>
<context>
    <name>QWebDeviceSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>QWebHomePageObj</name>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Get Info succeed! 
 username:%1
 password:%2</source>
        <translation>Informations reçues !
 utilisateur : %1
 mot de passe : %2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>Alerte JavaScript</translation>
    </message>
</context>
<context>
    <name>QWebSystemSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
</context>
</TS>
