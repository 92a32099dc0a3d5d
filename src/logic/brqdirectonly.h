// Signals that hand out a pointer into a buffer their sender fills again (a frame of a worker's
// pool, a picture being made, a file player's picture): a receiver has to run inside the emission,
// on the emitting thread, and copy what it keeps before it returns. A queued receiver (or an
// automatic one on another thread) would read the buffer while it is being rewritten, which
// neither sanitizer sees.
//
// Such a signal is connected only through brq::ConnectDirect, which makes a direct connection.
// Its sender lists it in a brq::DirectOnlySignals and hands every connection made to it to Check
// from its connectNotify: a connection made any other way (QObject::connect of any type, a direct
// one included) ends the program in a debug or sanitizer build and is logged as critical in
// others.
//
// Threads: ConnectDirect may be called on any thread. It marks the connection being made in a
// thread-local record, which Check reads: Qt calls connectNotify on the connecting thread, inside
// the connect. No lock.
#pragma once

#include <QMetaMethod>
#include <QObject>

#include <utility>
#include <vector>

namespace brq {

// While it lives, the connection to sender's signal made on this thread counts as direct.
class DirectConnectScope {
public:
    DirectConnectScope(const QObject* sender, const QMetaMethod& signal);
    ~DirectConnectScope();
    DirectConnectScope(const DirectConnectScope&) = delete;
    DirectConnectScope& operator=(const DirectConnectScope&) = delete;

    // Whether a scope of this thread covers a connection to sender's signal.
    static bool Covers(const QObject* sender, const QMetaMethod& signal);

private:
    const QObject* sender_;
    QMetaMethod signal_;
    const DirectConnectScope* outer_;
};

// Connects signal to a receiver's slot (or a functor run with receiver as its context) directly.
template <class Sender, class Signal, class Receiver, class Slot>
QMetaObject::Connection ConnectDirect(const Sender* sender, Signal signal, const Receiver* receiver, Slot slot) {
    const DirectConnectScope scope(sender, QMetaMethod::fromSignal(signal));
    return QObject::connect(sender, signal, receiver, std::move(slot), Qt::DirectConnection);
}

// The same for a functor that lives as long as the sender.
template <class Sender, class Signal, class Slot>
QMetaObject::Connection ConnectDirect(const Sender* sender, Signal signal, Slot slot) {
    return ConnectDirect(sender, signal, sender, std::move(slot));
}

// Whether a refused connection ends the program (debug and sanitizer builds) or is only logged.
bool DirectOnlyFailsFatally();

// The direct-only signals of one class.
class DirectOnlySignals {
public:
    template <class... Signals>
    explicit DirectOnlySignals(Signals... listed) : methods_{QMetaMethod::fromSignal(listed)...} {}

    // From sender's connectNotify: a connection to one of these signals that ConnectDirect does not
    // make fails loudly; any other signal passes.
    void Check(const QObject* sender, const QMetaMethod& signal) const;

private:
    std::vector<QMetaMethod> methods_;
};

}  // namespace brq
