/*
 * Starts a scene load and hands a step to the routine runner, which polls the load frame by frame.
 * The step settles a completion source whose task the caller awaits.
 */
#include "core/scenes/scene_commands.h"

#include "core/platform/application_support.h"
#include "engine/async/completion_source.h"

namespace velmora {
namespace {

/// Watches one load, a step in each frame.
struct LoadingRoutine {
    static constexpr float SceneIsRead = 0.9f;

    std::shared_ptr<const engine::SceneLoad> Load;
    ILoadSceneCommand::Progress OnProgress;
    engine::CancellationToken Token;
    engine::CompletionSource<bool> Loaded;
    // Empty until the first step, which therefore reports 0 however far the load is.
    std::optional<float> LastProgress;

    // Progress of 0.4, 0.4 and 0.9 after the first step reports 0, 0.4 and 1. The read check
    // precedes the token check, so a scene that is read by the time of a cancellation still gives
    // true.
    bool operator()() {
        if (!LastProgress)
            Report(0);
        else if (Load->Progress >= SceneIsRead)
            Finish(true);
        else if (Token.IsCanceled() || Load->Completion.IsFinished())
            Finish(false);
        else if (Load->Progress > *LastProgress)
            Report(Load->Progress);
        return !Loaded.IsFinished();
    }

    void Report(float progress) {
        LastProgress = progress;
        OnProgress(progress);
    }

    void Finish(bool isLoaded) {
        if (isLoaded)
            Report(1);
        Loaded.TrySetResult(isLoaded);
    }
};

} // namespace

engine::Task<bool> LoadSceneCommand::ExecuteAsync(std::string name, engine::LoadSceneMode mode, Progress onProgress,
                                                  engine::CancellationToken token) {
    // A scene that is already loaded reports no progress at all.
    if (engine::IsSceneLoaded(name))
        return engine::FromResult(true);
    const engine::CompletionSource<bool> loaded;
    _routineRunner.StartRoutine(LoadingRoutine{engine::LoadSceneAsync(std::move(name), mode), std::move(onProgress),
                                               std::move(token), loaded, std::nullopt});
    return loaded.GetTask();
}

} // namespace velmora
