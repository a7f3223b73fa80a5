#include "app/bootstrap_scene_root.h"
#include "bridge/host_messages.h"
#include "core/game/game_controller.h"
#include "core/logging/log_service.h"
#include "core/platform/application_support.h"
#include "core/states/states_controller.h"
#include "engine/async/completion_source.h"
#include "engine/scene/scenes.h"
#include "model/gallery_utility.h"
#include "support/core_test.h"
#include "support/module_test.h"

namespace velmora {
namespace {

using StartUpTest = ModuleTest;

TEST_F(StartUpTest, TheModuleHearsTheHostFromItsFirstFrameOnEveryRun) {
    // The second run shows that stopping leaves nothing behind that would disturb a new start.
    for (int run = 0; run < 2; ++run) {
        Start();
        engine::Container& container = engine::SceneContext::Of("Bootstrap").GetContainer();
        std::vector<std::string> heard;
        container.Resolve<IMessageBus>().Subscribe<ShareResultReceived>(
            this, [&](const ShareResultReceived& message) { heard.push_back(engine::EnumName(message.Data.Result)); });
        container.Resolve<IApplicationSupport>().PauseEvent.Add(
            this, [&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });

        Post(R"({"event":"OnShareResultCallback","data":{"result":2}})");
        Step();
        SetPaused(true);
        SetPaused(false);
        // The number 2 arrives as `Dismissed`. No frame is stepped after the pause calls, so they
        // have to be announced at once.
        EXPECT_EQ(heard, (std::vector<std::string>{"Dismissed", "paused", "resumed"}));
        EXPECT_GT(GalleryUtility::GridCellSize(), 0);
        Stop();
    }
}

struct FirstState final : BaseController, IRunnableState, IBootstrapEntryPointState {
    bool CanStart() override { return true; }
    engine::Task<> Start(engine::CancellationToken token) override {
        StartToken = token;
        // Nothing completes `Fade`, so the start is still under way when the scene is unloaded,
        // and the root has to become ready without waiting for its end.
        return Fade.GetTask();
    }
    engine::Task<> End(engine::CancellationToken) override { return {}; }

    engine::CompletionSource<> Fade;
    // Empty until `Start` is called, which lets the test tell whether the state was entered.
    std::optional<engine::CancellationToken> StartToken;
};

using BootstrapSceneRootTest = CoreTest;

TEST_F(BootstrapSceneRootTest, EntersTheFirstStateAndDisposesTheGameWithTheScene) {
    Container().Bind<GalleryConfig>().FromInstance(engine::LoadAsset<GalleryConfig>("config/gallery"));
    Container().Bind<ILogService>().To<LogService>();
    Container().Bind<BootstrapSceneController>().To<BootstrapSceneController>();
    FirstState state;
    Resolve<IStatesController>().RegisterState<IBootstrapEntryPointState>(state);
    // Hands the state to the game, so that disposing the game disposes it too.
    Resolve<GameController>().AddOwnership(state);
    int frameRate = 0;
    engine::Host().SetFrameRate = [&](int rate) { frameRate = rate; };

    engine::MountAssetFile("scenes/start.json", R"({"objects": [{"components": {
        "SceneContext": {"parent": "Core"}, "BootstrapSceneRoot": {"_sceneContext": "#"}}}]})");
    engine::LoadScene("Start");
    Await(BootstrapSceneRoot::WaitReady({}));
    ASSERT_TRUE(state.StartToken);
    EXPECT_EQ(frameRate, 60);
    EXPECT_TRUE(Log.Contains("[Bootstrap] scene activated."));

    engine::UnloadScene("Start");
    EXPECT_TRUE(state.IsControllerDead());
    EXPECT_TRUE(state.StartToken->IsCanceled());
    // Unloading also takes back the readiness: a new wait stays open although the earlier one has
    // finished.
    EXPECT_FALSE(BootstrapSceneRoot::WaitReady({}).IsFinished());
}

} // namespace
} // namespace velmora
