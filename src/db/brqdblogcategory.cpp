#include "brqdblogcategory.h"

Q_LOGGING_CATEGORY(lcDb, "vantrel.db")
