<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QFormSystemSet</name>
    <message>
        <source>Local Path</source>
        <translation>本地路徑</translation>
    </message>
    <message>
        <source>Record Set</source>
        <translation>錄影設定</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>系統配置</translation>
    </message>
    <message>
        <source>About Soft</source>
        <translation>關於軟體</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetAutoRestart</name>
    <message>
        <source>System Configure:</source>
        <translation>系統配置：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Auto Restart with System start</source>
        <translation>開機自動啟動</translation>
    </message>
    <message>
        <source>Make the minimum when restart with system</source>
        <translation>開機啟動時最小化</translation>
    </message>
    <message>
        <source>Make app run in background when close it</source>
        <translation>關閉時在背景執行</translation>
    </message>
    <message>
        <source>Connect all devices when app start</source>
        <translation>啟動時連接所有裝置</translation>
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
        <translation>關於我們：</translation>
    </message>
    <message>
        <source>App Version:</source>
        <translation>軟體版本：</translation>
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
        <translation>本地路徑：</translation>
    </message>
    <message>
        <source>Snap, Record Path:</source>
        <translation>抓拍、錄影路徑：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Some camera is recording,please turn off the recording before you change the path!</source>
        <translation>有攝影機正在錄影，請先停止錄影再更改路徑！</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
    </message>
</context>
<context>
    <name>QFormSystemSetRecordSet</name>
    <message>
        <source>Record Setting:</source>
        <translation>錄影設定：</translation>
    </message>
    <message>
        <source>Every Record file length:</source>
        <translation>每個錄影檔時長：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Recover Record Files</source>
        <translation>覆蓋舊錄影檔</translation>
    </message>
    <message>
        <source>Stop record when free space less than percent of x.  </source>
        <translation>可用空間低於 x% 時停止錄影。  </translation>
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
