// The program's logging categories, one per area: the camera session, the device link as the
// session sees it, the registry (settings, folders, language) and the pages. Every line keeps
// its text; a category only lets a run switch an area's lines on or off (QT_LOGGING_RULES,
// e.g. "vantrel.session.debug=false"). The database manager has its own, in src/db.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcLink)
Q_DECLARE_LOGGING_CATEGORY(lcRegistry)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
