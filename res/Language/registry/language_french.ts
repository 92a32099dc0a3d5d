<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QKCameraManager</name>
    <message>
        <source>Warnning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read. It was kept as "%2"; the default settings are used.</source>
        <translation>Le fichier de paramètres « %1 » n'a pas pu être lu. Il a été conservé sous « %2 » ; les paramètres par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>The settings file "%1" could not be read and could not be kept aside. The default settings are used and are not saved.</source>
        <translation>Le fichier de paramètres « %1 » n'a pas pu être lu ni mis de côté. Les paramètres par défaut sont utilisés et ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The record folder "%1" does not exist. Recordings and snapshots go to "%2".</source>
        <translation>Le dossier d'enregistrement « %1 » n'existe pas. Les enregistrements et les captures vont dans « %2 ».</translation>
    </message>
    <message>
        <source>It was left as it is: cameras cannot be added or changed until it is repaired or moved away.</source>
        <translation>Il a été laissé tel quel : aucune caméra ne peut être ajoutée ni modifiée tant qu'il n'est pas réparé ou déplacé.</translation>
    </message>
    <message>
        <source>The folder of the camera database "%1" cannot be made.</source>
        <translation>Le dossier de la base de données des caméras « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The camera database "%1" is a symbolic link and was not opened.</source>
        <translation>La base de données des caméras « %1 » est un lien symbolique et n'a pas été ouverte.</translation>
    </message>
    <message>
        <source>The camera database "%1" cannot be opened.</source>
        <translation>La base de données des caméras « %1 » ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>The camera database "%1" is not a database file.</source>
        <translation>La base de données des caméras « %1 » n'est pas un fichier de base de données.</translation>
    </message>
    <message>
        <source>The camera database "%1" is damaged.</source>
        <translation>La base de données des caméras « %1 » est endommagée.</translation>
    </message>
    <message>
        <source>The camera database "%1" belongs to another program.</source>
        <translation>La base de données des caméras « %1 » appartient à un autre programme.</translation>
    </message>
    <message>
        <source>It was kept as "%1"; a new, empty camera database was started.</source>
        <translation>Elle a été conservée sous « %1 » ; une nouvelle base de données des caméras, vide, a été créée.</translation>
    </message>
</context>
</TS>
