<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>Local Path</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>System</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>System Settings:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>Start with the system</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>Start minimized with the system</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>Keep running in the background when closed</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>Connect all devices at start</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAboutSoft</name>
    <message>
        <source>About Us:</source>
        <translation>About Us:</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>App Version:</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>API Version:</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetLocalPath</name>
    <message>
        <source>Local Path:</source>
        <translation>Local Path:</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>Snapshot and recording folder:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>A camera is recording: stop the recording before you change the folder!</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>Recording Settings:</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>Length of each recording file:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>Overwrite old recordings</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>Stop recording when free space is below x %.  </translation>
    </message>
    <message>
        <source>X=</source>
        <translation>X=</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>110</source>
        <translation>110</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
</context>
</TS>
