/*
 * Moves a tween or a sequence along its timeline and ends it once. Advance adds the frame's
 * seconds and calls Seek, which walks through the loops, shows each moment through Pose and runs
 * the callbacks. Pose feeds the tween's own motion or, in a sequence, seeks the children.
 * Completion, a kill and a lost target all finish in Die, which releases those who wait. Since
 * callbacks may kill the tween, IsAlive is asked again after them.
 */
#include "engine/tween/tween_state.h"

#include "engine/log/log.h"

#include <algorithm>
#include <limits>

namespace velmora::engine {
namespace {

/// Frame times are sums of floats, which must not cost a tween an extra frame.
constexpr double kTimeTolerance = 1e-5;

} // namespace

bool TweenState::IsOrphaned() const {
    return !std::ranges::all_of(Targets, &Lifetime::IsAlive) ||
           std::ranges::any_of(Children, [](const Child& child) { return child.State->IsOrphaned(); });
}

bool TweenState::HasTarget(const Lifetime& target) const {
    return std::ranges::count(Targets, target.Identity(), &Lifetime::Identity) > 0 ||
           std::ranges::any_of(Children, [&](const Child& child) { return child.State->HasTarget(target); });
}

float TweenState::TotalDuration() const {
    return Loops == Tween::Endless ? std::numeric_limits<float>::infinity() : Duration * Loops;
}

void TweenState::Advance(float seconds) {
    // A paused tween whose target is gone still reaches the second branch, so that Die releases
    // those who wait.
    if (IsAlive() && !IsPaused && Seek(_time + seconds))
        Die(true);
    else if (!IsAlive())
        Die(false);
}

void TweenState::Complete() {
    if (Loops == Tween::Endless)
        Loops = TruncateToInt(_loopsDone + 1.0);
    if (_isSeeking)
        // Asked by one of its own callbacks: the seek under way ends first, and the next one reaches the end.
        _time = TotalDuration();
    else
        Die(Seek(TotalDuration()));
}

void TweenState::Kill() {
    Die(false);
}

Task<> TweenState::WaitAsync(CancellationToken token, const std::shared_ptr<TweenState>& self) {
    if (!_waiters)
        _waiters.emplace();
    Task<> task = _waiters->GetTask();
    // The state stores this registration, so a shared pointer in it would keep the state alive in
    // a cycle.
    auto cancellation = token.Register([weak = std::weak_ptr(self)] { Tween(weak.lock()).Kill(); });
    if (!_isDead)
        _cancellations.push_back(std::move(cancellation));
    if (TotalDuration() == 0 && !IsNested)
        Complete();
    return task;
}

bool TweenState::Seek(double time) {
    _time = time;
    _isSeeking = true;
    const bool isEndless = Loops == Tween::Endless;
    bool isAtEnd = false;
    while (IsAlive() && !isAtEnd) {
        // With an infinite Duration, zero loops times Duration would be NaN.
        const double inLoop = _loopsDone == 0 ? time : time - _loopsDone * static_cast<double>(Duration);
        const bool endsLoop = inLoop + kTimeTolerance >= Duration || time >= TotalDuration();
        Pose(endsLoop ? Duration : static_cast<float>(inLoop));
        if (!endsLoop)
            break;
        Call(StepCompleted);
        isAtEnd = ++_loopsDone >= Loops && !isEndless;
        // Leaves the children in their final pose, which the rewind below would undo.
        if (isAtEnd)
            break;
        // An endless one plays at most one whole loop in a frame, however short its loops are.
        if (isEndless && Duration <= kTimeTolerance)
            break;
        // With Duration 0.5 and time 2.3, the first pass ends one loop, this sets 4, and the next
        // pass poses at 0.3.
        if (isEndless)
            _loopsDone = std::max(_loopsDone, static_cast<int64_t>(time / Duration));
        // Last child first: where several move the same value, the earliest one's start value is
        // written last and stays.
        for (size_t i = Children.size(); i-- > 0 && IsAlive();)
            Children[i].State->Rewind();
    }
    Call(Updated);
    _isSeeking = false;
    return isAtEnd && IsAlive();
}

void TweenState::Pose(float timeInLoop) {
    // The end bypasses the ease, which gives exactly 1 and avoids 0 / 0 when Duration is zero.
    const float progress = timeInLoop >= Duration ? 1 : Evaluate(Easing, timeInLoop / Duration);
    if (Begin) {
        try {
            if (!_motion)
                _motion = Begin();
            _motion(progress);
        } catch (...) {
            LogCurrentException();
            Kill();
        }
        return;
    }

    const float time = Easing == Ease::Linear ? timeInLoop : progress * Duration;
    for (size_t i = 0; i < Children.size() && IsAlive(); ++i) {
        const auto [start, child] = Children[i];
        if (time + kTimeTolerance < start || child->_hasEnded)
            continue;
        if (child->Seek(timeInLoop >= Duration ? child->TotalDuration() : std::max(time - start, 0.0f))) {
            child->_hasEnded = true;
            // Completed runs without Die, so the child keeps its callbacks for the sequence's next
            // loop.
            child->Call(child->Completed);
        }
    }
}

void TweenState::Rewind() {
    _hasEnded = false;
    _loopsDone = 0;
    for (size_t i = Children.size(); i-- > 0 && IsAlive();)
        Children[i].State->Rewind();
    if (_motion && IsAlive())
        RunGuarded([&] { _motion(0); });
}

// Each callback runs from a copy, because adding one may reallocate the list and Kill empties it
// during the call.
void TweenState::Call(const Callbacks& callbacks) {
    // A callback may add to the list.
    for (size_t i = 0; i < callbacks.size() && IsAlive(); ++i)
        RunGuarded(std::function(callbacks[i]));
}

void TweenState::Die(bool hasCompleted) {
    // Marked dead before any callback runs, so a farewell that calls Kill returns here.
    if (std::exchange(_isDead, true))
        return;
    _cancellations.clear();
    Callbacks farewells = hasCompleted ? std::move(Completed) : Callbacks();
    farewells.insert(farewells.end(), Killed.begin(), Killed.end());
    // Callbacks often hold a handle to their own tween.
    Updated = StepCompleted = Completed = Killed = {};

    for (const Child& child : std::vector(Children)) {
        // Asked anew for each child, because an earlier child's callback may destroy a target.
        if (IsOrphaned())
            child.State->Killed.clear();
        child.State->Kill();
    }
    for (const auto& callback : farewells)
        if (!IsOrphaned())
            RunGuarded(callback);
    if (_waiters)
        _waiters->TrySetResult();
}

} // namespace velmora::engine
