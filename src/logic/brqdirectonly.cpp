/*
 * Keeps a per-thread chain of live scopes, by which Check tells a connection made under a matching
 * scope from any other. Scopes link through outer_ and must end in reverse order of construction,
 * on the thread that made them. A listed signal with no matching scope ends the program or is
 * logged, as JQ_DIRECT_ONLY_FATAL says.
 */
#include "brqdirectonly.h"

#include <QByteArray>

#include <algorithm>

#include "brqlogcategories.h"

#ifndef JQ_DIRECT_ONLY_FATAL
#define JQ_DIRECT_ONLY_FATAL 0
#endif

namespace brq {

namespace {

// The innermost scope of this thread.
thread_local const DirectConnectScope* tInnermost = nullptr;

}  // namespace

DirectConnectScope::DirectConnectScope(const QObject* sender, const QMetaMethod& signal)
    : sender_(sender), signal_(signal), outer_(tInnermost) {
    tInnermost = this;
}

DirectConnectScope::~DirectConnectScope() {
    tInnermost = outer_;
}

bool DirectConnectScope::Covers(const QObject* sender, const QMetaMethod& signal) {
    // Walks outwards as well: a connect nested in another scope leaves the outer connection
    // covered.
    for (const DirectConnectScope* s = tInnermost; s != nullptr; s = s->outer_) {
        if (s->sender_ == sender && s->signal_ == signal) return true;
    }
    return false;
}

bool DirectOnlyFailsFatally() {
    return JQ_DIRECT_ONLY_FATAL != 0;
}

void DirectOnlySignals::Check(const QObject* sender, const QMetaMethod& signal) const {
    if (std::find(methods_.begin(), methods_.end(), signal) == methods_.end()) return;
    if (DirectConnectScope::Covers(sender, signal)) return;
    const QByteArray name = QByteArray(sender->metaObject()->className()) + "::" + signal.name();
    if (DirectOnlyFailsFatally()) {
        qFatal("%s hands out a buffer its sender fills again: connect it with brq::ConnectDirect", name.constData());
    }
    qCCritical(lcSession).noquote() << name
                                    << "hands out a buffer its sender fills again: connect it with brq::ConnectDirect";
}

}  // namespace brq
