// Helpers of the pane, grid and row tests: cameras registered in the real registry (temporary
// folders) that connect on the fake device link, and MJPEG frames of one colour.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <cstring>
#include <initializer_list>
#include <string>

#include "brqcomtipdialog.h"
#include "ckcamerainfoobj.h"
#include "fakelink.h"
#include "qbrqcamera.h"
#include "qkcameramanager.h"
#include "uitest.h"
#include "videowidget.h"

namespace videopane {

// Paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The object names of a pane's bar and its four arrows.
inline constexpr const char* kControlNames[] = {"VideoPlayerMenuControlBarBgWidget", "btnPTZUp", "btnPTZDown",
                                                "btnPTZLeft", "btnPTZRight"};

inline QKCameraManager* Registry() {
    return QKCameraManager::GetInstance();
}
inline QBRQCamera* Camera(const QString& did) {
    return Registry()->GetCameraControllerObjByID(did);
}

// Registers the camera; it connects at once (status 11 from the fake link). It offers the
// resolution codes given (at most three), in order.
inline bool AddCamera(const QString& did, const QString& name, std::initializer_list<uint8_t> resolutions = {4, 2}) {
    JQP2P_AV_PARAMETER av{};
    av.nVideoCodec = JQP2P_CODEC_MJPEG;
    av.nAudioCodec = JQP2P_CODEC_G711;
    std::memset(av.byResolution, 0xFF, sizeof av.byResolution);
    size_t at = 0;
    for (uint8_t code : resolutions)
        if (at < sizeof av.byResolution) av.byResolution[at++] = code;
    std::memset(av.byReserved, 0xFF, sizeof av.byReserved);
    fakelink::SetAVParameter(av, 0);
    fakelink::SetConnectStatuses({JQP2P_STATUS_CONNECTED});
    CKCameraInfoObj info;
    info.m_strDID = did;
    info.m_strDeviceName = name;
    info.m_strUserName = "admin";
    info.m_strPassword = "secret";
    if (!Registry()->InsertOneCameraInfo(info)) return false;
    return jqtest::WaitFor([&] {
        QBRQCamera* c = Camera(did);
        return c != nullptr && c->GetCameraConnectStatus() == JQP2P_STATUS_CONNECTED;
    });
}

inline void RemoveCameras(const QStringList& dids) {
    for (const QString& did : dids) Registry()->DeleteCameraInfoByDID(did);
}

inline QByteArray Jpeg(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

inline bool DeliverJpeg(const QString& did, const QByteArray& jpeg, uint32_t time = 0) {
    BRQ_STREAM_HEAD head{};
    head.nCodec = JQP2P_CODEC_MJPEG;
    head.byFrameType = JQ_AV_FRAME_JPEG;
    head.nLen = static_cast<uint32_t>(jpeg.size());
    head.nTimestamp = time;
    return fakelink::DeliverFrame(did.toStdString(), head, jpeg.constData(), head.nLen);
}

inline bool Near(QRgb p, QColor c, int tolerance = 40) {
    return std::abs(qRed(p) - c.red()) <= tolerance && std::abs(qGreen(p) - c.green()) <= tolerance &&
           std::abs(qBlue(p) - c.blue()) <= tolerance;
}

// Sends frames of the colour until `shown` holds (each wait bounded).
template <typename Pred>
bool FeedUntil(const QString& did, QColor colour, Pred shown, int w = 1280, int h = 720) {
    const QByteArray jpeg = Jpeg(w, h, colour);
    for (int i = 0; i < 100; ++i) {
        if (!DeliverJpeg(did, jpeg, static_cast<uint32_t>(i) * 40u)) return false;
        if (jqtest::WaitFor(shown, 100)) return true;
    }
    return false;
}

// The file name of the picture a look put on a button.
inline QString PictureName(const QWidget* w) {
    const QString sheet = w->styleSheet();
    const int slash = sheet.lastIndexOf('/');
    const int end = sheet.lastIndexOf(')');
    return slash < 0 || end < slash ? QString() : sheet.mid(slash + 1, end - slash - 1);
}

inline int CountFiles(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::Files).size();
}

inline size_t CountSendMsgOf(const QString& did, int msg) {
    size_t n = 0;
    for (const fakelink::Call& c : fakelink::Calls(fakelink::Call::SendMsg, msg))
        n += c.did == did.toStdString() ? 1u : 0u;
    return n;
}

// The application's language as the settings page sets it; every window has had its language
// change when this returns.
inline void SetLanguage(int type) {
    Registry()->SetTheAppLanguage(type);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// While it lives, the pane's notices stay up until the test takes them down
// (slot_hideTheWaitProgressDialog): the notice's own period, a second that the tests' time factor
// does not scale, could end one before a slow machine looks at it. It swallows the ticks of the
// notice's close timer, also of a notice the pane makes later.
class NoticeHold : public QObject {
public:
    explicit NoticeHold(VideoWidget* pane) : pane_(pane) { QCoreApplication::instance()->installEventFilter(this); }
    ~NoticeHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    NoticeHold(const NoticeHold&) = delete;
    NoticeHold& operator=(const NoticeHold&) = delete;
    bool eventFilter(QObject* watched, QEvent* e) override {
        return e->type() == QEvent::Timer && pane_ != nullptr && pane_->Notice() != nullptr &&
               watched == &pane_->Notice()->closeTimer();
    }

private:
    QPointer<VideoWidget> pane_;
};

// The text of the pane's notice while it shows, otherwise empty.
inline QString NoticeText(VideoWidget* pane) {
    if (pane->Notice() == nullptr || !pane->Notice()->isVisible()) return QString();
    for (QLabel* label : pane->Notice()->findChildren<QLabel*>())
        if (label->isVisibleTo(pane->Notice()) && !label->text().isEmpty()) return label->text();
    return QString();
}

}  // namespace videopane
