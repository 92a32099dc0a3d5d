// Which rows of a camera list stay when the list shows the registry's cameras again: a row whose
// camera record is unchanged, in the same order as before, keeps showing it; the other rows go and
// new ones are made. Plain functions, no widgets.
#pragma once

#include <QList>
#include <QVector>

#include "ckcamerainfoobj.h"

namespace camerarows {

// Every text of the two records alike.
bool SameRecord(const CKCameraInfoObj& a, const CKCameraInfoObj& b);

// For each camera of `now`, the index in `shown` of the row that keeps showing it, or -1 where a
// new row is made. The kept rows keep their order (each kept index above the one before); a row
// whose record changed, whose camera is gone or which would have to move before another goes; a
// camera without a DID always gets a new row.
QVector<int> RowsToKeep(const QList<CKCameraInfoObj>& shown, const QList<CKCameraInfoObj>& now);

// The runs of new rows in `keep` (RowsToKeep's answer), each as the index of its first row and its
// length, in order: a list takes each run in one insertion.
struct Run {
    int first = 0;
    int count = 0;
};
QVector<Run> NewRuns(const QVector<int>& keep);

}  // namespace camerarows
