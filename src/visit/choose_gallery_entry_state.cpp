/*
 * Leads a visit into the chooser's scene and, from there, out to a single gallery. `Enter`
 * prepares the scene behind the overlay, and `Start` then picks the next state by `Shop`. The two
 * GoTo methods share one coroutine, which takes the chooser's scene down before it hands the
 * gallery to the gallery's entry state and changes to it.
 */
#include "visit/choose_gallery_entry_state.h"

#include "core/game/game_scenes_coordinator.h"
#include "engine/log/log.h"
#include "screens/chooser/choose_gallery_scene_root.h"

namespace velmora {

ChooseGalleryEntryPointState::ChooseGalleryEntryPointState(StateServices& services,
                                                           IGameScenesCoordinator& gameScenesCoordinator,
                                                           GameController& owner)
    : VisitState(services, owner), _gameScenesCoordinator(gameScenesCoordinator) {
    RegisterAs<IChooseGalleryEntryPointState>();
}

engine::Task<> ChooseGalleryEntryPointState::Enter(engine::CancellationToken token) {
    co_await ShowLoadingOverlay(token);
    co_await _gameScenesCoordinator.ActivateSceneAsync(Scenes::ChooseGallery, token);
    co_await ChooseGallerySceneRoot::WaitReady(token);
}

engine::Task<> ChooseGalleryEntryPointState::Start(engine::CancellationToken token) {
    co_await VisitState::Start(token);
    if (Shop) {
        ChangeTo<IGalleryShopState>();
        co_return;
    }
    // The preselection is optional: without a chooser state it is dropped, and the change below is
    // still asked for.
    if (auto* chooser = StatesController().TryGetState<IChooseGalleryState>())
        chooser->SelectedGallery = LastGallery;
    ChangeTo<IChooseGalleryState>();
}

void ChooseGalleryEntryPointState::GoToGalleryPreview(std::shared_ptr<velmora::GalleryData> data) {
    GoToGallery(std::move(data), false).Forget();
}

void ChooseGalleryEntryPointState::GoToGalleryShopPreview(std::shared_ptr<velmora::GalleryData> data) {
    GoToGallery(std::move(data), true).Forget();
}

// `data` is taken by value because the callers forget the task: the coroutine's frame has to keep
// it alive across the wait.
engine::Task<> ChooseGalleryEntryPointState::GoToGallery(std::shared_ptr<velmora::GalleryData> data, bool shop) {
    // Checked before the scene is taken down, so that a missing target leaves the chooser as it
    // is.
    if (!StatesController().TryGetState<IGalleryEntryPointState>()) {
        engine::LogInfo("Entry point for gallery doesn't exist");
        co_return;
    }
    co_await _gameScenesCoordinator.DeactivateSceneAsync(Scenes::ChooseGallery, DisposeToken());
    // Looked up again: the state may have gone with its scene meanwhile.
    auto* entry = StatesController().TryGetState<IGalleryEntryPointState>();
    if (!entry)
        co_return;
    entry->GalleryData = std::move(data);
    entry->Shop = shop;
    StatesController().ChangeState<IGalleryEntryPointState>(DisposeToken());
}

} // namespace velmora
