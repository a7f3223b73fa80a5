#pragma once

#include "core/ownership/base_controller.h"
#include "engine/async/task.h"
#include "screens/hud/progress_bar_actor.h"

namespace velmora {

class IGalleryCameraController;
class IGallerySceneController;
class IGetActorCommand;
class IInstantiateActorCommand;
class ISettingsService;

/// The thin bar that tells which stretch of the room is on screen. While it is switched on, it appears whenever the
/// camera moves.
class IGalleryProgressBarPanelController : public virtual IController {
public:
    // These two switch it on and off, and complete at the end of the frame.
    virtual engine::Task<> Show(engine::CancellationToken token) = 0;
    virtual engine::Task<> Hide(engine::CancellationToken token) = 0;
};

class GalleryProgressBarPanelController final : public BaseController, public IGalleryProgressBarPanelController {
public:
    GalleryProgressBarPanelController(IGalleryCameraController& cameraController,
                                      IInstantiateActorCommand& instantiateActorCommand,
                                      IGetActorCommand& getActorCommand, ISettingsService& settingsService,
                                      IGallerySceneController& sceneController);

    engine::Task<> Show(engine::CancellationToken token) override;
    engine::Task<> Hide(engine::CancellationToken token) override;

private:
    void OnDispose() override;
    void Unsubscribe();
    void OnDrag();
    void OnBoundsChange();
    void OnCameraMove();

    IGalleryCameraController& _cameraController;
    ISettingsService& _settingsService;
    engine::Ref<IGalleryProgressBarPanelActor> _galleryProgressBarPanelActor;
};

} // namespace velmora
