// Outside netns-run the guard must say no, whatever the environment claims.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "netnsguard.h"

TEST(NetnsGuard, RefusesOutsideNamespace) {
    unsetenv("JQ_NETNS_HOST");
    EXPECT_FALSE(jqtest::InPrivateNetns());
    char self[128] = {0};
    ASSERT_GT(readlink("/proc/self/ns/net", self, sizeof self - 1), 0);
    setenv("JQ_NETNS_HOST", self, 1);  // same namespace as the one recorded
    EXPECT_FALSE(jqtest::InPrivateNetns());
    EXPECT_EXIT(jqtest::RequirePrivateNetns("t"), ::testing::ExitedWithCode(1), "refusing");
}
