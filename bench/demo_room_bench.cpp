#include "engine/render/screen_renderer.h"
#include "support/bare_gl.h"
#include "support/counters.h"
#include "support/demo_room.h"
#include "support/quad_recorder.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// A finger pans the demo gallery to and fro; each frame, the module's whole frame is timed against bare OpenGL ES
/// drawing the quads of the picture that the module has just drawn. The ratio is to stay at or below 1.10.
void PanDemoRoomAgainstBareGl(benchmark::State& state, std::string owner) {
    DemoBackend backend;
    DemoRoom room(backend.Server(), owner);
    if (!room.Settle())
        return state.SkipWithError("The room did not come to rest");
    sandbox::Module& module = room.Phone().Gallery();
    QuadRecorder recorder;
    BareGl bare(DemoRoom::Size.Width, DemoRoom::Size.Height);

    const sandbox::Point centre = DemoRoom::Size.Center();
    int frame = 0;
    const auto finger = [&] { return centre + sandbox::Point{150 * std::sin(frame / 20.0f), 0}; };
    module.Touch(0, VELMORA_TOUCH_DOWN, finger());
    // Past the distance that only starts a drag.
    for (; frame < 20; ++frame) {
        module.Touch(0, VELMORA_TOUCH_MOVE, finger());
        module.Frame(1.0 / sandbox::HeadlessPhone::kFrameRate);
    }

    std::vector<double> times, referenceTimes;
    int64_t undrawn = 0;
    size_t quads = 0;
    for (auto _ : state) {
        ++frame;
        const Clock::time_point start = Clock::now();
        module.Touch(0, VELMORA_TOUCH_MOVE, finger());
        undrawn += !module.Frame(1.0 / sandbox::HeadlessPhone::kFrameRate);
        glFinish();
        times.push_back(Milliseconds(start));

        const auto same = recorder.ForBareGl(bare);
        quads = same.size();
        const Clock::time_point referenceStart = Clock::now();
        bare.Draw(same);
        glFinish();
        referenceTimes.push_back(Milliseconds(referenceStart));
    }
    module.Touch(0, VELMORA_TOUCH_UP, finger());
    if (undrawn > 0)
        return state.SkipWithError("The room did not move in every frame");
    state.counters["ms"] = Median(times);
    state.counters["reference_ms"] = Median(referenceTimes);
    state.counters["ratio"] = state.counters["ms"] / state.counters["reference_ms"];
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["draw_calls"] = engine::GetRenderStatistics().DrawCalls;
}
BENCHMARK_CAPTURE(PanDemoRoomAgainstBareGl, Loft, std::string("mika"))->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PanDemoRoomAgainstBareGl, Salon, std::string("noor"))->Iterations(600)->Unit(benchmark::kMillisecond);

/// Once the demo gallery has settled, a whole frame of the module, with its interface and the chat beside the room,
/// neither draws, nor calls OpenGL, nor allocates on the host's thread.
void DemoRoomAtRest(benchmark::State& state, std::string owner) {
    DemoBackend backend;
    DemoRoom room(backend.Server(), owner);
    if (!room.Settle())
        return state.SkipWithError("The room did not come to rest");
    sandbox::Module& module = room.Phone().Gallery();
    const int64_t allocations = AllocationCount(), glCalls = GlCallCount();
    int64_t drawn = 0;
    for (auto _ : state)
        drawn += module.Frame(1.0 / sandbox::HeadlessPhone::kFrameRate);
    if (drawn > 0 || GlCallCount() != glCalls)
        return state.SkipWithError("A frame at rest drew");
    const int64_t allocated = AllocationCount() - allocations;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    if (allocated > 0)
        state.SkipWithError("A frame at rest allocated");
}
BENCHMARK_CAPTURE(DemoRoomAtRest, Loft, std::string("mika"))->Iterations(600);
BENCHMARK_CAPTURE(DemoRoomAtRest, Salon, std::string("noor"))->Iterations(600);

} // namespace
} // namespace velmora::bench
