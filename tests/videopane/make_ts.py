#!/usr/bin/env python3
# Writes the ten translation files of the live panes and the camera row (res/Language/videopane).
import os
from xml.sax.saxutils import escape

LANGS = [
    ("language_cn", "zh_CN"), ("language_english", "en_US"), ("language_tradtionChinese", "zh_TW"),
    ("language_french", "fr_FR"), ("language_korean", "ko_KR"), ("language_janpanese", "ja_JP"),
    ("language_portuguese", "pt_PT"), ("language_german", "de_DE"), ("language_russian", "ru_RU"),
    ("language_spanish", "es_ES"),
]
ORDER = ["cn", "tw", "fr", "ko", "ja", "pt", "de", "ru", "es"]
T = {
 "VideoWidget": [
  ("Middle", ["中", "中", "Moyenne", "중간", "中", "Média", "Mittel", "Средне", "Media"]),
  ("High", ["高", "高", "Haute", "높음", "高", "Alta", "Hoch", "Высоко", "Alta"]),
  ("Low", ["低", "低", "Basse", "낮음", "低", "Baixa", "Niedrig", "Низко", "Baja"]),
  ("Camera connect succeed!", ["摄像机连接成功！", "攝影機連線成功！", "Caméra connectée !", "카메라 연결 성공!",
    "カメラの接続に成功しました！", "Câmara ligada com sucesso!", "Kamera erfolgreich verbunden!",
    "Камера успешно подключена!", "¡Cámara conectada con éxito!"]),
  ("Start record failed!", ["开始录像失败！", "開始錄影失敗！", "Échec du démarrage de l'enregistrement !",
    "녹화 시작 실패!", "録画を開始できませんでした！", "Falha ao iniciar a gravação!",
    "Aufnahme konnte nicht gestartet werden!", "Не удалось начать запись!", "¡No se pudo iniciar la grabación!"]),
  ("Start talk succeed!", ["开始对讲成功！", "開始對講成功！", "Interphone démarré !", "대화 시작 성공!",
    "通話を開始しました！", "Intercomunicação iniciada!", "Gegensprechen gestartet!",
    "Переговоры начаты!", "¡Intercomunicador iniciado!"]),
  ("Start talk failed!", ["开始对讲失败！", "開始對講失敗！", "Échec du démarrage de l'interphone !",
    "대화 시작 실패!", "通話を開始できませんでした！", "Falha ao iniciar a intercomunicação!",
    "Gegensprechen konnte nicht gestartet werden!", "Не удалось начать переговоры!",
    "¡No se pudo iniciar el intercomunicador!"]),
  ("Start talk failed! Please wait a monment for someone are using the talk",
   ["开始对讲失败！有人正在使用对讲，请稍候", "開始對講失敗！有人正在使用對講，請稍候",
    "Échec de l'interphone ! Quelqu'un l'utilise, veuillez patienter un instant",
    "대화 시작 실패! 다른 사람이 사용 중이니 잠시 기다려 주세요",
    "通話を開始できませんでした！他の人が使用中です。しばらくお待ちください",
    "Falha na intercomunicação! Alguém a está a usar, aguarde um momento",
    "Gegensprechen fehlgeschlagen! Jemand benutzt es gerade, bitte einen Moment warten",
    "Не удалось начать переговоры! Канал занят, подождите немного",
    "¡Falló el intercomunicador! Alguien lo está usando, espere un momento"]),
  ("Camera disconnected!", ["摄像机已断开！", "攝影機已斷線！", "Caméra déconnectée !", "카메라 연결 끊김!",
    "カメラが切断されました！", "Câmara desligada!", "Kamera getrennt!", "Камера отключена!",
    "¡Cámara desconectada!"]),
  ("You cannot change the video quality when recording!",
   ["录像时不能修改画质！", "錄影時不能修改畫質！",
    "Impossible de changer la qualité vidéo pendant l'enregistrement !",
    "녹화 중에는 화질을 변경할 수 없습니다!", "録画中は画質を変更できません！",
    "Não é possível alterar a qualidade durante a gravação!",
    "Die Bildqualität kann während der Aufnahme nicht geändert werden!",
    "Нельзя менять качество видео во время записи!",
    "¡No se puede cambiar la calidad del vídeo mientras se graba!"]),
 ],
 "QFormVideoPlayRightTreeItem": [
  ("Play", ["播放", "播放", "Lire", "재생", "再生", "Reproduzir", "Abspielen", "Воспроизвести", "Reproducir"]),
  ("Stop", ["停止", "停止", "Arrêter", "정지", "停止", "Parar", "Stoppen", "Остановить", "Detener"]),
  ("Connect", ["连接", "連線", "Connecter", "연결", "接続", "Ligar", "Verbinden", "Подключить", "Conectar"]),
  ("Disconnect", ["断开", "斷線", "Déconnecter", "연결 해제", "切断", "Desligar", "Trennen", "Отключить",
    "Desconectar"]),
  ("Find Record", ["查找录像", "查找錄影", "Rechercher les enregistrements", "녹화 찾기", "録画を探す",
    "Procurar gravações", "Aufnahmen suchen", "Найти записи", "Buscar grabaciones"]),
  ("My Local Record", ["我的本地录像", "我的本機錄影", "Mes enregistrements locaux", "내 로컬 녹화",
    "ローカル録画", "As minhas gravações locais", "Meine lokalen Aufnahmen", "Мои локальные записи",
    "Mis grabaciones locales"]),
  ("All Files(*.*);;a(*.*);;b(*.*)", ["所有文件(*.*);;a(*.*);;b(*.*)", "所有檔案(*.*);;a(*.*);;b(*.*)",
    "Tous les fichiers(*.*);;a(*.*);;b(*.*)", "모든 파일(*.*);;a(*.*);;b(*.*)",
    "すべてのファイル(*.*);;a(*.*);;b(*.*)", "Todos os ficheiros(*.*);;a(*.*);;b(*.*)",
    "Alle Dateien(*.*);;a(*.*);;b(*.*)", "Все файлы(*.*);;a(*.*);;b(*.*)",
    "Todos los archivos(*.*);;a(*.*);;b(*.*)"]),
 ],
}

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "..", "res", "Language", "videopane")
for base, code in LANGS:
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", f'<TS version="2.1" language="{code}">']
    for ctx in sorted(T):
        lines.append("<context>")
        lines.append(f"    <name>{ctx}</name>")
        for src, tr in T[ctx]:
            text = src if base == "language_english" else tr[ORDER.index({
                "language_cn": "cn", "language_tradtionChinese": "tw", "language_french": "fr",
                "language_korean": "ko", "language_janpanese": "ja", "language_portuguese": "pt",
                "language_german": "de", "language_russian": "ru", "language_spanish": "es"}[base])]
            lines.append("    <message>")
            lines.append(f"        <source>{escape(src)}</source>")
            lines.append(f"        <translation>{escape(text)}</translation>")
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    with open(os.path.join(out, base + ".ts"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
