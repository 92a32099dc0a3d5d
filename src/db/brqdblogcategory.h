// The database manager's logging category ("vantrel.db"). Its standard-output lines (the rows it
// reads, the SQLite versions) follow the category's debug switch too; exceptions its warning one.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDb)
