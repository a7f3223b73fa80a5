#pragma once

#include "core/scenes/scene_root.h"

namespace velmora {

class IHostBridgeService;
class ILogService;
class IVelmoraGestureRecognizer;
struct GalleryConfig;

/// Starts the game, and owns what lasts until the module ends.
class BootstrapSceneController final : public BaseSceneController, public IBootstrapSceneController {
public:
    /// Asking for the host bridge creates it, so the module listens to the host from here on.
    BootstrapSceneController(IVelmoraGestureRecognizer& gestureRecognizer,
                             ICreateControllerCommand& createControllerCommand, ILogService& logService,
                             IHostBridgeService&, const GalleryConfig& galleryConfig);

    engine::Task<> StartAsync() override;

private:
    ICreateControllerCommand& _createControllerCommand;
    ILogService& _logService;
};

/// The root of the scene that stays loaded for the whole run.
class BootstrapSceneRoot final : public BaseSceneRoot<BootstrapSceneController> {
public:
    using Controller = BootstrapSceneController;

    static engine::Task<> WaitReady(engine::CancellationToken token);

    std::string SceneId() const override;
};

} // namespace velmora
