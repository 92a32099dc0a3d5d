// Bounded camera icons.
#include "brqdeviceicon.h"

#include <QFile>
#include <QHash>

#include <memory>
#include <mutex>

#include "brqcomfuncore.h"
#include "jqvideo.h"

namespace brq {

namespace {

struct KeptIcon {
    QByteArray bytes;
    QImage icon;
};

// A larger file (never one the client saved) is read as it always was, and not kept.
constexpr qint64 kKeptBytesBound = 1 << 20;
// Beyond so many kept icons, those no page shows any more (only kept here) are dropped.
constexpr int kKeptIconsBound = 64;

std::mutex g_keptLock;
QHash<QString, KeptIcon>& Kept() {
    // Never destroyed: any thread may read an icon while the process exits.
    static QHash<QString, KeptIcon>& kept = *new QHash<QString, KeptIcon>;
    return kept;
}

void Forget(const QString& path) {
    std::lock_guard<std::mutex> lock(g_keptLock);
    Kept().remove(path);
}

}  // namespace

QSize DeviceIconBox() {
    return QSize(320, 240);
}

PictureRead DeviceIconFromSnapshot(const char* data, int len, QImage* icon, QSize* declared, std::string* why,
                                   const std::function<bool()>& stop) {
    if (icon != nullptr) *icon = QImage();
    if (why != nullptr) why->clear();
    QSize size;
    std::string measured;
    const PictureRead header = MeasureJpeg(data, len, &size, &measured);
    if (declared != nullptr) *declared = size;
    if (header != PictureRead::Read) {
        if (why != nullptr) *why = header == PictureRead::TooLarge ? "larger than a camera may send" : measured;
        return header;
    }
    const QSize wanted = ShrinkToFit(DeviceIconBox())(size);
    // A scaler only where the library does not decode at the icon's size itself.
    std::unique_ptr<JQVideoScaler, void (*)(JQVideoScaler*)> scaler(
        nullptr, [](JQVideoScaler* s) { JQVideo_DestroyScaler(&s); });
    if (PlanJpegRead(size, wanted).way == JpegReadPlan::Way::Scaled) {
        JQVideoScaler* made = nullptr;
        if (JQVideo_CreateScaler(&made) != 1 || made == nullptr) {
            if (why != nullptr) *why = "no scaler";
            return PictureRead::NotAPicture;
        }
        scaler.reset(made);
    }
    QImage scratch;
    QImage picture;
    const PictureRead read = ReadJpegInto(data, len, wanted, &scratch, scaler.get(), &picture, stop, why);
    if (read == PictureRead::Read && icon != nullptr) *icon = picture;
    return read;
}

QImage LoadDeviceIcon(const QString& did) {
    const QString path = DeviceIconPath(did);
    if (path.isEmpty()) return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Forget(path);
        return QImage();
    }
    QImage icon;
    if (file.size() > kKeptBytesBound) {
        Forget(path);
        ReadMeasuredPicture(&file, QByteArray(), ShrinkToFit(DeviceIconBox()), &icon);
        return icon;
    }
    // Reading the bytes costs far less than decoding them again.
    const QByteArray bytes = file.readAll();
    {
        std::lock_guard<std::mutex> lock(g_keptLock);
        const auto it = Kept().constFind(path);
        if (it != Kept().constEnd() && it->bytes == bytes) return it->icon;
    }
    ReadMeasuredPicture(bytes.constData(), bytes.size(), QByteArray(), ShrinkToFit(DeviceIconBox()), &icon);
    std::lock_guard<std::mutex> lock(g_keptLock);
    QHash<QString, KeptIcon>& kept = Kept();
    if (kept.size() >= kKeptIconsBound) {
        for (auto it = kept.begin(); it != kept.end();) {
            if (it->icon.isNull() || it->icon.isDetached())
                it = kept.erase(it);
            else
                ++it;
        }
    }
    kept.insert(path, KeptIcon{bytes, icon});
    return icon;
}

QString DeviceIconPath(const QString& did) {
    // The DID comes from the user or a peer: only through the DID path helper.
    const QString base = BRQComFunCore::GetDIDSubPath(BRQComFunCore::GetMyAppDeviceIconPath(), did);
    return base.isEmpty() ? QString() : base + QStringLiteral(".jpg");
}

}  // namespace brq
