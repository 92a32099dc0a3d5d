#include "ckcamerainfoobj.h"

#include <QDebug>
#include <QLoggingCategory>

namespace {
// The camera records belong to the registry and log under its category.
Q_LOGGING_CATEGORY(lcRecords, "vantrel.registry")
}  // namespace

CKCameraInfoObj::~CKCameraInfoObj() {
    qCDebug(lcRecords) << "析构函数调用：--~CKCameraInfoObj()";
}
