/*
 * Keeps the names of the ready scenes in one global set, which the scene roots fill and empty and
 * the waits poll.
 */
#include "core/scenes/scene_readiness.h"

#include "engine/async/wait.h"
#include "engine/base/global.h"

#include <set>

namespace velmora::SceneReadiness {
namespace {

struct ReadyScenes : std::set<std::string> {};

} // namespace

// No count is kept: one call with false undoes any number of calls with true.
void Set(const std::string& sceneId, bool isReady) {
    if (isReady)
        engine::Global<ReadyScenes>().insert(sceneId);
    else
        engine::Global<ReadyScenes>().erase(sceneId);
}

bool IsReady(const std::string& sceneId) {
    return engine::Global<ReadyScenes>().contains(sceneId);
}

// The name is taken by value because the coroutine frame must own it while the lambda reads it by
// reference.
engine::Task<> WaitReady(std::string sceneId, engine::CancellationToken token) {
    co_await engine::WaitUntil([&] { return IsReady(sceneId); }, token);
}

} // namespace velmora::SceneReadiness
