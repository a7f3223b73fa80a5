#pragma once

#include "engine/async/task.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace velmora {

/// A running engine with no scene and no GL, its own data folder, and the files of tests/assets mounted. The fixture is
/// an `Object`, so it can own event handlers and routines.
class EngineTest : public testing::Test, public virtual engine::Object {
protected:
    EngineTest();

    /// Runs frames of 1/60 s.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Runs frames until the condition holds; throws after 30 s of real time.
    void StepUntil(const std::function<bool()>& condition);
    /// Runs frames until the task has finished, and answers its result or throws its failure.
    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsFinished(); });
        return task.Result();
    }

    /// Clones an object authored in the test itself.
    engine::SceneObject& Spawn(const std::string& json, engine::Transform* parent = nullptr);

    void StartRuntime();
    /// Happens by itself after the test, before the members of derived fixtures are destroyed.
    void StopRuntime() { _runtime.reset(); }
    void TearDown() override { StopRuntime(); }

    CapturedLog Log;
    TemporaryFolder DataFolder;
    std::vector<std::string> SentToHost;

private:
    std::optional<engine::Runtime> _runtime;
    int _spawned = 0;
};

} // namespace velmora
