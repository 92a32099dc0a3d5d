#include "ownxserver.h"

#include <signal.h>
#include <sys/types.h>

#include "waitfor.h"

namespace jqtest {

OwnXServer::~OwnXServer() {
    if (server_.state() != QProcess::NotRunning) Kill();
}

bool OwnXServer::Start() {
    // It writes the display it took to its standard output.
    server_.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
         QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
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
    name_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
    return true;
}

void OwnXServer::Kill() {
    ::kill(static_cast<pid_t>(server_.processId()), SIGKILL);
    server_.waitForFinished(Scaled(10000));
}

}  // namespace jqtest
