// Linked into every test program: the program's debug lines are off, so a failing assertion
// stands out. VANTREL_TEST_VERBOSE=1 keeps them. Rules already in QT_LOGGING_RULES come after
// ours and win; programs the test starts inherit the rule. Runs before main, so before Qt
// reads the variable.
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
struct QuietLog {
    QuietLog() {
        const char* verbose = std::getenv("VANTREL_TEST_VERBOSE");
        if (verbose && std::strcmp(verbose, "1") == 0) return;
        std::string rules = "vantrel.*.debug=false";
        const char* previous = std::getenv("QT_LOGGING_RULES");
        if (previous && *previous) rules += std::string(";") + previous;
        ::setenv("QT_LOGGING_RULES", rules.c_str(), 1);
    }
};
const QuietLog kQuietLog;
}  // namespace
