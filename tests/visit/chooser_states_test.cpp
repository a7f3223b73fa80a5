/*
 * Takes a chooser entry state and a shop information state through the module's state machine. The
 * states are made on the test's stack from the services of a loaded scene, and the machine then
 * finds them by their interfaces. Where a state leads on to one that nobody has registered, the
 * machine logs a refusal and stays where it was, and the tests check that as well. Progress is
 * read from the log, the module's events, the loaded scenes and the objects on screen.
 */
#include "core/game/game_controller.h"
#include "core/game/game_scenes_coordinator.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scenes.h"
#include "model/gallery_data.h"
#include "room/gallery_scene_controller.h"
#include "support/demo_folder.h"
#include "support/module_test.h"
#include "support/test_backend.h"
#include "visit/choose_gallery_entry_state.h"
#include "visit/gallery_shop_info_state.h"

namespace velmora {
namespace {

/// Stands in for the chooser's state, which is not built yet.
class StandInChooserState final : public VisitState, public IChooseGalleryState {
public:
    StandInChooserState(StateServices& services, GameController& owner) : VisitState(services, owner) {
        RegisterAs<IChooseGalleryState>();
    }

    // The count goes up after the base's Start has finished, so a test that waits for it also
    // waits for that part.
    engine::Task<> Start(engine::CancellationToken token) override {
        co_await VisitState::Start(token);
        ++Starts;
    }

    int Starts = 0;
};

/// No installer binds these states: each test makes them with the services of the scene that they would belong to.
class ChooserStatesTest : public ModuleTest {
protected:
    template <class T>
    static T& Resolve(const char* scene) {
        return engine::SceneContext::Of(scene).GetContainer().Resolve<T>();
    }
    static IStatesController& States() { return Resolve<IStatesController>("Bootstrap"); }

    test::TestBackend Backend{test::DemoFolder()};
};

TEST_F(ChooserStatesTest, TheChooserEntryBringsInItsSceneAndHandsTheGalleryOnWhenLeaving) {
    SignIn(Backend, "mika");
    WaitForEvent("Initial");
    auto& services = Resolve<StateServices>("Bootstrap");
    auto& owner = Resolve<GameController>("Bootstrap");
    StandInChooserState chooser(services, owner);
    ChooseGalleryEntryPointState entry(services, Resolve<IGameScenesCoordinator>("Bootstrap"), owner);

    const auto last = std::make_shared<GalleryData>();
    // The pointer is compared, not the contents: the chooser and later the gallery must receive
    // this very object.
    entry.LastGallery = last;
    States().ChangeState<IChooseGalleryEntryPointState>({});
    StepUntil([&] { return chooser.Starts == 1; }, "the chooser");
    EXPECT_EQ(chooser.SelectedGallery, last);
    EXPECT_TRUE(engine::IsSceneLoaded("ChooseGallery"));
    EXPECT_TRUE(IsShown("LoadingOverlay")) << "The chooser's state takes the overlay down";

    entry.GoToGalleryPreview();
    WaitForEvent("Initial");
    EXPECT_FALSE(engine::IsSceneLoaded("ChooseGallery"));
    // The reference is kept for the second handover below, where the same state must show new
    // values.
    const auto& galleryEntry = States().GetState<IGalleryEntryPointState>();
    EXPECT_EQ(galleryEntry.GalleryData, nullptr);
    EXPECT_FALSE(galleryEntry.Shop);

    // There is no shop to go to: the request fails in the machine, and the entry stays.
    entry.Shop = true;
    States().ChangeState<IChooseGalleryEntryPointState>({});
    StepUntil([&] { return Log.Contains("doesn't yet registered"); }, "the refusal");
    EXPECT_EQ(Log.TakeErrors("IGalleryShopState doesn't yet registered"), 1);
    EXPECT_EQ(States().CurrentState().As<IChooseGalleryEntryPointState>().Get(), &entry);
    // Still 1 from the first entry: the refused request must not have fallen back to the chooser.
    EXPECT_EQ(chooser.Starts, 1);

    entry.GoToGalleryShopPreview(last);
    WaitForEvent("Initial");
    EXPECT_EQ(galleryEntry.GalleryData, last);
    EXPECT_TRUE(galleryEntry.Shop);
    entry.Dispose();
    chooser.Dispose();
}

TEST_F(ChooserStatesTest, TheShopInfoWindowIsOpenOnlyWhileTheScreenIsWide) {
    OpenGallery(Backend, "mika");
    // The services come from the Gallery scene, so the gallery has to be open before this state is
    // made.
    GalleryShopInfoState info(Resolve<StateServices>("Gallery"), Resolve<IGallerySceneController>("Gallery"));
    Resize(kPortrait);
    Settle();
    States().ChangeState<IGalleryShopInfoState>({});
    Settle();
    EXPECT_TRUE(IsShown("RotatePhoneOverlay"));
    EXPECT_FALSE(IsShown("ShopInfoBack"));

    Resize(kLandscape);
    Settle();
    EXPECT_FALSE(IsShown("RotatePhoneOverlay"));
    EXPECT_NE(Find("ShopInfoBack").Path.find("UILayout/Main/"), std::string::npos);
    Resize(kPortrait);
    Settle();
    EXPECT_FALSE(IsShown("ShopInfoBack"));
    Resize(kLandscape);
    Settle();

    Tap("ShopInfoBack");
    // The back button asks for a state that is not registered, so the window must survive its own
    // button.
    StepUntil([&] { return Log.Contains("doesn't yet registered"); }, "the refusal");
    EXPECT_EQ(Log.TakeErrors("IGalleryShopPreviewState doesn't yet registered"), 1);
    EXPECT_TRUE(IsShown("ShopInfoBack"));

    // The screen is still wide here, so it is the change of state that closes the window and not a
    // turn.
    States().ChangeState<IGalleryPreviewState>({});
    Settle();
    EXPECT_FALSE(IsShown("ShopInfoBack"));
    EXPECT_TRUE(IsShown("PreviewBack"));
    info.Dispose();
}

} // namespace
} // namespace velmora
