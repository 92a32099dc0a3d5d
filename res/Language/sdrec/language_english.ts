<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QKRemoteRecordLibraryControl</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordLibraryWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Get SDcard record infomation succeed!</source>
        <translation>SD card recordings received!</translation>
    </message>
    <message>
        <source>Get SDCard record failed!
 The device no sdcard!</source>
        <translation>Getting the SD card recordings failed!
 The device has no SD card!</translation>
    </message>
    <message>
        <source>Get SDCard record failed!</source>
        <translation>Getting the SD card recordings failed!</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>File Size（MB）</source>
        <translation>File Size (MB)</translation>
    </message>
    <message>
        <source>Time Length (Minute)</source>
        <translation>Length (Minutes)</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>all</source>
        <translation>All</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> Minute</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayer</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QKRemoteRecordPlayerControl</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
