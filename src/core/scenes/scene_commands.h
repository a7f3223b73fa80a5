#pragma once

#include "core/messages/data_bucket.h"
#include "engine/async/cancellation.h"
#include "engine/scene/scenes.h"

#include <functional>
#include <string>

namespace velmora {

class IRoutineRunner;

/// Loads a scene. True means that it was loaded already or has been read; its root may start only some frames later
/// (see `SceneReadiness`). False means that it cannot be read, or that the token was cancelled, which only stops the
/// watching: the scene still comes.
class ILoadSceneCommand : public virtual engine::Object {
public:
    using Progress = std::function<void(float)>;

    engine::Task<bool> ExecuteAsync(std::string name, engine::LoadSceneMode mode, engine::CancellationToken token) {
        return ExecuteAsync(
            std::move(name), mode, [](float) {}, std::move(token));
    }
    /// Reports 0, each increase, and 1.
    virtual engine::Task<bool> ExecuteAsync(std::string name, engine::LoadSceneMode mode, Progress onProgress,
                                            engine::CancellationToken token) = 0;
    /// For a scene whose root takes parameters.
    template <class TParameters>
    engine::Task<bool> ExecuteAsync(std::string name, std::shared_ptr<TParameters> parameters,
                                    engine::LoadSceneMode mode, Progress onProgress, engine::CancellationToken token) {
        engine::Task<bool> loading = ExecuteAsync(std::move(name), mode, std::move(onProgress), std::move(token));
        Bucket().Put(std::move(parameters));
        return loading;
    }

private:
    virtual IDataBucket& Bucket() const = 0;
};

class LoadSceneCommand final : public ILoadSceneCommand {
public:
    LoadSceneCommand(IRoutineRunner& routineRunner, IDataBucket& dataBucket)
        : _routineRunner(routineRunner), _dataBucket(dataBucket) {}

    using ILoadSceneCommand::ExecuteAsync;
    engine::Task<bool> ExecuteAsync(std::string name, engine::LoadSceneMode mode, Progress onProgress,
                                    engine::CancellationToken token) override;

private:
    IDataBucket& Bucket() const override { return _dataBucket; }

    IRoutineRunner& _routineRunner;
    IDataBucket& _dataBucket;
};

class IUnloadSceneCommand : public virtual engine::Object {
public:
    /// Destroys all objects of the scene.
    virtual engine::Task<> ExecuteAsync(std::string name) = 0;
};

class UnloadSceneCommand final : public IUnloadSceneCommand {
public:
    engine::Task<> ExecuteAsync(std::string name) override { return engine::UnloadSceneAsync(std::move(name)); }
};

} // namespace velmora
