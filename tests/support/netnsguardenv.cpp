// Linked into every namespace test: stops the run before any test sends
// anything unless the process is inside its own network namespace.
#include <gtest/gtest.h>

#include "netnsguard.h"

namespace {
class NetnsGuard : public ::testing::Environment {
public:
    void SetUp() override { jqtest::RequirePrivateNetns("namespace test"); }
};
::testing::Environment* const kGuard = ::testing::AddGlobalTestEnvironment(new NetnsGuard);
}  // namespace
