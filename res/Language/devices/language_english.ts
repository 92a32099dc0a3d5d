<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Input Camera Name</source>
        <translation>Enter camera name</translation>
    </message>
    <message>
        <source>Input Camera ID</source>
        <translation>Enter camera ID</translation>
    </message>
    <message>
        <source>Input Username</source>
        <translation>Enter username</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Quit</source>
        <translation>Save &amp;&amp; Quit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAN Search</source>
        <translation>LAN Search</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Add Camera</translation>
    </message>
    <message>
        <source>DID</source>
        <translation>DID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Camera ID can not be empty!</source>
        <translation>Camera ID cannot be empty!</translation>
    </message>
    <message>
        <source>Camera name can not be empty!</source>
        <translation>Camera name cannot be empty!</translation>
    </message>
    <message>
        <source>User name can not be empty!</source>
        <translation>Username cannot be empty!</translation>
    </message>
    <message>
        <source>Camera ID can not contain '/', '\' or control characters, nor be "." or ".."!</source>
        <translation>Camera ID cannot contain '/', '\' or control characters, nor be "." or ".."!</translation>
    </message>
    <message>
        <source>Camera name can not contain control characters!</source>
        <translation>Camera name cannot contain control characters!</translation>
    </message>
    <message>
        <source>Save Failed! The device is exist!</source>
        <translation>Save failed! The device already exists!</translation>
    </message>
    <message>
        <source>Save Succeed!</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>Camera name is too long!</source>
        <translation>Camera name is too long!</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>Username is too long!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Password is too long!</translation>
    </message>
    <message>
        <source>At most %1 bytes.</source>
        <translation>At most %1 bytes.</translation>
    </message>
</context>
</TS>
