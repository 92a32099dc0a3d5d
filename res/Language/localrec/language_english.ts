<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QKLocalRecordLibraryWidget</name>
    <message>
        <source>Tip</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Please choose files that you want to delete!</source>
        <translation>Please choose the files you want to delete!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected files!</source>
        <translation>Are you sure you want to delete all the selected files?</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>My Local Recordings</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>All Files(*.*);;a(*.*);;b(*.*)</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Find Recordings</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordLibraryControl</name>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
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
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Find Files</translation>
    </message>
</context>
<context>
    <name>QKLocalRecordPlayer</name>
    <message>
        <source>Open Movie</source>
        <translation>Open Video</translation>
    </message>
</context>
</TS>
