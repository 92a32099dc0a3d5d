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

#include <functional>
#include <string>

#include "brqpicturereader.h"

namespace brq {

// The largest box a page draws the icon in, with room to spare (the video page's list rows are
// about 250 x 150, the library's cells 150 x 180).
QSize DeviceIconBox();

// The icon made from the bytes of a camera's snapshot answer (a JPEG), read as the live pictures
// are (brq::ReadJpegInto): measured first and refused beyond brq::PictureWithinLimit, bounded in
// scans, refused when its data is cut short or damaged, decoded by the JPEG library near the icon's
// size and scaled down smoothly to fit the icon box. Read: *icon holds it; anything else leaves it
// null. *declared (when given) receives the size the header declares, *why what was wrong; stop
// (when given) is asked while it decodes and ends the read (Stopped).
PictureRead DeviceIconFromSnapshot(const char* data, int len, QImage* icon, QSize* declared = nullptr,
                                   std::string* why = nullptr, const std::function<bool()>& stop = {});

// The stored icon of a camera: read scaled to the icon box when the file is larger (an icon saved
// before icons were bounded), ignored (null) when it is missing, unreadable or claims more than
// the limit. The DID goes through the DID path helper. Decoded once while the file's bytes stay
// as they were.
QImage LoadDeviceIcon(const QString& did);

// The icon file of a camera; empty for a DID that names no file of its own.
QString DeviceIconPath(const QString& did);

}  // namespace brq
