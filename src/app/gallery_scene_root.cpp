/*
 * Runs the gallery scene's start and end, and saves the gallery when the app is paused. The
 * controller looks up the gallery and initialises the backpack subtypes on construction,
 * subscribes in StartAsync and unsubscribes in OnDispose.
 */
#include "app/gallery_scene_root.h"

#include "core/commands/get_actor_command.h"
#include "core/game/game_scenes_coordinator.h"
#include "core/platform/application_support.h"
#include "core/scenes/scene_readiness.h"
#include "data/backpack/backpack_subtypes_asset_provider.h"
#include "engine/async/wait.h"
#include "model/gallery.h"
#include "model/gallery_storage_service.h"

namespace velmora {

VELMORA_COMPONENT(GallerySceneRoot);

GallerySceneController::GallerySceneController(IGetActorCommand& getActorCommand,
                                               IApplicationSupport& applicationSupport,
                                               IBackpackSubtypesAssetProvider& backpackSubtypes,
                                               IGalleryStorageService& galleryStorageService)
    : _applicationSupport(applicationSupport), _galleryStorageService(galleryStorageService),
      _gallery(getActorCommand.Execute<IGallery>()) {
    backpackSubtypes.Init();
}

engine::Task<> GallerySceneController::StartAsync() {
    _applicationSupport.PauseEvent.Add(this, &GallerySceneController::OnPause);
    // The start completes only at the end of the frame, after the handler is attached.
    co_await engine::Yield(engine::Phase::EndOfFrame);
}

void GallerySceneController::OnDispose() {
    // Without this, the event would still call a controller that has been disposed of.
    _applicationSupport.PauseEvent.RemoveAll(this);
}

void GallerySceneController::OnPause(bool isPausing) {
    // Resuming also raises the event, with false, and needs no save.
    if (isPausing)
        _galleryStorageService.SaveGallery(_gallery, false);
}

engine::Task<> GallerySceneRoot::WaitReady(engine::CancellationToken token) {
    // Static, so callers can wait before they have a root object.
    return SceneReadiness::WaitReady(Scenes::Gallery, std::move(token));
}

std::string GallerySceneRoot::SceneId() const {
    return Scenes::Gallery;
}

} // namespace velmora
