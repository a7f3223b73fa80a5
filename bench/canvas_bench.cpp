/*
 * Times scrolling and idle frames of a UI canvas. A ButtonList builds its buttons once, then
 * ScrollFrame() moves the view and runs one engine frame with its canvas enabled just for that
 * frame, so two lists can share a runtime without drawing each other. The idle benchmark leaves
 * one canvas enabled and unmoving, and compares counters around the loop. A GL context and a
 * Runtime must exist before a list is built.
 */
#include "engine/async/frame_loop.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/screen_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/templates.h"
#include "gl/headless_gl.h"
#include "support/comparison.h"
#include "support/counters.h"

#include <cmath>

namespace velmora::bench {
namespace {

using namespace engine;

/// A canvas of its own with a list of labelled buttons, shown only during its own frames.
class ButtonList {
public:
    explicit ButtonList(int64_t rows) : _frame(rows) {
        for (int64_t i = 0; i < rows; ++i)
            LoadTemplate("views/common/primary_button").Clone(&_view->Content());
        _view->SetVerticalPosition(0.5f);
        ScrollFrame();
    }

    void ScrollFrame() {
        _canvas.SetEnabled(true);
        // Swings 400 to either side of the middle of the range, a full swing taking about 63
        // frames (2π × 10).
        _view->SetOffset(1, _view->Range().y / 2 + 400 * std::sin(static_cast<float>(++_frame) / 10));
        RunFrame(1.0f / 60);
        DrawScreenIfChanged();
        _canvas.SetEnabled(false);
    }

    void Show() { _canvas.SetEnabled(true); }

private:
    Canvas& _canvas = SceneObject::CreateRect("Canvas").AddComponent<Canvas>();
    Ref<ScrollView> _view = Instantiate<ScrollView>("views/common/scroll_list", &_canvas.Transform());
    /// Two lists start apart, since a picture equal to the last one would not be drawn.
    int64_t _frame;
};

/// The ratio is to stay near 1.
void LongListAgainstShort(benchmark::State& state) {
    sandbox::HeadlessGl gl{1280, 720};
    const Runtime runtime{Platform{}};
    ButtonList longList(state.range(0)), shortList(20);
    const auto frameOf = [&](ButtonList& list) {
        return [&] {
            list.ScrollFrame();
            gl.Finish();
        };
    };
    Compare(state, frameOf(longList), frameOf(shortList));
}
BENCHMARK(LongListAgainstShort)->ArgName("rows")->Arg(1000)->Iterations(400)->Unit(benchmark::kMillisecond);

void CanvasAtRest(benchmark::State& state) {
    sandbox::HeadlessGl gl{1280, 720};
    const Runtime runtime{Platform{}};
    // The canvas outlives this temporary, which holds only a reference to it. Show() is needed
    // because the constructor's ScrollFrame() leaves the canvas disabled.
    ButtonList(1000).Show();
    const auto frame = [] {
        RunFrame(1.0f / 60);
        DrawScreenIfChanged();
    };
    // The counters are read after these frames, so work left from showing the list is not counted.
    for (int settling = 0; settling < 5; ++settling)
        frame();
    const int64_t allocations = AllocationCount(), glCalls = GlCallCount();
    for (auto _ : state)
        frame();
    if (AllocationCount() != allocations || GlCallCount() != glCalls)
        state.SkipWithError("A frame at rest allocated or called OpenGL");
}
BENCHMARK(CanvasAtRest);

} // namespace
} // namespace velmora::bench
