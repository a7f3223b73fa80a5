/*
 * Advances the clocks once per frame and then runs the phases, raising the event of each before
 * polling the waits queued for it. The clocks are set before the first phase, so code in different
 * phases of a frame reads the same times.
 */
#include "engine/async/frame_loop.h"

#include "engine/async/wait.h"
#include "engine/base/global.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::engine {
namespace {

constexpr float LongestFrame = 0.25f;
constexpr double FixedStep = 0.02;

struct FrameLoop {
    std::array<Event<>, static_cast<size_t>(Phase::EndOfFrame) + 1> Events;
    float Delta = 0, UnscaledDelta = 0, Scale = 1;
    double Now = 0, UnscaledNow = 0, FixedNow = 0;
    int64_t FrameCount = 0;
};

void RunPhase(Phase phase) {
    PhaseEvent(phase).RaiseGuarded();
    Wait::ResumeDue(phase);
    // Comes after the event and the waits, so routines whose objects went during either end in
    // this same phase.
    if (phase == Phase::Cleanup)
        TaskState::StopOrphans();
}

} // namespace

Event<>& PhaseEvent(Phase phase) {
    return Global<FrameLoop>().Events[static_cast<size_t>(phase)];
}

void RunFrame(float seconds) {
    FrameLoop& loop = Global<FrameLoop>();
    loop.UnscaledDelta = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
    // Capped before scaling: a 1 s stall at scale 2 gives 0.5, while `UnscaledNow` moves the full
    // second.
    loop.Delta = std::min(loop.UnscaledDelta, LongestFrame) * loop.Scale;
    loop.UnscaledNow += loop.UnscaledDelta;
    loop.Now += loop.Delta;
    ++loop.FrameCount;

    using enum Phase;
    RunPhase(Receive);
    RunPhase(Input);
    // The remainder carries over: with `Now` at 0.05 and `FixedNow` at 0, two rounds run and leave
    // 0.01 for later frames.
    for (; loop.FixedNow + FixedStep <= loop.Now; loop.FixedNow += FixedStep)
        RunPhase(FixedUpdate);
    for (Phase phase : {Update, Animate, LateUpdate, PostLateUpdate, Cleanup, Layout, EndOfFrame, Cleanup, Layout})
        RunPhase(phase);
}

float Time::Delta() {
    return Global<FrameLoop>().Delta;
}

float Time::UnscaledDelta() {
    return Global<FrameLoop>().UnscaledDelta;
}

double Time::Now() {
    return Global<FrameLoop>().Now;
}

double Time::UnscaledNow() {
    return Global<FrameLoop>().UnscaledNow;
}

int64_t Time::FrameCount() {
    return Global<FrameLoop>().FrameCount;
}

void Time::SetScale(float scale) {
    // Felt from the next `RunFrame` on, as this frame's `Delta` is already computed.
    Global<FrameLoop>().Scale = scale;
}

} // namespace velmora::engine
