// An X server of the test's own (Xvfb) for a test that takes the display away from a program;
// killed with the object. It takes clients over TCP only, on every address of the test's private
// network namespace (netns-run), without access control: nothing outside the namespace reaches it,
// and it shares no socket file or display number with the X servers of other tests, which a
// server in another namespace would otherwise take over (the unix socket's path is the machine's).
#pragma once

#include <QProcess>
#include <QString>

namespace jqtest {

class OwnXServer {
public:
    OwnXServer() = default;
    ~OwnXServer();
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // Starts it and waits (bounded) for the display it took; false when it could not start, or
    // outside a private network namespace.
    bool Start();
    // Its display as a client reaches it from `host`, an address of this namespace: "<host>:<n>".
    QString Name(const QString& host = QStringLiteral("127.0.0.1")) const;
    // Whether it runs, as far as Qt has seen: false once it ended and events were served or a wait
    // ran since.
    bool Running() const;
    // Ends it at once, as a crashed server or a lost connection would; nothing when it has ended.
    void Kill();

private:
    QProcess server_;
    QString number_;
};

}  // namespace jqtest
