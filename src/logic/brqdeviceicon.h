// A camera's icon: the camera's own snapshot, saved as "<device icon folder>/<DID>.jpg" and drawn by
// the device library's cells and rows and the video page's camera list. It is stored no larger
// than any page draws it, and read back with a size check, so that a camera's oversized picture
// never stalls the pages that show it.
//
// The icons read are kept, decoded, with the bytes they were read from: the cells and rows that
// every page builds again share one copy of each, and a file is decoded again only when its bytes
// changed. Any thread may read an icon; one lock guards the kept icons and is held only to look one
// up or keep it, never while a file is read or decoded.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace brq {

// The largest box a page draws the icon in, with room to spare (the video page's list rows are
// about 250 x 150, the library's cells 150 x 180).
QSize DeviceIconBox();

// The icon made from the bytes of a camera's snapshot answer: measured first, refused beyond
// brq::PictureWithinLimit (null image, *declared holding the size it claimed), otherwise read
// straight at a size that fits the icon box.
QImage DeviceIconFromSnapshot(const char* data, int len, QSize* declared = nullptr);

// The stored icon of a camera: read scaled to the icon box when the file is larger (an icon saved
// before icons were bounded), ignored (null) when it is missing, unreadable or claims more than
// the limit. The DID goes through the DID path helper. Decoded once while the file's bytes stay
// as they were.
QImage LoadDeviceIcon(const QString& did);

// The icon file of a camera; empty for a DID that names no file of its own.
QString DeviceIconPath(const QString& did);

}  // namespace brq
