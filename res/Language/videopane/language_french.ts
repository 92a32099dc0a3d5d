<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Rechercher les enregistrements</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>Mes enregistrements locaux</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>Tous les fichiers(*.*);;a(*.*);;b(*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Camera connect succeed!</source>
        <translation>Caméra connectée !</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>Échec du démarrage de l'enregistrement !</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>Interphone démarré !</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>Échec du démarrage de l'interphone !</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>Échec de l'interphone ! Quelqu'un l'utilise, veuillez patienter un instant</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>Caméra déconnectée !</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>Impossible de changer la qualité vidéo pendant l'enregistrement !</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Échec de la capture !</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>Enregistrement arrêté !</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>Le dossier est introuvable.</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>Le dossier n'est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>Impossible d'écrire le fichier.</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>Pas encore d'image.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Aucun microphone n'a été trouvé.</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>Le microphone est utilisé ailleurs ou son accès est refusé.</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>Cette caméra envoie des images plus grandes que ce que ce programme peut afficher (%1).</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Pas de vidéo</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>Cette caméra envoie des images illisibles.</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>Images trop grandes</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>Images illisibles</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>Cette caméra envoie des images trop coûteuses à afficher.</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>Images trop coûteuses</translation>
    </message>
</context>
</TS>
