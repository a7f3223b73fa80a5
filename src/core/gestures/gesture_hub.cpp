/*
 * Turns state changes of the engine's gesture recognizers into `GestureMode` events and hands them
 * to listeners. `Register` pairs a recognizer with a function that picks the mode at each update;
 * `OnGestureStateChanged` filters the updates and stores the focus, and `StateChangedEvent`
 * chooses the receivers by the lock. The recognizers sit in the global arena together with a
 * capture rule, and `Dispose` takes both out again.
 */
#include "core/gestures/gesture_hub.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace velmora {
namespace {

engine::GestureArena& Arena() {
    return engine::Global<engine::Input>().Gestures();
}

} // namespace

VelmoraGestureRecognizer::VelmoraGestureRecognizer() {
    _longPressGesture.MinimumDurationSeconds = 0.3f;
    _panGesture.ThresholdUnits = SwipeGestureThresholdUnits;
    // The mode is asked for at each update and not here, so the call reaches the mobile hub's
    // override although this base constructor registers the gesture.
    Register(_longPressGesture, 0, [this] { return LongPressMode(); });
    Register(_panGesture, 100, [] { return GestureMode::Pan; });
    Register(_swipeGesture, 50, [this] { return SwipeMode(); });
    Register(_tapGesture, 200, [] { return GestureMode::Tap; });
    _panGesture.RequireToFail(_swipeGesture);
    _panGesture.AllowSimultaneousExecution(_swipeGesture);
    // The arena keeps this rule, so it holds the hub by `Ref` and tests it before reading the
    // mask. The mask is read at each call, which lets `BlockForLayers` take effect without a new
    // rule.
    Arena().CaptureRule = [hub = engine::Ref(this)](const engine::SceneObject& object) {
        return !hub || hub->_blockLayersMask.Contains(object.Layer());
    };
}

bool VelmoraGestureRecognizer::Lock(Listener listener) {
    if (!IsListening(listener))
        return false;
    // With `ItemEditor` (32) holding, `CameraMovement` (4) is refused while `ItemInfo` (64) takes
    // over, and so does a listener of equal rank. A holder that locks again skips this and is not
    // told that it lost the lock.
    if (_lockedListener && _lockedListener != listener) {
        if (_lockedListener->Priority() > listener->Priority())
            return false;
        // It still holds the lock here, since it may answer with `Unlock`.
        _lockedListener->GestureUnlocked();
    }
    // Set after the call above, so the new listener ends up with the lock whatever the old holder
    // did to it.
    _lockedListener = listener;
    return true;
}

void VelmoraGestureRecognizer::Unlock(Listener listener) {
    if (_lockedListener == listener)
        _lockedListener = nullptr;
}

void VelmoraGestureRecognizer::AddListener(Listener listener) {
    _listeners.push_back(std::move(listener));
}

// Erases one entry only: a listener added twice needs two removals.
void VelmoraGestureRecognizer::RemoveListener(Listener listener) {
    if (const auto entry = std::find(_listeners.begin(), _listeners.end(), listener); entry != _listeners.end())
        _listeners.erase(entry);
}

void VelmoraGestureRecognizer::Dispose() {
    // A second call stops here and so cannot clear a `CaptureRule` that another hub has set since.
    if (_registered.empty())
        return;
    for (engine::GestureRecognizer* gesture : std::exchange(_registered, {})) {
        gesture->StateUpdated.RemoveAll(this);
        Arena().Remove(*gesture);
    }
    Arena().CaptureRule = nullptr;
}

void VelmoraGestureRecognizer::Register(engine::GestureRecognizer& gesture, int priority,
                                        std::function<GestureMode()> mode) {
    gesture.SetPriority(priority);
    // The gesture is captured by reference and stored by address, so it must not move or die
    // before `Dispose`.
    gesture.StateUpdated.Add(this, [this, &gesture, mode] { OnGestureStateChanged(gesture, mode()); });
    Arena().Add(gesture);
    _registered.push_back(&gesture);
}

GestureMode VelmoraGestureRecognizer::LongPressMode() const {
    const auto& input = engine::Global<engine::Input>();
    // Shift is tested first, so with both keys the press rotates.
    if (input.WasPressed(engine::Key::LeftShift))
        return GestureMode::Rotate;
    return input.WasPressed(engine::Key::LeftControl) ? GestureMode::Scale : GestureMode::Move;
}

GestureMode VelmoraGestureRecognizer::SwipeMode() const {
    using enum engine::SwipeGestureRecognizerDirection;
    // A sideways swipe gives `Unknown`, which `OnGestureStateChanged` drops.
    if (_swipeGesture.EndDirection() == Down)
        return GestureMode::SwipeDown;
    return _swipeGesture.EndDirection() == Up ? GestureMode::SwipeUp : GestureMode::Unknown;
}

void VelmoraGestureRecognizer::OnGestureStateChanged(const engine::GestureRecognizer& gesture, GestureMode mode) {
    using enum engine::GestureRecognizerState;
    if (mode == GestureMode::Unknown || gesture.State() == Possible || gesture.State() == EndPending)
        return;
    // Stored before the listeners run, so `Focus` already answers for the event they are handling.
    _focus = gesture.Focus();
    StateChangedEvent(mode, gesture.State());
}

void VelmoraGestureRecognizer::StateChangedEvent(GestureMode mode, engine::GestureRecognizerState state) {
    if (!_lockedListener) {
        // The walk is over a copy, so `IsListening` is asked again for each entry: an earlier
        // listener may have removed a later one.
        for (const Listener& listener : ListenersByPriority())
            if (IsListening(listener) && listener->GestureStateChanged(mode, state))
                break;
        return;
    }

    _lockedListener->GestureStateChanged(mode, state);
    // The holder may have given the lock up, or passed it on.
    const GestureListenerPriority filter =
        _lockedListener ? _lockedListener->LockFilter() : GestureListenerPriority::All;
    if (filter == GestureListenerPriority::All)
        return;
    // A filter of `CameraMovement | Preview` (4 | 8 = 12) keeps the event from those two, while
    // `ItemEditor` (32) receives it. Answers are ignored here, so no listener can consume the
    // event before the rest.
    for (const Listener& listener : ListenersByPriority())
        if (IsListening(listener) && !HasAll(filter, listener->Priority()))
            listener->GestureStateChanged(mode, state);
}

std::vector<IVelmoraGestureRecognizer::Listener> VelmoraGestureRecognizer::ListenersByPriority() {
    // Sorted here and not on adding, when a listener may still be under construction and unable to tell its priority.
    std::erase_if(_listeners, [](const Listener& listener) { return !listener; });
    // Strictly greater, as a sort requires; equals then keep their order through the stable sort.
    const auto outranks = [](const Listener& a, const Listener& b) { return a->Priority() > b->Priority(); };
    if (!std::is_sorted(_listeners.begin(), _listeners.end(), outranks))
        std::stable_sort(_listeners.begin(), _listeners.end(), outranks);
    return _listeners;
}

bool VelmoraGestureRecognizer::IsListening(const Listener& listener) const {
    return listener && std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
}

VelmoraGestureRecognizerMobile::VelmoraGestureRecognizerMobile() {
    Register(_scaleGesture, 1, [] { return GestureMode::Scale; });
    Register(_rotateGesture, 3, [] { return GestureMode::Rotate; });
}

} // namespace velmora
