/*
 * Collects the host's touches, text and keys in one queue and hands them out in the Input phase.
 * QueueTouch and CancelTouches repair the touch order on the way in, with _held as their record of
 * fingers down; Deliver then brackets the queue with the arena's BeginFrame and EndFrame.
 */
#include "engine/input/input.h"

#include "engine/async/frame_loop.h"
#include "engine/base/screen.h"
#include "engine/log/log.h"

#include <algorithm>

namespace velmora::engine {
namespace {

constexpr float kPointsPerInch = 160;

} // namespace

Input::Input() {
    PhaseEvent(Phase::Input).Add(this, &Input::Deliver);
}

void Input::QueueTouch(Touch touch) {
    const auto held = std::ranges::find(_held, touch.Finger, &Touch::Finger);
    if (held != _held.end()) {
        if (touch.Phase == TouchPhase::Began)
            _queue.emplace_back(Touch{held->Finger, TouchPhase::Cancelled, held->Position});
        _held.erase(held);
    } else if (touch.Phase != TouchPhase::Began) {
        return;
    }
    if (touch.Phase == TouchPhase::Began || touch.Phase == TouchPhase::Moved)
        _held.push_back(touch);
    _queue.emplace_back(touch);
}

void Input::CancelTouches() {
    // A lift that waits in the queue belongs to a press begun before the cancel, which it must not complete.
    for (auto& entry : _queue) {
        // Its finger has already left _held, so the loop below would not reach it.
        if (auto* touch = std::get_if<Touch>(&entry); touch && touch->Phase == TouchPhase::Ended)
            touch->Phase = TouchPhase::Cancelled;
    }
    // Ends because a cancelled touch removes its finger from _held.
    while (!_held.empty())
        QueueTouch({_held.front().Finger, TouchPhase::Cancelled, _held.front().Position});
}

void Input::Deliver() {
    _pressedKeys = 0;
    // At density 2 a unit is 320 pixels, so a threshold of 0.2 units is 64 pixels.
    _gestures.BeginFrame(Time::UnscaledNow(), CurrentScreen().Density * kPointsPerInch);
    // The queue is emptied first, so input queued by a handler waits for the next frame.
    for (const auto& entry : std::exchange(_queue, {})) {
        if (const auto* touch = std::get_if<Touch>(&entry)) {
            DeliverTouch(*touch);
        } else if (const auto* key = std::get_if<Key>(&entry)) {
            _pressedKeys |= 1u << static_cast<int>(*key);
            KeyEvent.RaiseGuarded(*key);
        } else {
            TextEvent.RaiseGuarded(std::get<std::string>(entry));
        }
    }
    _gestures.EndFrame();
}

void Input::DeliverTouch(const Touch& touch) {
    RunGuarded([&] {
        _gestures.Handle(touch, touch.Phase == TouchPhase::Began && HitTest ? HitTest(touch.Position) : nullptr);
    });
    TouchEvent.RaiseGuarded(touch);
}

} // namespace velmora::engine
