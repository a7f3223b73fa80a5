#include "support/demo_folder.h"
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

TEST_F(IdleModuleTest, ARequestDuringTheStartOrTheFirstActivationWaitsAndOnlyTheLatestIsLoaded) {
    test::TestBackend backend(test::DemoFolder());
    ChatUrl = backend.ChatUrl();
    const auto request = [&](const std::string& owner) {
        Post(sandbox::GalleryRequestMessage({.UserId = owner, .ChatKey = backend.ChatKey()}));
    };
    // Both arrive before the module has said anything: the first while the overlay still fades in.
    Phone();
    Post(sandbox::TokenMessage(backend.Token("noor"), "noor", backend.Url()));
    request("noor");
    Step();
    EXPECT_TRUE(Messages().empty());
    // This one comes while the gallery's scene is being made ready for the first.
    StepUntil([&] { return !Messages().empty(); }, "the module's first message");
    request("mika");

    WaitForEvent("GalleryReady");
    Settle();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Initial", "GalleryReady"}));
    // Noor's own gallery is read at "me", as is the metadata that the add-space popup reads once at the start.
    EXPECT_EQ(backend.Count("users/me/gallery-instances"), 1);
    EXPECT_EQ(backend.Count("users/mika/gallery-instances"), 1);
    EXPECT_TRUE(IsShown("PreviewBack"));
}

} // namespace
} // namespace velmora
