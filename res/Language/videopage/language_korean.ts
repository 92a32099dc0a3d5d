<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QFormVideoManager</name>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 뒤로</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>내 장치</translation>
    </message>
    <message>
        <source>Living Stream</source>
        <translation>실시간 영상</translation>
    </message>
    <message>
        <source>Local Record</source>
        <translation>로컬 녹화</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>원격 녹화</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The Camera is playing, please try another!</source>
        <translation>이 카메라는 이미 재생 중입니다. 다른 카메라를 선택하세요!</translation>
    </message>
    <message>
        <source>There no play window leave, you should turn off one video before you start anohter!</source>
        <translation>남은 재생 창이 없습니다. 다른 영상을 시작하기 전에 영상 하나를 끄세요!</translation>
    </message>
</context>
</TS>
