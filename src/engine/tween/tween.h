#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora::engine {

class TweenState;

/// A handle to an animation, which runs in the `Animate` phase whether or not a handle is kept and whether or not its
/// target is active. It reads its start value when it first moves. Once it has completed or been killed it is dead: the
/// handle tests false like an empty one, and every call on either does nothing.
///
/// When its target is destroyed it dies without any callback, but those who await it go on. Callbacks may kill and
/// start tweens; their failure is logged. shortcuts.h makes the common tweens, `TweenValue` any other.
///
///     _slide.Kill();
///     _slide = TweenLocalScale(Transform(), Vector3(1), 0.4f).SetEase(Ease::OutBack);
///     co_await _slide.PlayAsync(token);
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Alive: playing, paused or not yet played.
    explicit operator bool() const;
    bool IsPlaying() const;
    /// Of one loop, in seconds.
    float Duration() const;
    /// Handles are equal when they are for the same tween, alive or not.
    bool operator==(const Tween&) const = default;

    /// By default `OutQuad`, and for a sequence as a whole `Linear`.
    Tween SetEase(Ease ease) const;
    /// How often it plays in all. Every loop starts from the same values.
    Tween SetLoops(int loops) const;
    /// Adds a target to die with, and to be found by `KillTweens`. A callback that captures an object which may go
    /// before the animated one needs this.
    Tween SetTarget(const Object& target) const;

    // Each of these adds a callback to those it has.
    /// After each move.
    Tween OnUpdate(std::function<void()> callback) const;
    /// At the end of each loop.
    Tween OnStepComplete(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Inside `Kill`, and after `OnComplete`.
    Tween OnKill(std::function<void()> callback) const;

    Tween Play() const;
    void Pause() const;
    /// Plays it and waits until it is dead. Cancelling kills it where it stands, and the task still succeeds. One that
    /// takes no time completes inside the call.
    Task<> PlayAsync(CancellationToken token = {}) const;
    /// Stops it where it stands, without completing.
    void Kill() const;
    /// Jumps to its end, with all callbacks on the way. An endless one ends with the loop it is in.
    void Complete() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;

private:
    Tween AddCallback(std::vector<std::function<void()>> TweenState::*list, std::function<void()> callback) const;
};

/// Kills every played tween of `target`, and every played sequence that holds one.
void KillTweens(const Object& target);
/// How many have been played and are not dead; a sequence counts as one.
int LiveTweenCount();

/// Receives eased progress: 0 at the start and exactly 1 at the end.
using TweenMotion = std::function<void(float progress)>;

/// The most general tween, already playing. `begin` is called when it first moves, reads what it starts from and
/// answers the motion. Neither is called once `target` is gone, so both may hold plain references to it.
Tween StartTween(const Object& target, float duration, std::function<TweenMotion()> begin);

/// Interpolates beyond the ends too, and gives `to` exactly at 1.
template <class T>
T Mix(const T& from, const T& to, float progress) {
    return progress == 1 ? to : static_cast<T>(from + (to - from) * progress);
}
Color Mix(const Color& from, const Color& to, float progress);

/// Tweens a number, vector or colour through a getter and a setter, each a method of `target` or a function that takes
/// it first:
///
///     TweenValue(slider, &Slider::Value, &Slider::SetValue, 1.0f, 0.3f);
template <class Target, class Get, class Set, class Value>
Tween TweenValue(Target& target, Get get, Set set, Value to, float duration) {
    return StartTween(target, duration, [&target, get, set, to]() -> TweenMotion {
        return [&target, set, to, from = Value(std::invoke(get, target))](float progress) {
            std::invoke(set, target, Mix(from, to, progress));
        };
    });
}

} // namespace velmora::engine
