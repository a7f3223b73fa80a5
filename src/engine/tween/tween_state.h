#pragma once

#include "engine/async/completion_source.h"
#include "engine/tween/tween.h"

#include <optional>
#include <vector>

namespace velmora::engine {

/// What the handles of one tween or sequence share. Internal to this folder.
///
/// A callback can drop the last handle, so whoever calls a method here holds a `shared_ptr` meanwhile.
class TweenState {
public:
    using Callbacks = std::vector<std::function<void()>>;
    struct Child {
        float Start;
        std::shared_ptr<TweenState> State;
    };

    float Duration = 0;
    Ease Easing = Ease::Linear;
    int Loops = 1;
    bool IsPaused = true, IsListed = false, IsNested = false;
    std::vector<Lifetime> Targets;
    Callbacks Updated, StepCompleted, Completed, Killed;

    /// Empty for a sequence.
    std::function<TweenMotion()> Begin;
    /// In the order of their starts.
    std::vector<Child> Children;
    float LastChildStart = 0;

    /// One whose target is gone is not alive, but dead only once it has released those who wait.
    bool IsAlive() const { return !_isDead && !IsOrphaned(); }
    bool IsDead() const { return _isDead; }
    bool HasTarget(const Lifetime& target) const;
    /// Infinite for an endless one.
    float TotalDuration() const;

    void Advance(float seconds);
    void Complete();
    void Kill();
    Task<> WaitAsync(CancellationToken token, const std::shared_ptr<TweenState>& self);

private:
    bool IsOrphaned() const;
    /// Moves forward to a time since the first loop's start; answers whether that is the end.
    bool Seek(double time);
    void Pose(float timeInLoop);
    void Rewind();
    void Call(const Callbacks& callbacks);
    void Die(bool hasCompleted);

    TweenMotion _motion;
    double _time = 0;
    int64_t _loopsDone = 0;
    /// `_hasEnded` is for a nested one, which lives on for its sequence's next loop.
    bool _isDead = false, _hasEnded = false, _isSeeking = false;
    std::optional<CompletionSource<>> _waiters;
    std::vector<CancellationRegistration> _cancellations;
};

} // namespace velmora::engine
