// A named pipe that takes nothing: a test's stand-in for a stream nobody reads.
#pragma once

#include <QByteArray>

namespace jqtest {

// Writes into the named pipe `name` (its reader must be open already) until it takes no more; true
// when it is full. From then on a blocking write to it waits for good, a non-blocking one fails.
bool FillTheFifo(const QByteArray& name);

}  // namespace jqtest
