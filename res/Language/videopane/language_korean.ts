<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QFormVideoPlayRightTreeItem</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>녹화 찾기</translation>
    </message>
    <message>
        <source>My Local Record</source>
        <translation>내 로컬 녹화</translation>
    </message>
    <message>
        <source>All Files(*.*);;a(*.*);;b(*.*)</source>
        <translation>모든 파일(*.*);;a(*.*);;b(*.*)</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Camera connect succeed!</source>
        <translation>카메라 연결 성공!</translation>
    </message>
    <message>
        <source>Start record failed!</source>
        <translation>녹화 시작 실패!</translation>
    </message>
    <message>
        <source>Start talk succeed!</source>
        <translation>대화 시작 성공!</translation>
    </message>
    <message>
        <source>Start talk failed!</source>
        <translation>대화 시작 실패!</translation>
    </message>
    <message>
        <source>Start talk failed! Please wait a monment for someone are using the talk</source>
        <translation>대화 시작 실패! 다른 사람이 사용 중이니 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>Camera disconnected!</source>
        <translation>카메라 연결 끊김!</translation>
    </message>
    <message>
        <source>You cannot change the video quality when recording!</source>
        <translation>녹화 중에는 화질을 변경할 수 없습니다!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>스냅샷 실패!</translation>
    </message>
    <message>
        <source>Recording stopped!</source>
        <translation>녹화가 중지되었습니다!</translation>
    </message>
    <message>
        <source>The folder is missing.</source>
        <translation>폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The folder is not writable.</source>
        <translation>폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>No picture yet.</source>
        <translation>아직 화면이 없습니다.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>마이크를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The microphone is in use or access to it is refused.</source>
        <translation>마이크가 사용 중이거나 접근이 거부되었습니다.</translation>
    </message>
    <message>
        <source>This camera sends pictures larger than this program shows (%1).</source>
        <translation>이 카메라는 이 프로그램이 표시할 수 있는 것보다 큰 영상을 보냅니다(%1).</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>영상 없음</translation>
    </message>
    <message>
        <source>This camera sends pictures that cannot be read.</source>
        <translation>이 카메라가 보내는 영상을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Pictures too large</source>
        <translation>영상이 너무 큼</translation>
    </message>
    <message>
        <source>Pictures unreadable</source>
        <translation>영상을 읽을 수 없음</translation>
    </message>
    <message>
        <source>This camera sends pictures too costly to show.</source>
        <translation>이 카메라가 보내는 영상은 표시하기에 처리 비용이 너무 큽니다.</translation>
    </message>
    <message>
        <source>Pictures too costly</source>
        <translation>영상 처리 비용 과다</translation>
    </message>
</context>
</TS>
