/*
 * Stuffs a pipe with zeros through a short-lived non-blocking writer.
 */
#include "fullfifo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace jqtest {

bool FillTheFifo(const QByteArray& name) {
    // With no reader, O_NONBLOCK makes this fail at once (ENXIO) instead of waiting.
    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer < 0) return false;
    static const char kFill[4096] = {};
    while (::write(writer, kFill, sizeof kFill) > 0) {}
    const bool full = errno == EAGAIN;
    ::close(writer);
    return full;
}

}  // namespace jqtest
