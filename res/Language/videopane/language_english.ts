<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Find Recordings</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>My Local Recordings</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>All Files(*.*);;a(*.*);;b(*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Camera connect succeed!</source>
        <translation>Camera connected!</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>Recording could not start!</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>Talk started!</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>Talk could not start!</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>Talk could not start! Someone else is talking, please wait a moment.</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>Camera disconnected!</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>You cannot change the video quality when recording!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Snapshot failed!</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>Recording stopped!</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>The folder is missing.</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>The folder is not writable.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>No picture yet.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>No microphone was found.</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>The microphone is in use or access to it is refused.</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>This camera sends pictures larger than this program shows (%1).</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>No video</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>This camera sends pictures that cannot be read.</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>Pictures too large</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>Pictures unreadable</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>This camera sends pictures too costly to show.</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>Pictures too costly</translation>
    </message>
</context>
</TS>
