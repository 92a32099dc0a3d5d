<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QFormDeviceManager</name>
    <message>
        <source>My Devices</source>
        <translation>내 장치</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Please choose device that you want to delete!</source>
        <translation>삭제할 장치를 선택하세요!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Are you sure to delete all the selected cameras!</source>
        <translation>선택한 카메라를 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Please choose one device that you want to set!</source>
        <translation>설정할 장치를 하나만 선택하세요!</translation>
    </message>
    <message>
        <source>These cameras could not be deleted:</source>
        <translation>다음 카메라를 삭제하지 못했습니다:</translation>
    </message>
</context>
<context>
    <name>QFormDeviceSetTreeItem</name>
    <message>
        <source>Local Record</source>
        <translation>로컬 녹화</translation>
    </message>
    <message>
        <source>Local Image</source>
        <translation>로컬 이미지</translation>
    </message>
</context>
</TS>
