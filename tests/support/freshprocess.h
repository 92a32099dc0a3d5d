// A test that needs what only the first use in a process gives (a singleton built for the first
// time, a teardown that ends it for good) runs its body in a new process of the same program, so
// that it passes alone, shuffled and repeated like any other test. A test that drives this program
// as a child of its own (a quit, a signal) starts it here too.
#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace jqtest {

// In the program as started: runs the calling test again in a new process of this program (that
// test alone, once, the same environment), fails the test here unless it passed there within
// Scaled(timeoutMs), and returns true: the caller returns. In that new process it returns false
// and the caller goes on with the test's body.
//     if (jqtest::RanInFreshProcess()) return;
bool RanInFreshProcess(int timeoutMs = 120000);

// The same with the new process leading a process group of its own (and ended with this one): a
// signal the test sends to its own group by mistake ends no more than that process, and the test
// fails here with the signal that ended it.
bool RanInOwnProcessGroup(int timeoutMs = 120000);

// Starts this program again with args, its temporary files and its standard error
// (child-stderr.txt) in folder, so that nothing it leaves outlives the test; true once started.
bool StartThisProgram(QProcess& child, const QString& folder, const QStringList& args);

}  // namespace jqtest
