<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>Saisir le nom de la caméra</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>Saisir l'ID de la caméra</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>Saisir le nom d'utilisateur</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>Enregistrer &amp;&amp; quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>Recherche LAN</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>»</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>ID appareil</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>L'ID de la caméra ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>Le nom de la caméra ne peut pas être vide !</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>Le nom d'utilisateur ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>L'ID de la caméra ne peut contenir ni '/', ni '\', ni caractère de contrôle, ni être "." ou ".." !</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>Le nom de la caméra ne peut pas contenir de caractère de contrôle !</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>Échec de l'enregistrement ! L'appareil existe déjà !</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>Enregistrement réussi !</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>Échec de l'enregistrement !</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>Le nom de la caméra est trop long !</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>Le nom d'utilisateur est trop long !</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Le mot de passe est trop long !</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>%1 octets au maximum.</translation>
    </message>
</context>
</TS>
