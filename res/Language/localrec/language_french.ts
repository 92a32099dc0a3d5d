<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QKLocalRecordLibraryWidget</name>
    <message>
        <source>Tip</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please choose files that you want to delete!</source>
        <translation>Veuillez choisir les fichiers à supprimer !</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected files!</source>
        <translation>Voulez-vous vraiment supprimer tous les fichiers sélectionnés ?</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>Mes enregistrements locaux</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>Tous les fichiers(*.*);;a(*.*);;b(*.*)</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Chercher un enregistrement</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordLibraryControl</name>
    <message>
        <source>Icon</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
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
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Parcourir les fichiers</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordPlayer</name>
    <message>
        <source>Open Movie</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
</context>
</TS>
