// Bounded camera icons.
#include "brqdeviceicon.h"

#include <QFile>

#include "brqcomfuncore.h"
#include "brqpicturereader.h"

namespace brq {

QSize DeviceIconBox() {
    return QSize(320, 240);
}

QImage DeviceIconFromSnapshot(const char* data, int len, QSize* declared) {
    QImage icon;
    ReadMeasuredPicture(data, len, "JPEG", ShrinkToFit(DeviceIconBox()), &icon, declared);
    return icon;
}

QImage LoadDeviceIcon(const QString& did) {
    const QString path = DeviceIconPath(did);
    if (path.isEmpty()) return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    QImage icon;
    ReadMeasuredPicture(&file, QByteArray(), ShrinkToFit(DeviceIconBox()), &icon);
    return icon;
}

QString DeviceIconPath(const QString& did) {
    // The DID comes from the user or a peer: only through the DID path helper.
    const QString base = BRQComFunCore::GetDIDSubPath(BRQComFunCore::GetMyAppDeviceIconPath(), did);
    return base.isEmpty() ? QString() : base + QStringLiteral(".jpg");
}

}  // namespace brq
