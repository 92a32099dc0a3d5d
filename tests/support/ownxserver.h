// An X server of the test's own (Xvfb on a free display) for a test that takes the display away
// from a program; killed with the object.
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

    // Starts it and waits (bounded) for the display it took; false when it could not start.
    bool Start();
    // Its display, ":<number>".
    QString Name() const { return name_; }
    // Ends it at once, as a crashed server or a lost connection would.
    void Kill();

private:
    QProcess server_;
    QString name_;
};

}  // namespace jqtest
