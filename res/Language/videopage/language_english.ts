<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>My Devices</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>Live Stream</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>Local Recordings</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Camera Recordings</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>This camera is playing already, please choose another!</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>No play window is left: stop one video before you start another!</translation>
    </message>
</context>
</TS>
