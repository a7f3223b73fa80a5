#include "support/module_test.h"
#include "support/test_backend.h"

namespace velmora {
namespace {

using IdleModuleTest = ModuleTest;

TEST_F(IdleModuleTest, SaysInitialOnceAndWaitsBehindTheOverlayWithoutARequest) {
    test::TestBackend backend(test::Seed().Player("ann"));
    SignIn(backend, "ann");
    Resize(kPortrait);
    StepSeconds(2);
    Resize(kLandscape);
    StepSeconds(2);

    EXPECT_EQ(Messages(), std::vector<std::string>{R"({"event":"Initial"})"});
    EXPECT_TRUE(IsShown("LoadingOverlay"));
    EXPECT_EQ(Stats().transfers, 0u);
    EXPECT_EQ(backend.Count(), 0);
    Screenshot("visit-idle");
}

} // namespace
} // namespace velmora
