<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QBRQCamera</name>
    <message>
        <source>Status unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Initialing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>ConnectFailed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>InvalidID</source>
        <translation>ID invalide</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Connect timeout</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Invalid App</source>
        <translation>Application invalide</translation>
    </message>
    <message>
        <source>Exceed max user</source>
        <translation>Nombre maximal d'utilisateurs dépassé</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
</context>
</TS>
