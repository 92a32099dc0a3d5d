<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>本地路径</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>关于软件</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>系统配置：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>开机启动时最小化</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>关闭时在后台运行</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>启动时连接所有设备</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAboutSoft</name>
    <message>
        <source>About Us:</source>
        <translation>关于我们：</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <source>API Version:</source>
        <translation>API版本：</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetLocalPath</name>
    <message>
        <source>Local Path:</source>
        <translation>本地路径：</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>抓拍、录像路径：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>有摄像机正在录像，请先停止录像再更改路径！</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>录像设置：</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>每个录像文件时长：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>覆盖旧录像文件</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>可用空间低于 x% 时停止录像。  </translation>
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
