/*
 * Runs the tweens through one global list that is advanced in each Animate phase. A Tween is a
 * handle to a shared state: setters change the state while it lives, do nothing on an empty or
 * dead handle, and return a handle for chaining. Play puts the state on the list, and dead or
 * nested states leave it after the next pass. Callbacks may start or kill tweens at any moment, so
 * loops over the list never hold references into it.
 */
#include "engine/tween/tween.h"

#include "engine/async/frame_loop.h"
#include "engine/base/global.h"
#include "engine/tween/tween_state.h"

#include <algorithm>

namespace velmora::engine {
namespace {

/// Holds and advances the tweens that have been played.
class Tweener final : public Object {
public:
    Tweener() { PhaseEvent(Phase::Animate).Add(this, &Tweener::Advance); }
    ~Tweener() override {
        // Handles may keep a listed state beyond the tweener; emptying the lists releases what the
        // callbacks captured and keeps them from running later.
        for (const auto& tween : Tweens)
            tween->Updated = tween->StepCompleted = tween->Completed = tween->Killed = {};
    }

    std::vector<std::shared_ptr<TweenState>> Tweens;

private:
    void Advance() {
        // Those that a callback starts wait for the next frame.
        for (size_t i = 0, count = Tweens.size(); i < count; ++i)
            if (const auto tween = Tweens[i]; !tween->IsNested)
                tween->Advance(Time::Delta());
        // Erasing waits until the loop is over so that its indices stay valid. A paused tween is
        // kept.
        std::erase_if(Tweens, [](const auto& tween) { return tween->IsNested || tween->IsDead(); });
    }
};

template <class Change>
Tween Configure(std::shared_ptr<TweenState> state, Change change) {
    if (state && state->IsAlive())
        change(*state);
    return Tween(std::move(state));
}

} // namespace

Tween::operator bool() const {
    return _state && _state->IsAlive();
}

bool Tween::IsPlaying() const {
    return *this && !_state->IsPaused;
}

float Tween::Duration() const {
    return _state ? _state->Duration : 0;
}

Tween Tween::SetEase(Ease ease) const {
    return Configure(_state, [&](TweenState& state) { state.Easing = ease; });
}

Tween Tween::SetLoops(int loops) const {
    return Configure(_state, [&](TweenState& state) {
        // The sequence has already worked the tween's total duration into its own, and a later
        // change would not reach it.
        if (state.IsNested)
            throw InvalidOperation("Set a tween's loops before adding it to a sequence.");
        // Negative counts mean endless, and 0 plays once.
        state.Loops = loops < 0 ? Endless : std::max(loops, 1);
    });
}

Tween Tween::SetTarget(const Object& target) const {
    // Adds to the targets and does not replace those already set.
    return Configure(_state, [&](TweenState& state) { state.Targets.push_back(target.GetLifetime()); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return AddCallback(&TweenState::Updated, std::move(callback));
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
    return AddCallback(&TweenState::StepCompleted, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return AddCallback(&TweenState::Completed, std::move(callback));
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return AddCallback(&TweenState::Killed, std::move(callback));
}

Tween Tween::AddCallback(std::vector<std::function<void()>> TweenState::*list, std::function<void()> callback) const {
    // An empty function is dropped here, since calling it later would throw.
    if (*this && callback)
        (*_state.*list).push_back(std::move(callback));
    return *this;
}

Tween Tween::Play() const {
    return Configure(_state, [&](TweenState& state) {
        state.IsPaused = false;
        // The flag keeps a state on the list once at most, even if it is paused and played again;
        // twice would advance it at double speed.
        if (!std::exchange(state.IsListed, true))
            Global<Tweener>().Tweens.push_back(_state);
    });
}

void Tween::Pause() const {
    Configure(_state, [](TweenState& state) { state.IsPaused = true; });
}

Task<> Tween::PlayAsync(CancellationToken token) const {
    const Tween self = Play();
    return self ? self._state->WaitAsync(std::move(token), self._state) : Task<>();
}

void Tween::Kill() const {
    // The copy keeps the state alive while its callbacks run, even if one destroys the object that
    // holds this handle.
    if (const auto state = _state)
        state->Kill();
}

void Tween::Complete() const {
    Configure(_state, [](TweenState& state) { state.Complete(); });
}

void KillTweens(const Object& target) {
    // Held, not referred to: the callbacks of a killed tween may destroy the target, and its identity must not be
    // reused while the search goes on.
    const Lifetime lifetime = target.GetLifetime(); // NOLINT(performance-unnecessary-copy-initialization)
    if (const Tweener* tweener = FindGlobal<Tweener>())
        for (size_t i = 0, count = tweener->Tweens.size(); i < count; ++i)
            if (const auto tween = tweener->Tweens[i]; !tween->IsNested && tween->HasTarget(lifetime))
                tween->Kill();
}

int LiveTweenCount() {
    // Dead tweens may still be listed until the next pass. A sequence counts as one, and paused
    // tweens count too.
    const auto counts = [](const auto& tween) { return !tween->IsNested && tween->IsAlive(); };
    return static_cast<int>(std::ranges::count_if(Global<Tweener>().Tweens, counts));
}

Tween StartTween(const Object& target, float duration, std::function<TweenMotion()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->Duration = duration > 0 ? duration : 0;
    state->Begin = std::move(begin);
    // Play only lists the state, so settings chained by the caller still apply before the first
    // step, and a sequence can still take the tween over. A negative duration has become 0.
    return Tween(state).SetEase(Ease::OutQuad).SetTarget(target).Play();
}

Color Mix(const Color& from, const Color& to, float progress) {
    // Eases that overshoot would leave the valid range: from 0.2 to 1 at progress 1.1 gives 1.08,
    // which is cut to 1.
    const auto channel = [&](float Color::*member) { return Clamp01(Mix(from.*member, to.*member, progress)); };
    return {channel(&Color::R), channel(&Color::G), channel(&Color::B), channel(&Color::A)};
}

} // namespace velmora::engine
