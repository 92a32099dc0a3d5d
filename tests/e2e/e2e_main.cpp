// The end-to-end programs' main: a Qt application for the registry and the
// camera sessions, and the world (lab, link, registry) made once after the
// namespace guard has checked where the program runs.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "e2elab.h"

namespace {

class WorldEnvironment : public ::testing::Environment {
public:
    void SetUp() override { e2e::Setup(); }
    void TearDown() override { e2e::TearDown(); }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new WorldEnvironment);
    return RUN_ALL_TESTS();
}
