<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>Dossier local</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>Configuration du système :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>Démarrer avec le système</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>Réduire au démarrage avec le système</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>Continuer en arrière-plan à la fermeture</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>Connecter toutes les caméras au démarrage</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAboutSoft</name>
    <message>
        <source>About Us:</source>
        <translation>À propos :</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>Version de l'API :</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetLocalPath</name>
    <message>
        <source>Local Path:</source>
        <translation>Dossier local :</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>Dossier des photos et vidéos :</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>Une caméra enregistre : arrêtez l'enregistrement avant de changer de dossier !</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>Enregistrement :</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>Durée de chaque fichier :</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>Écraser les anciens fichiers</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>Arrêter l'enregistrement sous x % d'espace libre.  </translation>
    </message>
    <message>
        <source>X=</source>
        <translation>X=</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>110</source>
        <translation>110</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
</context>
</TS>
