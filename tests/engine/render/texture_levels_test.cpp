#include "engine/image/codecs.h"
#include "engine/render/gl/gpu_textures.h"
#include "engine/render/screen_renderer.h"
#include "engine/render/stage_test.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace velmora::engine {
namespace {

constexpr int Side = 256;

/// Noise in every texel, so that each level of the mipmap chain differs from its neighbours wherever it is sampled.
Picture Noise(int width, int height) {
    Picture picture(width, height);
    uint32_t state = 12345;
    for (Pixel& pixel : picture.Pixels()) {
        state = state * 1664525u + 1013904223u;
        pixel = {static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(state >> 16), static_cast<uint8_t>(state >> 8),
                 static_cast<uint8_t>(128 + (state >> 25))};
    }
    return picture;
}

/// What a whole mipmap chain of this size takes on the GPU.
size_t WholeChainBytes(Vector2Int size) {
    size_t bytes = 0;
    for (; size.x > 1 || size.y > 1; size = glm::max(size / 2, 1))
        bytes += size_t{4} * static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
    return bytes + 4;
}

/// A quad of the whole picture: its corners in pixels, counter-clockwise from the picture's lower-left corner.
using Corners = std::array<Vector2, 4>;

/// The picture turned by `degrees` about `center`, `texelsPerPixel` of it to a pixel along each of its axes.
Corners Turned(Vector2 center, Vector2 size, Vector2 texelsPerPixel, float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const Vector2 across = Vector2{std::cos(angle), std::sin(angle)} * size.x / texelsPerPixel.x / 2.0f;
    const Vector2 up = Vector2{-std::sin(angle), std::cos(angle)} * size.y / texelsPerPixel.y / 2.0f;
    return {center - across - up, center + across - up, center + across + up, center - across + up};
}

/// What the GPU holds of a picture drawn smaller.
enum class Held {
    /// Its chain from the finest level that is read.
    Cut,
    /// All of it: where the level of detail lies halfway between two levels, or where the sides do not halve exactly,
    /// from which a sampler would take another level of detail.
    Whole,
};

struct LevelCase {
    const char* Name;
    Vector2Int Size;
    Corners Quad;
    Held Held = Held::Cut;
};

/// Draws the picture of one texture into a screen of 256x256, and beside it the texture that it is compared with.
class TextureLevels : public StageTest {
protected:
    TextureLevels() { SetScreenSize(Side, Side); }

    /// Draws `texture` over `quad`, with `pinned` in the upper right corner at its own size, which makes the whole
    /// chain of `pinned` be uploaded. Returns the screen.
    Picture DrawOver(const TexturePtr& texture, const Corners& quad, const TexturePtr& pinned) {
        return DrawShapes([=](DrawList& list) {
            AddQuad(list, texture, quad);
            Pin(list, pinned, Vector2(Side - 8));
        });
    }

    Picture DrawShapes(std::function<void(DrawList&)> draw) {
        _draw = std::move(draw);
        InvalidateScreen();
        return Capture();
    }

    static void AddQuad(DrawList& list, const TexturePtr& texture, const Corners& quad) {
        const std::array<Vector2, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        std::array<Vertex, 4> corners;
        for (size_t i = 0; i < 4; ++i)
            corners[i] = {quad[i], uv[i], Color::White()};
        list.AddQuad(texture.get(), corners);
    }

    /// 8x8 pixels of the texture at its own size.
    static void Pin(DrawList& list, const TexturePtr& texture, Vector2 at) {
        const Vector2 uv = 8.0f / Vector2(texture->Size());
        list.AddRect(texture.get(), {}, {at.x, at.y, 8, 8}, {0, 0, uv.x, uv.y}, Color::White());
    }

    /// The picture that the whole mipmap chain of `texture`'s pixels gives over `quad`.
    Picture WholeChainOver(const TexturePtr& texture, const Corners& quad) { return DrawOver(texture, quad, texture); }

    static size_t GpuBytes() { return GetRenderStatistics().GpuTextureBytes; }
    static int64_t Uploads() { return GetRenderStatistics().TextureUploads; }

private:
    std::function<void(DrawList&)> _draw;
    TestOverlay _overlay{[this](DrawList& list) {
        if (_draw)
            _draw(list);
    }};
};

TEST_F(TextureLevels, NoPixelReadsALevelThatWasLeftOut) {
    const Vector2 center{128, 128}, square{Side, Side};
    const auto upright = [&](float texelsPerPixel) { return Turned(center, square, Vector2(texelsPerPixel), 0); };
    const LevelCase cases[] = {
        {"a third", {Side, Side}, upright(3)},
        {"a quarter exactly", {Side, Side}, upright(4), Held::Whole},
        {"a little over a quarter", {Side, Side}, upright(3.9f)},
        {"a fifth and a half", {Side, Side}, upright(5.5f)},
        {"an eighth exactly", {Side, Side}, upright(8), Held::Whole},
        {"a fortieth", {Side, Side}, upright(40)},
        {"turned by 30 degrees", {Side, Side}, Turned(center, square, Vector2(4.5f), 30)},
        {"turned by 45 degrees", {Side, Side}, Turned(center, square, Vector2(4.5f), 45)},
        {"turned by 45 degrees, smaller", {Side, Side}, Turned(center, square, Vector2(5.6f), 45)},
        {"turned by 60 degrees, small", {Side, Side}, Turned(center, square, Vector2(11), 60)},
        {"mirrored", {Side, Side}, Turned(center, square, Vector2(-5.5f, 5.5f), 0)},
        {"squeezed", {Side, Side}, Turned(center, square, {2.5f, 12}, 0)},
        {"squeezed and turned", {Side, Side}, Turned(center, square, {2.5f, 12}, 35)},
        {"tilted back", {Side, Side}, {{{118, 100}, {138, 100}, {168, 150}, {88, 150}}}},
        {"tilted forward", {Side, Side}, {{{88, 100}, {168, 100}, {138, 150}, {118, 150}}}},
        {"sheared", {Side, Side}, {{{60, 100}, {110, 100}, {190, 140}, {140, 140}}}},
        {"seen from the side", {Side, Side}, {{{100, 80}, {130, 100}, {130, 150}, {100, 170}}}},
        {"of a size that halves three times", {200, 120}, upright(13)},
        {"of odd sides", {201, 121}, upright(9), Held::Whole},
    };
    for (const LevelCase& c : cases) {
        const Picture picture = Noise(c.Size.x, c.Size.y);
        const TexturePtr whole = Texture::Create(picture);
        const TexturePtr cut = Texture::CreateEncoded(picture, EncodePng(picture, PngFormat::Rgba8, PngEffort::Quick));

        const Picture expected = WholeChainOver(whole, c.Quad);
        const size_t before = GpuBytes();
        EXPECT_TRUE(DrawOver(cut, c.Quad, whole) == expected)
            << c.Name << ": the picture differs from the whole chain's";
        if (c.Held == Held::Cut)
            EXPECT_LT(GpuBytes() - before, WholeChainBytes(c.Size)) << c.Name << ": the whole chain was uploaded";
        else
            EXPECT_EQ(GpuBytes() - before, WholeChainBytes(c.Size)) << c.Name << ": the chain was cut";
    }
}

TEST_F(TextureLevels, AZoomInUploadsTheFinerLevelsForItsOwnFrameAndAZoomOutKeepsThemForAWhile) {
    const Picture picture = Noise(Side, Side);
    const TexturePtr whole = Texture::Create(picture);
    const TexturePtr texture = Texture::CreateEncoded(picture, EncodePng(picture, PngFormat::Rgba8, PngEffort::Quick));
    const auto upright = [](float texelsPerPixel, float x = 128) {
        return Turned({x, 128}, Vector2(Side), Vector2(texelsPerPixel), 0);
    };

    const Picture far = WholeChainOver(whole, upright(10)), near = WholeChainOver(whole, upright(2.5f));
    const size_t withoutIt = GpuBytes();
    EXPECT_TRUE(DrawOver(texture, upright(10), whole) == far);
    const size_t small = GpuBytes() - withoutIt;
    EXPECT_TRUE(DrawOver(texture, upright(2.5f), whole) == near) << "the first frame of a zoom in was blurred";
    const size_t large = GpuBytes() - withoutIt;
    EXPECT_LT(small, large);

    // Back and forth around a level: neither frame uploads the picture again.
    const int64_t uploads = Uploads();
    for (int turn = 0; turn < 5; ++turn) {
        EXPECT_TRUE(DrawOver(texture, upright(10), whole) == far);
        EXPECT_EQ(GpuBytes() - withoutIt, large);
        EXPECT_TRUE(DrawOver(texture, upright(2.5f), whole) == near);
        EXPECT_EQ(GpuBytes() - withoutIt, large);
    }

    // Once frames in motion have long drawn it small, the finer levels go.
    int frames = 0;
    while (GpuBytes() - withoutIt == large && frames < 10 * GpuTextures::KeepFinerFrames)
        DrawOver(texture, upright(10, 128.0f + static_cast<float>(++frames % 2)), whole);
    EXPECT_GE(frames, GpuTextures::KeepFinerFrames - 1) << "the finer levels went too soon";
    EXPECT_EQ(GpuBytes() - withoutIt, small);
    EXPECT_EQ(Uploads(), uploads) << "the picture was decoded and sent again to let go of levels";
    EXPECT_TRUE(DrawOver(texture, upright(10), whole) == far) << "the levels kept were not those of the whole chain";
    EXPECT_TRUE(DrawOver(texture, upright(2.5f), whole) == near);
}

TEST_F(TextureLevels, APictureDrawnAtTwoSizesInEachFrameIsUploadedOnce) {
    const Picture picture = Noise(Side, Side);
    const TexturePtr whole = Texture::Create(picture);
    const TexturePtr texture = Texture::CreateEncoded(picture, EncodePng(picture, PngFormat::Rgba8, PngEffort::Quick));
    const Corners far = Turned({128, 128}, Vector2(Side), Vector2(10), 0);
    // Small, then at its own size in a draw call of its own, which samples no mipmaps.
    const auto twice = [&](const TexturePtr& shown) {
        return [&, shown](DrawList& list) {
            AddQuad(list, shown, far);
            Pin(list, whole, {0, 0});
            Pin(list, shown, Vector2(Side - 8));
        };
    };

    const Picture expected = DrawShapes(twice(whole));
    const int64_t uploads = Uploads();
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(DrawShapes(twice(texture)) == expected);
    EXPECT_EQ(Uploads(), uploads + 1);
}

TEST_F(TextureLevels, ALostSurfaceBringsBackEachPictureAtTheLevelsThatItsNextFrameReads) {
    const Picture picture = Noise(Side, Side);
    const TexturePtr whole = Texture::Create(picture);
    const TexturePtr texture = Texture::CreateEncoded(picture, EncodePng(picture, PngFormat::Rgba8, PngEffort::Quick));
    const Corners far = Turned({128, 128}, Vector2(Side), Vector2(10), 20);

    const Picture shrunk = DrawOver(texture, far, whole);
    const size_t bytes = GpuBytes(), kept = Texture::Alive().KeptBytes;
    LoseSurface();
    EXPECT_TRUE(Capture() == shrunk) << "after a lost surface";
    EXPECT_EQ(GpuBytes(), bytes);

    // Drawn larger for a frame, so that it holds finer levels than the next frame reads.
    DrawOver(texture, Turned({128, 128}, Vector2(Side), Vector2(2.5f), 20), whole);
    EXPECT_TRUE(DrawOver(texture, far, whole) == shrunk);
    EXPECT_GT(GpuBytes(), bytes);
    LoseSurface();
    EXPECT_TRUE(Capture() == shrunk) << "after a lost surface with finer levels kept";
    EXPECT_EQ(GpuBytes(), bytes);
    EXPECT_EQ(Texture::Alive().KeptBytes, kept) << "the restored picture kept its pixels";
}

} // namespace
} // namespace velmora::engine
