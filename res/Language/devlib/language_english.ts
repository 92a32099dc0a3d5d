<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>My Devices</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Please choose device that you want to delete!</source>
        <translation>Please choose the devices you want to delete!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>Are you sure you want to delete all the selected cameras?</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>Please choose exactly one device to set up!</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>These cameras could not be deleted:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>Local Record</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>Local Image</translation>
    </message>
</context>
</TS>
