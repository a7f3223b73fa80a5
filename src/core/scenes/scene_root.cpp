/*
 * Ties a controller's life to its scene: on start it is created, set going and announced as ready,
 * and on destroy readiness is withdrawn first and the controller disposed last.
 */
#include "core/scenes/scene_root.h"

#include "core/scenes/scene_readiness.h"
#include "engine/log/log.h"

namespace velmora {

void SceneRoot::OnStart() {
    engine::LogInfo("[{}] scene activated.", SceneId());
    // Both handlers read `_controller` only when they run, so they can be added before it exists.
    _sceneContext->PostInstallEvent.Add(this, [this] { _controller->PostInstall(); });
    _sceneContext->PostResolveEvent.Add(this, [this] { _controller->PostResolve(); });
    _controller = CreateController();
    _controller->StartAsync().Forget();
    SceneReadiness::Set(SceneId(), true);
    StartScene();
}

void SceneRoot::OnDestroy() {
    SceneReadiness::Set(SceneId(), false);
    EndScene();
    engine::LogInfo("[{}] scene deactivated.", SceneId());
    if (_sceneContext) {
        _sceneContext->PostInstallEvent.RemoveAll(this);
        _sceneContext->PostResolveEvent.RemoveAll(this);
    }
    _destroyTokenSource.Cancel();
    // Null if `OnStart` never got as far as creating it, for instance when `CreateController`
    // threw.
    if (_controller)
        _controller->Dispose();
}

} // namespace velmora
