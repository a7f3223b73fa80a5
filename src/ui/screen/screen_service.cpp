/*
 * Polls the screen and the device on the fixed update and announces a screen change in two steps.
 * `Poll` stores the new state and raises the early event; the next resize of the layout raises the
 * later one. Requests to turn go to the host, and their outcome is seen only through the poll.
 */
#include "ui/screen/screen_service.h"

#include "core/commands/get_actor_command.h"
#include "engine/async/wait.h"
#include "engine/base/global.h"
#include "engine/base/platform.h"
#include "ui/layout/ui_layout_actor.h"

namespace velmora {
namespace {

/// None for a device that lies flat, or whose orientation is unknown.
std::optional<engine::ScreenOrientation> ScreenOrientationOf(engine::DeviceOrientation device) {
    switch (device) {
    case engine::DeviceOrientation::Portrait: return engine::ScreenOrientation::Portrait;
    case engine::DeviceOrientation::PortraitUpsideDown: return engine::ScreenOrientation::PortraitUpsideDown;
    case engine::DeviceOrientation::LandscapeLeft: return engine::ScreenOrientation::LandscapeLeft;
    case engine::DeviceOrientation::LandscapeRight: return engine::ScreenOrientation::LandscapeRight;
    default: return std::nullopt;
    }
}

// Takes either orientation enum, as both have these two names. Every other value, flat and unknown
// included, is not upright.
template <class Orientation>
bool IsUpright(Orientation orientation) {
    return orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
}

} // namespace

ScreenService::ScreenService(IGetActorCommand& getActorCommand) : _layout(getActorCommand.Execute<IUILayoutActor>()) {
    _layout->ScreenOrientationChangedEvent.Add(this, &ScreenService::OnLayoutResized);
    engine::PhaseEvent(engine::Phase::FixedUpdate).Add(this, &ScreenService::Poll);
}

engine::Task<> ScreenService::ChangeScreenOrientationByDevice(engine::CancellationToken token) {
    const auto orientation = ScreenOrientationOf(_deviceOrientation);
    return orientation ? ChangeScreenOrientation(*orientation, std::move(token)) : engine::Task<>();
}

engine::Task<> ScreenService::ChangeScreenOrientation(engine::ScreenOrientation orientation,
                                                      engine::CancellationToken) {
    if (orientation != _screen.Orientation)
        engine::Host().RequestOrientation(orientation);
    return {};
}

engine::Task<> ScreenService::WaitLandscape(engine::CancellationToken token) {
    // Tests the size stored by `Poll`, so the wait can end only after a poll has seen the turn.
    if (!IsPortraitOrientation())
        co_await engine::WaitUntil([this] { return IsPortraitOrientation(); }, token);
}

engine::Task<> ScreenService::WaitPortrait(engine::CancellationToken token) {
    if (IsPortraitOrientation())
        co_await engine::WaitUntil([this] { return !IsPortraitOrientation(); }, token);
}

engine::ScreenOrientation ScreenService::GetCurrentScreenOrientation() {
    return engine::CurrentScreen().Orientation;
}

engine::DeviceOrientation ScreenService::GetCurrentDeviceOrientation() {
    return engine::Global<engine::Input>().DeviceOrientation();
}

bool ScreenService::CheckOrientationDifference() const {
    // Auto rotation always counts as a difference. Otherwise only upright or not matters, so
    // `LandscapeLeft` against `LandscapeRight` is none.
    return _screen.Orientation == engine::ScreenOrientation::AutoRotation ||
           IsUpright(_deviceOrientation) != IsUpright(_screen.Orientation);
}

void ScreenService::OnApplicationQuit() {
    engine::PhaseEvent(engine::Phase::FixedUpdate).Remove(this, &ScreenService::Poll);
}

void ScreenService::OnDispose() {
    OnApplicationQuit();
    if (_layout)
        _layout->ScreenOrientationChangedEvent.Remove(this, &ScreenService::OnLayoutResized);
}

void ScreenService::Poll() {
    const engine::DeviceOrientation device = GetCurrentDeviceOrientation();
    // The new value is stored even when it raises nothing. Going from portrait to flat is silent
    // and leaves the portrait flag as it was, but going back to portrait raises the event again.
    if (std::exchange(_deviceOrientation, device) != device && ScreenOrientationOf(device)) {
        _isDevicePortraitOrientation = IsUpright(device);
        DeviceOrientationChangeEvent.Raise(device);
    }

    // A safe area that moves by itself is taken over without an announcement.
    const engine::Screen previous = std::exchange(_screen, engine::CurrentScreen());
    if (previous.Orientation != _screen.Orientation || previous.Size() != _screen.Size()) {
        // Set before the event, so that a handler which resizes the layout at once finds the
        // change pending.
        _needNotify = true;
        ScreenOrientationChangeEvent.Raise(_screen.Orientation);
    }
}

void ScreenService::OnLayoutResized() {
    // Not every frame has a fixed tick, so the layout can be the first to learn of a turn.
    Poll();
    // Several changes before one resize give a single event, with the latest orientation; a resize
    // without a pending change gives none. The flag is cleared first, so a resize from within a
    // handler does not repeat the event.
    if (std::exchange(_needNotify, false))
        ScreenOrientationChangedEvent.Raise(_screen.Orientation);
}

} // namespace velmora
