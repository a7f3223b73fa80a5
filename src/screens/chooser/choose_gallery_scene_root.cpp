/*
 * Ties the gallery chooser's scene root to its scene id and hands the scene's controller the
 * services it exposes.
 */
#include "screens/chooser/choose_gallery_scene_root.h"

#include "core/game/game_scenes_coordinator.h"
#include "core/scenes/scene_readiness.h"

namespace velmora {

VELMORA_COMPONENT(ChooseGallerySceneRoot);

// Stores references and calls nothing on them, so the services have to outlive this controller.
ChooseGallerySceneController::ChooseGallerySceneController(IGetActorCommand& getActorCommand,
                                                           IStatesController& statesController,
                                                           IGalleryStorageService& galleryStorageService,
                                                           IInstantiateActorCommand& instantiateActorCommand,
                                                           ICreateControllerCommand& createControllerCommand)
    : _getActorCommand(getActorCommand), _statesController(statesController),
      _galleryStorageService(galleryStorageService), _instantiateActorCommand(instantiateActorCommand),
      _createControllerCommand(createControllerCommand) {}

// Static, so a caller can wait before it has a root to ask. It waits on the same id that SceneId
// returns; the two have to stay equal.
engine::Task<> ChooseGallerySceneRoot::WaitReady(engine::CancellationToken token) {
    return SceneReadiness::WaitReady(Scenes::ChooseGallery, std::move(token));
}

std::string ChooseGallerySceneRoot::SceneId() const {
    return Scenes::ChooseGallery;
}

} // namespace velmora
