<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>Mes appareils</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please choose device that you want to delete!</source>
        <translation>Veuillez choisir l'appareil à supprimer !</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>Voulez-vous vraiment supprimer toutes les caméras sélectionnées ?</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>Veuillez choisir un seul appareil à régler !</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>Ces caméras n'ont pas pu être supprimées :</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>Enregistrements locaux</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>Images locales</translation>
    </message>
</context>
</TS>
