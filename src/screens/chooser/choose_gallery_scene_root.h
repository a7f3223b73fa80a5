#pragma once

#include "core/scenes/scene_root.h"

namespace velmora {

class IGalleryStorageService;
class IGetActorCommand;
class IInstantiateActorCommand;
class IStatesController;

/// The chooser's scene holds no logic of its own: the states that show its screens bring it.
class ChooseGallerySceneController final : public BaseSceneController {
public:
    ChooseGallerySceneController(IGetActorCommand& getActorCommand, IStatesController& statesController,
                                 IGalleryStorageService& galleryStorageService,
                                 IInstantiateActorCommand& instantiateActorCommand,
                                 ICreateControllerCommand& createControllerCommand);

    IGetActorCommand& GetActorCommand() const { return _getActorCommand; }
    IStatesController& StatesController() const { return _statesController; }
    IGalleryStorageService& GalleryStorageService() const { return _galleryStorageService; }
    IInstantiateActorCommand& InstantiateActorCommand() const { return _instantiateActorCommand; }
    ICreateControllerCommand& CreateControllerCommand() const { return _createControllerCommand; }

private:
    IGetActorCommand& _getActorCommand;
    IStatesController& _statesController;
    IGalleryStorageService& _galleryStorageService;
    IInstantiateActorCommand& _instantiateActorCommand;
    ICreateControllerCommand& _createControllerCommand;
};

/// The root of the gallery chooser's scene.
class ChooseGallerySceneRoot final : public BaseSceneRoot<ChooseGallerySceneController> {
public:
    using Controller = ChooseGallerySceneController;

    /// Until the scene's root has started; in each frame.
    static engine::Task<> WaitReady(engine::CancellationToken token);

    std::string SceneId() const override;
};

} // namespace velmora
