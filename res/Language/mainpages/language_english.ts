<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BRQComTipDialog</name>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
</context>
<context>
    <name>BRQQRDialog</name>
    <message>
        <source>Make QR for %1</source>
        <translation>QR Code for %1</translation>
    </message>
</context>
<context>
    <name>QFormImageManager</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>My Video</source>
        <translation>My Video</translation>
    </message>
    <message>
        <source>Local Photo</source>
        <translation>Local Photo</translation>
    </message>
    <message>
        <source>Cloud Photo</source>
        <translation>Cloud Photo</translation>
    </message>
</context>
<context>
    <name>QFormMessageManager</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message Events</source>
        <translation>Message Events</translation>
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
        <source>Motion Alarm</source>
        <translation>Motion Alarm</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>Input Alarm</translation>
    </message>
    <message>
        <source>Audio Alarm</source>
        <translation>Audio Alarm</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Alarm Type</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Receive one motion alarm</source>
        <translation>Received a motion alarm</translation>
    </message>
    <message>
        <source>Receive one input alarm</source>
        <translation>Received an input alarm</translation>
    </message>
    <message>
        <source>Receive one audio alarm</source>
        <translation>Received an audio alarm</translation>
    </message>
</context>
<context>
    <name>QWebDeviceSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>QWebHomePageObj</name>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Get Info succeed! 
 username:%1
 password:%2</source>
        <translation>Got the information!
 username: %1
 password: %2</translation>
    </message>
</context>
<context>
    <name>QWebLocalPage</name>
    <message>
        <source>JavaScript Alert</source>
        <translation>JavaScript Alert</translation>
    </message>
</context>
<context>
    <name>QWebSystemSetObj</name>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
</context>
</TS>
