<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QKPresetBitComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>QKVideoColorComboxItem</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>QKVideoColorControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Color Ajust</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Contrast change:%1</source>
        <translation>Contraste modifié : %1</translation>
    </message>
    <message>
        <source>Brightness change:%1</source>
        <translation>Luminosité modifiée : %1</translation>
    </message>
</context>
<context>
    <name>QKVideoControlSelectAllWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Play/Stop all</source>
        <translation>Tout lire/arrêter</translation>
    </message>
</context>
<context>
    <name>QKVideoPresetBitControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>PresetBit</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Preset1</source>
        <translation>Préréglage 1</translation>
    </message>
    <message>
        <source>Preset2</source>
        <translation>Préréglage 2</translation>
    </message>
    <message>
        <source>Preset3</source>
        <translation>Préréglage 3</translation>
    </message>
    <message>
        <source>Preset4</source>
        <translation>Préréglage 4</translation>
    </message>
    <message>
        <source>Preset5</source>
        <translation>Préréglage 5</translation>
    </message>
    <message>
        <source>Preset6</source>
        <translation>Préréglage 6</translation>
    </message>
    <message>
        <source>Preset7</source>
        <translation>Préréglage 7</translation>
    </message>
    <message>
        <source>Preset8</source>
        <translation>Préréglage 8</translation>
    </message>
    <message>
        <source>Preset9</source>
        <translation>Préréglage 9</translation>
    </message>
    <message>
        <source>Preset10</source>
        <translation>Préréglage 10</translation>
    </message>
    <message>
        <source>Preset11</source>
        <translation>Préréglage 11</translation>
    </message>
    <message>
        <source>Preset12</source>
        <translation>Préréglage 12</translation>
    </message>
    <message>
        <source>Preset13</source>
        <translation>Préréglage 13</translation>
    </message>
    <message>
        <source>Preset14</source>
        <translation>Préréglage 14</translation>
    </message>
    <message>
        <source>Preset15</source>
        <translation>Préréglage 15</translation>
    </message>
    <message>
        <source>Preset16</source>
        <translation>Préréglage 16</translation>
    </message>
</context>
<context>
    <name>QKVideoTypeControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Vidéo en direct</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Enregistrements locaux</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Enregistrements distants</translation>
    </message>
</context>
<context>
    <name>QKVideoWndSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>One Window</source>
        <translation>Une fenêtre</translation>
    </message>
    <message>
        <source>Four Window</source>
        <translation>Quatre fenêtres</translation>
    </message>
    <message>
        <source>Nine Window</source>
        <translation>Neuf fenêtres</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
</TS>
