/*
 * Loads and unloads small mounted scenes to check how a scene root, its controller and the scene
 * switcher work together. Parameters travel from the load command through the root into the
 * controller's constructor, and the shared ticket outlives the scene to tell what happened. The
 * fixture mounts the scenes and binds the controller before a test loads anything.
 */
#include "core/scenes/additive_scenes_switcher.h"
#include "core/scenes/scene_commands.h"
#include "core/scenes/scene_readiness.h"
#include "core/scenes/scene_root.h"
#include "support/core_test.h"

namespace velmora {

struct Ticket {
    std::string Trace;
};

struct TicketController final : BaseSceneController {
    explicit TicketController(std::shared_ptr<Ticket> ticket) : Held(std::move(ticket)) {}
    engine::Task<> StartAsync() override {
        Held->Trace += "start ";
        co_return;
    }
    // By the time the controller is disposed, the scene must no longer count as ready; otherwise
    // the trace ends in "disposed early".
    void OnDispose() override { Held->Trace += SceneReadiness::IsReady("Lobby") ? "disposed early" : "disposed"; }

    std::shared_ptr<Ticket> Held;
};

struct LobbyRoot final : BaseSceneRoot<TicketController, Ticket> {
    std::string SceneId() const override { return "Lobby"; }
};
// Lets the scene's JSON name LobbyRoot as a component.
VELMORA_COMPONENT(LobbyRoot);

namespace {

constexpr auto Additive = engine::LoadSceneMode::Additive;
using Names = std::vector<std::string>;

struct ScenesTest : CoreTest {
    ScenesTest() {
        engine::MountAssetFile("scenes/hall.json", R"({"objects": []})");
        engine::MountAssetFile("scenes/yard.json", R"({"objects": []})");
        engine::MountAssetFile("scenes/lobby.json", R"({"objects": [{"components": {
            "SceneContext": {"parent": "Core"}, "LobbyRoot": {"_sceneContext": "#"}}}]})");
        Container().Bind<TicketController>().To<TicketController>().AsTransient();
    }

    ILoadSceneCommand& Load = Resolve<ILoadSceneCommand>();
    IUnloadSceneCommand& Unload = Resolve<IUnloadSceneCommand>();
};

TEST_F(ScenesTest, ARootStartsItsControllerWithTheLoadsParametersAndDisposesIt) {
    const auto ticket = std::make_shared<Ticket>();
    std::vector<float> progress;
    const auto report = [&](float share) { progress.push_back(share); };
    EXPECT_TRUE(Await(Load.ExecuteAsync("Lobby", ticket, Additive, report, {})));
    Await(SceneReadiness::WaitReady("Lobby", {}));
    // The scene is already loaded, so the task must be finished when the call returns: Result is
    // read without Await. The shares compared below cover both loads.
    EXPECT_TRUE(Load.ExecuteAsync("Lobby", Additive, report, {}).Result());
    EXPECT_EQ(progress, (std::vector<float>{0, 1}));

    Await(Unload.ExecuteAsync("Lobby"));
    EXPECT_EQ(ticket->Trace, "start disposed");

    // A scene loaded past the command has no parameters to pass on, and the root logs that once.
    engine::LoadScene("Lobby");
    Step();
    EXPECT_EQ(Log.TakeErrors("Parameters was not passed scene controller. Controller: LobbyRoot, Parameters: Ticket"),
              1);
}

TEST_F(ScenesTest, ALoadThatCannotSucceedEndsInsteadOfWaitingForEver) {
    // No asset is mounted for this scene. The switch still has to finish, leaving one error about
    // the switch and one naming the asset.
    AdditiveScenesSwitcher switcher({"Nowhere"}, Load, Unload);
    Await(switcher.SwitchAsync("Nowhere", {}));
    Step();
    EXPECT_EQ(Log.TakeErrors("Error during a scene switching. Scene: Nowhere"), 1);
    EXPECT_EQ(Log.TakeErrors("scenes/nowhere"), 1);
}

TEST_F(ScenesTest, TheSwitcherReplacesOrAddsAndRefusesWhatMakesNoSense) {
    engine::LoadScene("Hall");
    // Built after Hall is loaded, so the switcher starts with Hall as its current scene and the
    // first switch below is one to itself.
    AdditiveScenesSwitcher switcher({"Hall", "Yard"}, Load, Unload);
    const auto switchTo = [&](const std::string& scene, bool additive) {
        Await(switcher.SwitchAsync(scene, {}, additive));
        Step(2);
        return engine::LoadedScenes();
    };
    EXPECT_EQ(switchTo("Hall", false), (Names{"Core", "Hall"}));
    EXPECT_TRUE(Log.Contains("Attempt to switch to the same scene was detected. State: Hall"));
    EXPECT_EQ(switchTo("Lobby", false), (Names{"Core", "Hall"}));
    EXPECT_EQ(Log.TakeErrors("not supported scene was detected. Scene: Lobby"), 1);
    // Yard takes Hall's place, while Core, which is not on the switcher's list, stays loaded.
    EXPECT_EQ(switchTo("Yard", false), (Names{"Core", "Yard"}));
    EXPECT_EQ(switchTo("Hall", true), (Names{"Core", "Yard", "Hall"}));

    // After the unload the switcher has to let go of Hall, or Hall could not be added a second
    // time.
    Await(switcher.UnloadAsync("Hall", {}));
    EXPECT_EQ(switchTo("Hall", true), (Names{"Core", "Yard", "Hall"}));
    // Both listed scenes are loaded now, and a new switcher reports that from its constructor.
    const AdditiveScenesSwitcher late({"Hall", "Yard"}, Load, Unload);
    EXPECT_EQ(Log.TakeErrors("can't be loaded together are active. Scenes: Hall, Yard"), 1);
}

} // namespace
} // namespace velmora
