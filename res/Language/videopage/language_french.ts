<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Retour</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Mes appareils</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>Flux en direct</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Enregistrements locaux</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Enregistrements distants</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>Cette caméra est déjà en lecture, veuillez en choisir une autre !</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>Aucune fenêtre de lecture libre : arrêtez une vidéo avant d'en démarrer une autre !</translation>
    </message>
</context>
</TS>
