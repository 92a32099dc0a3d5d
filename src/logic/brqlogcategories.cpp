/*
 * Defines the logging categories the header declares.
 */
#include "brqlogcategories.h"

// No minimum level given, so debug lines start enabled.
Q_LOGGING_CATEGORY(lcSession, "vantrel.session")
Q_LOGGING_CATEGORY(lcLink, "vantrel.link")
Q_LOGGING_CATEGORY(lcRegistry, "vantrel.registry")
Q_LOGGING_CATEGORY(lcUi, "vantrel.ui")
