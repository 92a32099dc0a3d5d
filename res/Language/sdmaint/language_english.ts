<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QFormSDRecord</name>
    <message>
        <source>SDCard Record:</source>
        <translation>SD Card Recording:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Record Resultion:</source>
        <translation>Recording Resolution:</translation>
    </message>
    <message>
        <source>Record Audio:</source>
        <translation>Record Audio:</translation>
    </message>
    <message>
        <source>Record File Length:</source>
        <translation>Recording File Length:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Set sdcard infomation failed!</source>
        <translation>Setting the SD card information failed!</translation>
    </message>
    <message>
        <source>Set sdcard infomation succeed!</source>
        <translation>SD card information set successfully!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>QFormDeviceMaintain</name>
    <message>
        <source>Device Maintain:</source>
        <translation>Device Maintenance:</translation>
    </message>
    <message>
        <source>Recover Default Value</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Restart Device</translation>
    </message>
    <message>
        <source>Hard Update:</source>
        <translation>Firmware Update:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Device updating, Make sure the power on</source>
        <translation>Updating the device: keep the power on</translation>
    </message>
    <message>
        <source>System bin file%1</source>
        <translation>Firmware files %1</translation>
    </message>
</context>
<context>
    <name>BRQDrawTimeTableUI</name>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
</context>
</TS>
