#include "ownxserver.h"

#include "netnsguard.h"
#include "waitfor.h"

namespace jqtest {

OwnXServer::~OwnXServer() {
    if (Running()) Kill();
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

bool OwnXServer::Running() const {
    return server_.state() != QProcess::NotRunning;
}

void OwnXServer::Kill() {
    // SIGKILL only while Qt holds the server's pid: once Qt has seen it end, processId() is 0, and
    // kill(0, ...) would end every process of the test's group.
    server_.kill();
    server_.waitForFinished(Scaled(10000));
}

}  // namespace jqtest
