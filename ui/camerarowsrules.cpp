/*
 * Compares the cameras shown with the cameras now, so that a list rebuilds only what changed.
 * RowsToKeep gives each current camera an old row or -1, and NewRuns groups the -1 entries into
 * insertions.
 */
#include "camerarowsrules.h"

#include <QHash>
#include <QString>

namespace camerarows {

bool SameRecord(const CKCameraInfoObj& a, const CKCameraInfoObj& b) {
    return a.m_strDID == b.m_strDID && a.m_strDeviceName == b.m_strDeviceName && a.m_strUserName == b.m_strUserName &&
           a.m_strPassword == b.m_strPassword && a.m_strDeviceType == b.m_strDeviceType &&
           a.m_strGroupName == b.m_strGroupName && a.m_strImagePath == b.m_strImagePath;
}

QVector<int> RowsToKeep(const QList<CKCameraInfoObj>& shown, const QList<CKCameraInfoObj>& now) {
    // A DID shown twice is matched by its first row; the second goes.
    QHash<QString, int> rowOf;
    // Walking backwards makes the lowest index of a repeated DID the last one inserted, and so the
    // one that stays.
    for (int i = shown.size() - 1; i >= 0; --i) rowOf.insert(shown.at(i).m_strDID, i);
    QVector<int> keep(now.size(), -1);
    int last = -1;
    for (int i = 0; i < now.size(); ++i) {
        // A row without a camera (no DID) never stays.
        const int row = now.at(i).m_strDID.isEmpty() ? -1 : rowOf.value(now.at(i).m_strDID, -1);
        // Since last starts at -1, this test also drops a row of -1 before shown.at could be
        // reached with it. Shown A, B, C and now B, A, C gives 1, -1, 2: A would have to move up,
        // so it is made anew.
        if (row <= last || !SameRecord(shown.at(row), now.at(i))) continue;
        keep[i] = row;
        last = row;
    }
    return keep;
}

QVector<Run> NewRuns(const QVector<int>& keep) {
    QVector<Run> runs;
    for (int i = 0; i < keep.size(); ++i) {
        if (keep.at(i) >= 0) continue;
        if (!runs.isEmpty() && runs.last().first + runs.last().count == i)
            ++runs.last().count;
        else
            runs.append(Run{i, 1});
    }
    return runs;
}

}  // namespace camerarows
