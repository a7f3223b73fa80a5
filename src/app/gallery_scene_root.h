#pragma once

#include "core/scenes/scene_root.h"
#include "room/gallery_scene_controller.h"

namespace velmora {

class IApplicationSupport;
class IBackpackSubtypesAssetProvider;
class IGallery;
class IGalleryStorageService;
class IGetActorCommand;

/// Owns the gallery scene's controllers and states, and writes the gallery's local file when the app is paused.
class GallerySceneController final : public BaseSceneController, public IGallerySceneController {
public:
    GallerySceneController(IGetActorCommand& getActorCommand, IApplicationSupport& applicationSupport,
                           IBackpackSubtypesAssetProvider& backpackSubtypes,
                           IGalleryStorageService& galleryStorageService);

    engine::Task<> StartAsync() override;

private:
    void OnDispose() override;
    void OnPause(bool isPausing);

    IApplicationSupport& _applicationSupport;
    IGalleryStorageService& _galleryStorageService;
    engine::Ref<IGallery> _gallery;
};

/// The root of the scene that is loaded for the first visit and serves all later ones.
class GallerySceneRoot final : public BaseSceneRoot<GallerySceneController> {
public:
    using Controller = GallerySceneController;

    static engine::Task<> WaitReady(engine::CancellationToken token);

    std::string SceneId() const override;
};

} // namespace velmora
