#include "ownxserver.h"

#include <signal.h>
#include <sys/types.h>

#include "netnsguard.h"
#include "waitfor.h"

namespace jqtest {

OwnXServer::~OwnXServer() {
    if (server_.state() != QProcess::NotRunning) Kill();
}

bool OwnXServer::Start() {
    if (!InPrivateNetns()) return false;
    // It writes the display it took to its standard output: the first whose TCP port is free here.
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-listen"),
                                           QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("unix"),
                                           QStringLiteral("-ac"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x1024x24")});
    if (!server_.waitForStarted(Scaled(10000))) return false;
    QByteArray out;
    WaitFor(
        [&] {
            server_.waitForReadyRead(50);
            out += server_.readAllStandardOutput();
            return out.contains('\n') || server_.state() == QProcess::NotRunning;
        },
        20000);
    if (!out.contains('\n')) return false;
    number_ = QString::fromLatin1(out.trimmed());
    return true;
}

QString OwnXServer::Name(const QString& host) const {
    return host + QStringLiteral(":") + number_;
}

void OwnXServer::Kill() {
    ::kill(static_cast<pid_t>(server_.processId()), SIGKILL);
    server_.waitForFinished(Scaled(10000));
}

}  // namespace jqtest
