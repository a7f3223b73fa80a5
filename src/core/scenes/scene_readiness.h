#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

#include <string>

/// Whether a scene's root has started and not yet ended. It goes by the scene's name, so that code can wait for a scene
/// without knowing its root.
namespace velmora::SceneReadiness {

void Set(const std::string& sceneId, bool isReady);
bool IsReady(const std::string& sceneId);
/// Tests at once, and then in each frame.
engine::Task<> WaitReady(std::string sceneId, engine::CancellationToken token);

} // namespace velmora::SceneReadiness
