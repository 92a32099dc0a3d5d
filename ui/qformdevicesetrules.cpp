/*
 * Works out the grid's shape, the label states and texts, and the DIDs to act on, from the
 * arguments and the header's constants alone.
 */
#include "qformdevicesetrules.h"

namespace devlib {

GridShape GridFor(int cameras, int gridWidth) {
    GridShape shape;
    if (cameras <= 0) return shape;
    const int fit = gridWidth > 0 ? gridWidth / kCellWidth : 0;
    const int columns = fit < 1 ? 1 : fit;
    if (cameras <= columns) {
        shape.columns = cameras;
        return shape;
    }
    shape.columns = columns;
    // Rounds up for a part-filled last row: a width of 400 gives 400 / 150 = 2 columns, so 5
    // cameras take 2 + 1 = 3 rows.
    shape.rows = cameras / columns + (cameras % columns != 0 ? 1 : 0);
    return shape;
}

QString NameStateFor(int status) {
    return status == kConnectedStatus ? QStringLiteral("connected") : QStringLiteral("notConnected");
}

QString RecordCountText(const QString& prefix, int count) {
    return prefix + QStringLiteral(":(%1)").arg(count);
}

QString ImageCountText(const QString& prefix, int count) {
    return prefix + QStringLiteral(":%1").arg(count);
}

QStringList DIDsToDelete(const QList<CKCameraInfoObj>& checked) {
    QStringList dids;
    for (const CKCameraInfoObj& info : checked) {
        if (!info.m_strDID.isEmpty()) dids.append(info.m_strDID);
    }
    return dids;
}

QString DIDToSet(const QList<CKCameraInfoObj>& checked) {
    return checked.size() == 1 ? checked.first().m_strDID : QString();
}

}  // namespace devlib
