#pragma once

#include "engine/base/event.h"

#include <cstdint>

namespace velmora::engine {

/// The phases of a frame in their order. In each, its event is raised and then the routines waiting for it resume.
enum class Phase {
    /// Host messages, network answers and worker results arrive.
    Receive,
    /// Touches and keys are delivered.
    Input,
    /// Runs once for each 0.02 s of game time: not at all in some frames, several times in others.
    FixedUpdate,
    /// Components start, then update.
    Update,
    /// Tweens and clips advance.
    Animate,
    LateUpdate,
    PostLateUpdate,
    /// Destroyed objects go. Runs before `EndOfFrame` and again after it.
    Cleanup,
    /// Layouts are brought up to date. Follows each `Cleanup`, so it is the last thing before drawing.
    Layout,
    EndOfFrame,
};

/// A handler's failure is logged and the frame goes on.
Event<>& PhaseEvent(Phase phase);

/// Runs the phases of one frame. Drawing is up to the caller, afterwards.
void RunFrame(float seconds);

/// Game time. It moves only with the frames, and stands still during one.
namespace Time {

/// The frame's duration in seconds, scaled, and held to a quarter of a second so that nothing jumps after a stall.
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
int64_t FrameCount();
void SetScale(float scale);

} // namespace Time
} // namespace velmora::engine
