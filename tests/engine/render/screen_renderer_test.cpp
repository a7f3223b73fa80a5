/*
 * Checks the pixels and the statistics of the screen renderer: when it draws, what it skips, what
 * textures keep in memory, and how overlays are clipped, masked and blurred. Tests change sprites
 * or overlays and then look at the result through Draw, PixelAt or Capture. PixelAt and Capture
 * bring the screen up to date first, so no separate Draw is needed before them. LoseSurface takes
 * away what was uploaded, after which the same picture must come back.
 */
#include "engine/image/codecs.h"
#include "engine/render/screen_renderer.h"
#include "engine/render/stage_test.h"

#include <GLES3/gl3.h>

namespace velmora::engine {
namespace {

using RenderScreen = StageTest;

void Fill(DrawList& list, const Rect& rect, Color color) {
    list.AddRect(nullptr, {}, rect, {}, color);
}

TEST_F(RenderScreen, DrawsOnlyWhenThePictureDiffers) {
    SpriteRenderer& seen = ShowBlock(Red, {1, 1, 2, 2});
    // At 10 pixels to the unit this lies at pixel 5000, far outside the view, so moving it later
    // changes nothing that is seen.
    SpriteRenderer& far = ShowBlock(Red, {500, 1, 2, 2});
    EXPECT_TRUE(Draw());

    // Paints the framebuffer behind the renderer's back. Blue that is still there afterwards
    // proves that nothing was drawn, and only InvalidateScreen brings the red back.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Step();
    EXPECT_FALSE(Draw());
    far.Transform().SetPosition({600, 1, 0});
    EXPECT_FALSE(Draw());
    EXPECT_EQ(PixelAt(15, 15), Blue) << "the framebuffer was not touched";
    EXPECT_EQ(GetRenderStatistics().FramesDrawn, 1);

    InvalidateScreen();
    EXPECT_EQ(PixelAt(15, 15), Red);
    // Replaces the lower 10 of 20 rows, which are pixels 10 to 20 on the screen, so row 15 turns
    // green and row 25 stays red.
    seen.Sprite()->Texture()->Write(Picture(20, 10, Green), 0, 0);
    EXPECT_EQ(PixelAt(15, 15), Green);
    EXPECT_EQ(PixelAt(15, 25), Red);
    MainCamera->SetBackground({0, 1, 0});
    EXPECT_EQ(PixelAt(100, 50), Green);
}

TEST_F(RenderScreen, BatchesAndSkipsWhatIsHidden) {
    const SpritePtr sprite = SpriteOf(Quarters());
    for (float x = 0; x < 1000; ++x)
        Show(sprite, {x, 1});
    Draw();
    EXPECT_EQ(GetRenderStatistics().DrawCalls, 1);
    EXPECT_EQ(ListDrawnSprites().size(), 1000u);
    // Sprite 50 starts at pixel 500 on a screen 200 wide: the list also holds sprites that are out
    // of view.
    EXPECT_NEAR(ListDrawnSprites()[50].ScreenRect.X, 500, 0.01f);

    // Covers the whole screen with an opaque block. The one draw call left is its own, as the
    // sprites below it have another texture and would need a second.
    SpriteRenderer& cover = ShowBlock(Blue, {0, 0, 20, 10});
    EXPECT_EQ(PixelAt(5, 15), Blue);
    EXPECT_EQ(GetRenderStatistics().DrawCalls, 1);
    // 0.26 units are 2.6 pixels. The centre of pixel 2, at 2.5, is now uncovered, so the sprites
    // below must be drawn again.
    cover.Transform().SetPosition({0.26f, 0, 0});
    EXPECT_EQ(PixelAt(2, 15), Red);
    EXPECT_EQ(PixelAt(3, 15), Blue);
}

TEST_F(RenderScreen, ADestroyedTextureDrawsNothingAndIsNotCounted) {
    const RenderStatistics before = GetRenderStatistics();
    const TexturePtr texture = ShowBlock(Red, {0, 0, 2, 2}).Sprite()->Texture();
    EXPECT_EQ(PixelAt(5, 5), Red);
    EXPECT_EQ(GetRenderStatistics().TextureBytes, before.TextureBytes + size_t{20} * 20 * 4);

    texture->Destroy();
    // A second call must not subtract the bytes from the statistics again.
    texture->Destroy();
    EXPECT_EQ(PixelAt(5, 5), Black);
    EXPECT_EQ(texture->Width(), 20);
    EXPECT_TRUE(texture->Pixels().Empty());
    EXPECT_EQ(GetRenderStatistics().Textures, before.Textures);
    EXPECT_EQ(GetRenderStatistics().TextureBytes, before.TextureBytes);
}

TEST_F(RenderScreen, AnEncodedTextureKeepsOnlyItsFileAndDrawsFromItAsFromItsPixels) {
    // Translucent and clear pixels with colours of their own, which an upload premultiplies.
    Picture picture(40, 40);
    // Alpha is zero on every fifth diagonal and otherwise runs from 60 to 216, so no pixel is
    // opaque.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            picture.At(x, y) = {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 6), 90,
                                static_cast<uint8_t>((x + y) % 5 == 0 ? 0 : 60 + x * 4)};
    const std::vector<uint8_t> file = EncodePng(picture, PngFormat::Rgba8, PngEffort::Quick);
    const TexturePtr bare = Texture::Create(picture);
    const size_t keptBefore = Texture::Alive().KeptBytes;
    const TexturePtr encoded = Texture::CreateEncoded(picture, file);
    // Out of view: once the screen is drawn without it, it too keeps only its file.
    const TexturePtr unseen = Texture::CreateEncoded(picture, file);
    Show(Sprite::Create(unseen, Vector2{0}, 10), {100, 0});
    // Nothing has been drawn yet, so both textures hold their file as well as their pixels.
    EXPECT_EQ(Texture::Alive().KeptBytes - keptBefore, 2 * (file.size() + picture.ByteCount()));

    SpriteRenderer& whole = Show(Sprite::Create(encoded, Vector2{0}, 10), {0, 0});
    Draw();
    EXPECT_EQ(Texture::Alive().KeptBytes - keptBefore, 2 * file.size());
    // The pixels were dropped by the Draw above, so they are decoded from the file for this call
    // and, as the count below shows, not kept.
    EXPECT_EQ(encoded->Pixels(), picture);
    EXPECT_EQ(unseen->Pixels(), picture);
    EXPECT_EQ(Texture::Alive().KeptBytes - keptBefore, 2 * file.size());

    // A quarter of its size asks for the smaller levels, which the texture decodes its file again for.
    SpriteRenderer& small = Show(Sprite::Create(encoded, Vector2{0}, 40), {10, 0});
    const Picture screen = Capture();
    // Everything has to be uploaded again, and for these textures the file is the one source left.
    LoseSurface();
    EXPECT_TRUE(Capture() == screen);
    EXPECT_EQ(Texture::Alive().KeptBytes - keptBefore, 2 * file.size());
    // What a texture that keeps its pixels draws in the same places.
    whole.SetSprite(Sprite::Create(bare, Vector2{0}, 10));
    small.SetSprite(Sprite::Create(bare, Vector2{0}, 40));
    EXPECT_TRUE(Capture() == screen);

    encoded->Destroy();
    unseen->Destroy();
    EXPECT_EQ(Texture::Alive().KeptBytes, keptBefore);
    EXPECT_TRUE(encoded->Pixels().Empty());

    // Two halves made of one file, which they keep once between them.
    const auto shared = std::make_shared<const EncodedFile>(file);
    const auto half = [&](int x) {
        // The decoder outlives this call, so it holds x by value. It is handed the whole file and
        // has to cut out the same half as the picture beside it.
        return std::pair{picture.Cropped({x, 0, 20, 40}), [x](std::span<const uint8_t> png) {
                             return DecodePicture(png).Cropped({x, 0, 20, 40});
                         }};
    };
    const auto [leftPicture, decodeLeft] = half(0);
    const auto [rightPicture, decodeRight] = half(20);
    const TexturePtr left = Texture::CreateEncoded(leftPicture, shared, decodeLeft);
    const TexturePtr right = Texture::CreateEncoded(rightPicture, shared, decodeRight);
    whole.SetSprite(Sprite::Create(left, Vector2{0}, 10));
    small.SetSprite(Sprite::Create(right, Vector2{0}, 40));
    const Picture halves = Capture();
    EXPECT_EQ(Texture::Alive().KeptBytes - keptBefore, file.size());
    LoseSurface();
    EXPECT_TRUE(Capture() == halves);
    EXPECT_EQ(right->Pixels(), rightPicture);
    left->Destroy();
    // The right half still needs the shared file, so its bytes stay in the count until the last
    // owner is destroyed.
    EXPECT_EQ(Texture::Alive().KeptBytes - keptBefore, file.size());
    right->Destroy();
    EXPECT_EQ(Texture::Alive().KeptBytes, keptBefore);
}

TEST_F(RenderScreen, APictureThatCameUnderAnOpaqueCoverIsNotDecodedAgainWhenItGoes) {
    // As under the loading overlay: the pictures of the room arrive, decoded, while nothing of them is seen.
    const Picture picture = Quarters();
    const auto file = std::make_shared<const EncodedFile>(EncodePng(picture, PngFormat::Rgba8, PngEffort::Quick));
    int decodes = 0;
    const auto decode = [&](std::span<const uint8_t> png) {
        ++decodes;
        return DecodePicture(png);
    };
    // Opaque over the whole screen, and held by a pointer so that the test can take it away in the
    // middle.
    auto cover = std::make_unique<TestOverlay>([](DrawList& list) { Fill(list, {0, 0, 200, 100}, Color::Black()); });
    Draw();
    const size_t keptBefore = Texture::Alive().KeptBytes;
    // Whole, and at a quarter of its size, for which only the smaller levels are sent.
    SpriteRenderer& whole = Show(Sprite::Create(Texture::CreateEncoded(picture, file, decode), Vector2{0}, 10), {0, 0});
    SpriteRenderer& small = Show(Sprite::Create(Texture::CreateEncoded(picture, file, decode), Vector2{0}, 40), {5, 0});
    Draw();
    Draw();
    // The two textures share one file, which is counted once. Their pixels are gone although
    // nothing of them has been seen, so they must have been uploaded under the cover.
    EXPECT_EQ(Texture::Alive().KeptBytes - keptBefore, file->Bytes().size()) << "only the file is kept";
    cover.reset();
    const Picture shown = Capture();
    // Uploading from the pictures that were passed in costs no decoding. Had the upload waited
    // until the cover went, both would have had to be decoded from the file.
    EXPECT_EQ(decodes, 0);
    // The same as pictures that came in view.
    whole.SetSprite(SpriteOf(picture, 10));
    small.SetSprite(SpriteOf(picture, 40));
    EXPECT_TRUE(Capture() == shown);
}

TEST_F(RenderScreen, AnAlphaAtlasIsUpdatedInPlace) {
    // One byte a pixel makes rows of 7 bytes, and of 2 for the writes below. OpenGL ES expects
    // rows aligned to 4 bytes unless told otherwise, so wrong settings would show up as shifted
    // pixels.
    const TexturePtr atlas = Texture::CreateBlank(7, 7, TextureFormat::Alpha);
    TestOverlay glyphs([&](DrawList& list) { list.AddRect(atlas.get(), {}, {0, 0, 7, 7}, {0, 0, 1, 1}, {0, 1, 0}); });
    const uint8_t rows[] = {255, 0, 0, 128};
    atlas->Write({1, 1, 2, 2}, rows);
    Draw();
    // The atlas has been drawn by now, so this write has to reach a texture that is already
    // uploaded.
    atlas->Write({5, 4, 2, 2}, rows);

    const Picture screen = Capture();
    EXPECT_EQ(screen.At(1, 1), Green);
    EXPECT_EQ(screen.At(5, 4), Green);
    EXPECT_EQ(screen.At(6, 4), Black);
    // The last of the four values, 128, is half coverage and gives half the green over black.
    EXPECT_THAT(screen.At(6, 5), IsColor(0, 128, 0));
    // Columns 6 and 7 are asked for, but the last one is 6.
    EXPECT_ANY_THROW(atlas->Write({6, 0, 2, 2}, rows));
}

TEST_F(RenderScreen, OverlaysAreClippedAndMasked) {
    TestOverlay shapes([](DrawList& list) {
        const Rect all{0, 0, 200, 100};
        // The two clips intersect, leaving x from 10 to 50. Pixel (12, 12) falls outside the
        // corner of radius 20, and (55, 40) is inside the first clip but not the second.
        list.PushClip({10, 10, 60, 60}, 20);
        list.PushClip({0, 0, 50, 100});
        Fill(list, all, {1, 0, 0});
        list.PopClip();
        list.PopClip();

        for (float x : {100.0f, 150.0f}) {
            // At height 60 the wedge is 40 * 30 / 80 = 15 pixels wide, so 5 lies inside and 30
            // outside. The second wedge appears only if the mask of the first has been lifted.
            const Vertex wedge[] = {{{x, 10}}, {{x + 40, 10}}, {{x, 90}}};
            list.BeginMask();
            list.AddTriangles(nullptr, wedge);
            list.EndMask();
            Fill(list, all, {0, 1, 0});
            list.PopMask();
        }
    });
    // Leaves an empty clip behind when it throws. It comes first in the order, so a clip that
    // leaked out of it would blank the overlays after it.
    TestOverlay failing([](DrawList& list) {
        list.PushClip({});
        throw std::runtime_error("A faulty overlay");
    });
    failing.Order = -2;
    TestOverlay below([](DrawList& list) { Fill(list, {0, 0, 200, 100}, {0, 0, 1}); });
    below.Order = -1;

    const Picture screen = Capture();
    EXPECT_EQ(Log.TakeErrors("A faulty overlay"), 1);
    EXPECT_EQ(screen.At(10, 40), Red);
    EXPECT_EQ(screen.At(12, 12), Blue);
    EXPECT_EQ(screen.At(55, 40), Blue);
    for (int x : {100, 150}) {
        EXPECT_EQ(screen.At(x + 5, 60), Green);
        EXPECT_EQ(screen.At(x + 30, 60), Blue);
    }
}

TEST_F(RenderScreen, BlurMixesWhatIsBehindItAndSurvivesALostSurface) {
    SetScreenSize(400, 200);
    ShowBlock(Red, {0, 0, 10, 10});
    ShowBlock(Blue, {10, 0, 10, 10});
    Show(Sprite::Load("render/frame"), {1, 6});
    TestOverlay dialog([](DrawList& list) {
        // Blurs the lower half, where red and blue meet at x = 200. Pixel (100, 50) is too far
        // from that edge to change, and (199, 150) is above the blur and stays sharp.
        list.AddBlur({0, 0, 400, 100}, Color::White());
        Fill(list, {190, 0, 20, 20}, {0, 1, 0});
    });

    const Picture screen = Capture();
    EXPECT_THAT(screen.At(200, 50), IsColor(127, 0, 127, 25));
    EXPECT_THAT(screen.At(100, 50), IsColor(255, 0, 0));
    EXPECT_EQ(screen.At(199, 150), Red);
    EXPECT_EQ(screen.At(200, 19), Green);
    // The green was added after the blur and must not bleed into it, not even one pixel above its
    // edge.
    EXPECT_EQ(screen.At(200, 20).G, 0);

    // Whatever the blur keeps on the graphics side is lost as well and has to be made anew,
    // without leaving an OpenGL error behind.
    LoseSurface();
    EXPECT_TRUE(Capture() == screen);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

} // namespace
} // namespace velmora::engine
