<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MainWidget</name>
    <message>
        <source>Vantrel2 </source>
        <translation>Vantrel2 </translation>
    </message>
    <message>
        <source>     V%1</source>
        <translation>     V%1</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Device Library</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>System Set</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Video Library</source>
        <translation>Vidéothèque</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
</TS>
