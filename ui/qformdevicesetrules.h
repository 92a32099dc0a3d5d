// Decisions of the device library page, its icon cells and list rows: the grid's shape, how a
// camera's name and status show, the count button texts and which checked cameras Set and Delete
// act on. Plain functions, no widgets.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ckcamerainfoobj.h"
#include "jqp2p_api.h"

namespace devlib {

const int kCellWidth = 150;
const int kCellHeight = 180;
const int kConnectedStatus = JQP2P_STATUS_CONNECTED;

struct GridShape {
    int rows = 1;
    int columns = 0;
};

// Cameras laid out row by row in cells of kCellWidth. At least one column whatever the width,
// so a grid not yet laid out (or narrower than one cell) still shows every camera. No camera:
// one row, no column.
GridShape GridFor(int cameras, int gridWidth);

// Row and column of the camera at `index` in a grid of `columns` columns (columns >= 1).
inline int GridRowOf(int index, int columns) {
    return columns > 0 ? index / columns : 0;
}
inline int GridColumnOf(int index, int columns) {
    return columns > 0 ? index % columns : 0;
}

// The property the device library's style sheet draws a cell's or row's name and status by
// ("device_manager.css"): the name bold green when "connected", bold red when "notConnected"; the
// status label small and green once it is "status". A label without it keeps the default look.
const char* const kStyleStateProperty = "look";
const char* const kStatusLabelState = "status";
// The name's state by the camera's status.
QString NameStateFor(int status);

// "<prefix>:(<n>)" and "<prefix>:<n>", the prefix already translated.
QString RecordCountText(const QString& prefix, int count);
QString ImageCountText(const QString& prefix, int count);

// The DIDs Delete removes, in scan order: records with an empty DID are skipped.
QStringList DIDsToDelete(const QList<CKCameraInfoObj>& checked);

// The camera Set opens: the DID when exactly one camera is checked, empty otherwise.
QString DIDToSet(const QList<CKCameraInfoObj>& checked);

}  // namespace devlib
