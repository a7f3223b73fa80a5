/*
 * Compares the engine's sprite rendering with plain OpenGL quads showing the same picture, and
 * also times a blur and a frame at rest. SwayingScene builds both forms together, so each sprite
 * in view has a matching quad. EngineFrame() picks the sway offset and moves the camera;
 * BareFrame() reuses that offset to shift the quads, so it must follow the engine frame it is
 * compared with. Both draw through one GL context, and pixels are compared before timing to show
 * that the two sides do equal work.
 */
#include "engine/async/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"
#include "engine/render/screen_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "gl/headless_gl.h"
#include "support/bare_gl.h"
#include "support/comparison.h"
#include "support/counters.h"

#include <cmath>

namespace velmora::bench {
namespace {

using namespace engine;

constexpr int Width = 1280, Height = 720;
/// The sprites stand in columns of five, of which twelve are in view however the camera sways.
constexpr int Rows = 5, ColumnsInView = 12, Pictures = 12;
// Twelve columns span pixels 20 to 20 + 11 × 104 + 96 = 1260, so a sway of 16 either way keeps
// them within 4 to 1276 of the 1280 wide view.
constexpr float PixelsPerUnit = 128, Spacing = 104, Side = 96, Sway = 16;

Picture Disc(int number) {
    Picture picture(128, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // Opaque up to 59 pixels from the centre and clear from 60 on, which leaves a soft
            // edge one pixel wide.
            const float alpha = Clamp01(60 - glm::distance(Vector2(x, y), Vector2(63.5f)));
            picture.At(x, y) = {static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 2),
                                static_cast<uint8_t>(number * 20), static_cast<uint8_t>(alpha * 255)};
        }
    }
    return picture;
}

/// The same sprites twice: as a scene under a swaying camera, and as bare quads.
class SwayingScene {
public:
    SwayingScene(int64_t spriteCount, bool withWall) {
        _camera.SetMain(true);
        _camera.SetFieldOfView(5);
        if (withWall)
            AddWall();

        std::vector<std::pair<SpritePtr, unsigned>> pictures;
        pictures.reserve(Pictures);
        for (int i = 0; i < Pictures; ++i) {
            // The raised density shrinks the 128 pixel picture to Side: 128 / (128 × 128 / 96) =
            // 0.75 units, or 96 pixels on screen. Each side gets a texture of its own.
            pictures.emplace_back(Sprite::Create(Texture::Create(Disc(i)), Vector2{0}, PixelsPerUnit * 128 / Side),
                                  _bare.AddTexture(Disc(i)));
        }
        for (int i = 0; i < spriteCount; ++i) {
            const int column = i / Rows;
            const bool inView = column < ColumnsInView;
            // Columns out of view move one further right. Column 12 would start at 1268 and show
            // at the edge; as column 13 it starts at 1372, beyond the reach of the sway. Those
            // sprites get no quad.
            const Vector2 pixel = Vector2(inView ? column : column + 1, i % Rows) * Spacing + Vector2(20, 100);
            const auto& [sprite, texture] = pictures[i % Pictures];
            Add(sprite, pixel).SetSortingOrder(i);
            if (inView)
                _quads.push_back({texture, {pixel.x, pixel.y, Side, Side}});
        }
    }

    void EngineFrame() {
        _offset = Sway * std::sin(static_cast<float>(++_frame) / 10);
        // At this distance the plane z = 0 fills the view with 720 / 128 = 5.625 units of height,
        // so one unit covers exactly 128 pixels and sprites land on the same pixels as the quads.
        const float distance = Height / 2.0f / PixelsPerUnit / std::tan(glm::radians(_camera.FieldOfView()) / 2);
        _camera.Transform().SetPosition({Vector2(Width / 2.0f + _offset, Height / 2.0f) / PixelsPerUnit, -distance});
        RestingFrame();
        _gl.Finish();
    }

    // Runs a frame without touching the camera; the result tells whether anything was drawn.
    static bool RestingFrame() {
        RunFrame(1.0f / 60);
        return DrawScreenIfChanged();
    }

    void BareFrame() {
        _shifted = _quads;
        // A camera moving right shifts the picture left, hence the minus. The shift is applied to
        // a copy, so _quads keeps its resting positions and offsets do not add up.
        for (BareGl::Quad& quad : _shifted)
            quad.Area.X -= _offset;
        _bare.Draw(_shifted);
        _gl.Finish();
    }

    bool BothDrawTheSame() {
        EngineFrame();
        // Read before BareFrame() draws over it. A difference of up to 4 in a colour channel is
        // allowed for rounding.
        const std::vector<uint8_t> engine = _gl.ReadPixels();
        BareFrame();
        const std::vector<uint8_t> bare = _gl.ReadPixels();
        return std::equal(engine.begin(), engine.end(), bare.begin(),
                          [](int a, int b) { return std::abs(a - b) <= 4; });
    }

private:
    static SpriteRenderer& Add(SpritePtr sprite, Vector2 pixel) {
        auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.Transform().SetPosition({pixel / PixelsPerUnit, 0});
        return renderer;
    }

    /// A tiled wall over a backdrop, each of which fills the view.
    void AddWall() {
        // Starts 256 pixels left of the view and ends at 1792, so no edge shows while swaying. The
        // texture coordinates run to 2048 / 256 = 8 and 768 / 256 = 3, repeating the picture 8 by
        // 3 times like the tiled sprite.
        const Rect area{-256, 0, 2048, 768};
        for (uint8_t shade : {90, 230}) {
            const Picture picture(256, 256, {shade, shade, shade, 255});
            SpriteRenderer& wall = Add(Sprite::Create(Texture::Create(picture), Vector2{0}, PixelsPerUnit), area.Min());
            wall.SetDrawMode(SpriteDrawMode::Tiled);
            wall.SetSize(area.Size() / PixelsPerUnit);
            _quads.push_back({_bare.AddTexture(picture), area, Rect::FromCorners({}, area.Size() / 256.0f)});
        }
    }

    // The context comes first because the members after it create GL resources or scene objects;
    // it is destroyed last.
    sandbox::HeadlessGl _gl{Width, Height};
    Runtime _runtime{Platform{}};
    BareGl _bare{Width, Height};
    Camera& _camera = SceneObject::Create("Camera").AddComponent<Camera>();
    std::vector<BareGl::Quad> _quads, _shifted;
    int _frame = 0;
    float _offset = 0;
};

/// With 60 sprites in view, the ratio is to stay at or below 1.15, however many are not.
void SpritesAgainstBareGl(benchmark::State& state) {
    SwayingScene scene(state.range(0), state.range(1));
    if (!scene.BothDrawTheSame())
        return state.SkipWithError("The two pictures differ");
    Compare(
        state, [&] { scene.EngineFrame(); }, [&] { scene.BareFrame(); });
    state.counters["draw_calls"] = GetRenderStatistics().DrawCalls;
}
BENCHMARK(SpritesAgainstBareGl)
    ->ArgNames({"sprites", "wall"})
    ->Args({60, 0})
    ->Args({2000, 0})
    ->Args({50000, 0})
    ->Args({2000, 1})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

/// The frame behind a dialog, against the same frame without the blur.
void BlurAgainstSharp(benchmark::State& state) {
    struct Backdrop final : IOverlay {
        int OverlayOrder() const override { return 0; }
        void DrawOverlay(const RenderView&, DrawList& list) override { list.AddBlur(list.VisibleArea(), {}); }
    } backdrop;
    SwayingScene scene(2000, true);
    auto blurred = [&] {
        // Added and removed within each blurred frame, so the sharp frames of the same scene run
        // without it.
        AddOverlay(backdrop);
        scene.EngineFrame();
        RemoveOverlay(backdrop);
    };
    Compare(state, blurred, [&] { scene.EngineFrame(); });
}
BENCHMARK(BlurAgainstSharp)->Iterations(200)->Unit(benchmark::kMillisecond);

void FrameAtRest(benchmark::State& state) {
    SwayingScene scene(2000, true);
    const int64_t beforeDrawing = GlCallCount();
    scene.EngineFrame();
    // Guards the check below: a counter that never moves would let it pass whatever the frames
    // did.
    if (GlCallCount() == beforeDrawing)
        return state.SkipWithError("OpenGL calls are not counted");
    scene.RestingFrame();
    const int64_t allocations = AllocationCount(), glCalls = GlCallCount();
    for (auto _ : state)
        scene.RestingFrame();
    if (AllocationCount() != allocations || GlCallCount() != glCalls)
        state.SkipWithError("A frame at rest allocated or called OpenGL");
}
BENCHMARK(FrameAtRest);

} // namespace
} // namespace velmora::bench
