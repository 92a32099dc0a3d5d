<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>Meine Geräte</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please choose device that you want to delete!</source>
        <translation>Bitte wählen Sie das Gerät, das Sie löschen möchten!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>Möchten Sie wirklich alle ausgewählten Kameras löschen?</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>Bitte wählen Sie genau ein Gerät zum Einstellen!</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>Diese Kameras konnten nicht gelöscht werden:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>Lokale Aufnahmen</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>Lokale Bilder</translation>
    </message>
</context>
</TS>
