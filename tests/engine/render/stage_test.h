#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"
#include "engine/render/sprite_renderer.h"
#include "support/render_test.h"

#include <functional>

namespace velmora::engine {

/// An overlay that draws whatever a test tells it to.
class TestOverlay final : public IOverlay {
public:
    explicit TestOverlay(std::function<void(DrawList&)> draw) : _draw(std::move(draw)) { AddOverlay(*this); }
    ~TestOverlay() { RemoveOverlay(*this); }

    int Order = 0;
    const Camera* BoundTo = nullptr;

private:
    int OverlayOrder() const override { return Order; }
    void DrawOverlay(const RenderView& view, DrawList& list) override {
        if (view.Camera == BoundTo)
            _draw(list);
    }

    std::function<void(DrawList&)> _draw;
};

/// A black screen of 200x100 whose main camera shows the world point (x, y, 0) at the pixel (10 x, 10 y).
class StageTest : public RenderTest {
protected:
    static constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
    static constexpr Pixel White{255, 255, 255, 255}, Black{0, 0, 0, 255};

    StageTest() {
        SetScreenSize(200, 100);
        MainCamera = Spawn(R"({"position": [10, 5, -5], "components": {"Camera": {"main": true, "fieldOfView": 90}}})")
                         .GetComponent<Camera>();
    }

    static SpriteRenderer& Show(SpritePtr sprite, Vector2 position) {
        auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.Transform().SetPosition({position, 0});
        return renderer;
    }
    /// With its pivot at the lower left.
    static SpritePtr SpriteOf(Picture picture, float pixelsPerUnit = 10) {
        return Sprite::Create(Texture::Create(std::move(picture)), Vector2{0, 0}, pixelsPerUnit);
    }
    static SpriteRenderer& ShowBlock(Pixel color, Rect area) {
        return Show(SpriteOf(Picture(static_cast<int>(area.Width * 10), static_cast<int>(area.Height * 10), color)),
                    area.Min());
    }
    /// 20x20: red and green below, blue and white above.
    static Picture Quarters() {
        Picture picture(20, 20, Red);
        picture.Paste(Picture(10, 10, Green), 10, 0);
        picture.Paste(Picture(10, 10, Blue), 0, 10);
        picture.Paste(Picture(10, 10, White), 10, 10);
        return picture;
    }

    Ref<Camera> MainCamera;
};

} // namespace velmora::engine
