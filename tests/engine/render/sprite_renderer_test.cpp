/*
 * Sets up small scenes on the 200x100 stage and compares pixels with colours worked out by hand,
 * covering how sprites are ordered, turned, tiled, sliced, masked, filtered and found in view, and
 * how particles come and go. The fixture's camera shows 10 pixels per world unit, so expected
 * pixels follow from positions and pixels per unit. Sprites of equal layer and order are drawn in
 * order of creation, so the sequence of Show and ShowBlock calls decides what lies on top.
 */
#include "engine/render/particle_emitter.h"
#include "engine/render/screen_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/stage_test.h"

#include <climits>
#include <random>

namespace velmora::engine {
namespace {

using RenderSprites = StageTest;

TEST_F(RenderSprites, LayerThenOrderThenAgeDecideWhatIsInFront) {
    SpriteRenderer& red = ShowBlock(Red, {1, 1, 4, 4});
    SpriteRenderer& green = ShowBlock(Green, {1, 1, 4, 4});
    EXPECT_EQ(PixelAt(20, 20), Green);

    green.SetSortingOrder(INT32_MIN);
    red.SetSortingOrder(INT32_MAX);
    EXPECT_EQ(PixelAt(20, 20), Red);

    // Green still has the lowest possible order here and red the highest, so the layer alone
    // brings green back in front.
    green.SetSortingLayerName("Wall");
    EXPECT_EQ(PixelAt(20, 20), Green);
    EXPECT_EQ(green.SortingLayerName(), "Wall");
    EXPECT_ANY_THROW(green.SetSortingLayerName("Nowhere"));

    green.SetColor({1, 1, 1, 0.5f});
    EXPECT_THAT(PixelAt(20, 20), IsColor(127, 128, 0));
    green.Owner().SetActive(false);
    EXPECT_EQ(PixelAt(20, 20), Red);
    red.Owner().Destroy();
    Step();
    EXPECT_EQ(PixelAt(20, 20), Black);
}

TEST_F(RenderSprites, FlipsAndTurnsAboutThePivotAndKeepsLiveBounds) {
    SpriteRenderer& sprite = Show(SpriteOf(Quarters()), {5, 5});
    sprite.Transform().SetLocalScale({2, 1, 0});
    EXPECT_EQ(PixelAt(85, 55), Green);
    EXPECT_EQ(PixelAt(55, 65), Blue);

    sprite.SetFlipY(true);
    EXPECT_EQ(PixelAt(55, 35), Blue);
    sprite.SetFlipY(false);

    // Bounds are read while the object is inactive and before another frame is drawn, so they have
    // to follow the turn by themselves. A quarter turn about the pivot at (5, 5) takes the 4x2
    // area to x 3 to 5 and y 5 to 9.
    sprite.Owner().SetActive(false);
    sprite.Transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_LT(glm::distance(sprite.Bounds().Min(), Vector3(3, 5, 0)), 1e-4f);
    EXPECT_LT(glm::distance(sprite.Bounds().Max(), Vector3(5, 9, 0)), 1e-4f);
    sprite.Owner().SetActive(true);
    EXPECT_EQ(PixelAt(45, 85), Green);
}

TEST_F(RenderSprites, TilesRepeatFromThePivot) {
    SpriteRenderer& sprite = Show(Sprite::Create(Texture::Create(Quarters()), Vector2{0, 1}, 10), {0, 9});
    sprite.SetDrawMode(SpriteDrawMode::Tiled);
    // The pivot is the upper left corner, so the area runs from (0, 9) down to (7, 4) and tiles of
    // 20 pixels start at its top left. The last column and row are cut in half, which leaves only
    // the blue quarter around (65, 45).
    sprite.SetSize({7, 5});
    const Picture whole = Capture();
    EXPECT_EQ(whole.At(5, 85), Blue);
    EXPECT_EQ(whole.At(55, 55), Green);
    EXPECT_EQ(whole.At(65, 45), Blue);
    EXPECT_EQ(whole.At(75, 45), Black);
    EXPECT_EQ(whole.At(65, 35), Black);

    // Black texels surround the art, so tiles that wrapped at the texture's edge instead of the
    // sprite's rectangle would show them.
    Picture atlas(40, 40, Black);
    atlas.Paste(Quarters(), 10, 10);
    sprite.SetSprite(Sprite::Create(Texture::Create(atlas), Rect{10, 10, 20, 20}, {0, 1}, 10));
    EXPECT_TRUE(Capture() == whole) << "a part of a texture tiles like a whole one";
}

TEST_F(RenderSprites, AuthoredNineSliceKeepsItsBorder) {
    auto& frame = Spawn(R"({"position": [1, 1], "components": {"SpriteRenderer": {"sprite": "render/frame",
        "drawMode": "Sliced", "size": [12, 8], "sortingLayer": "Frame"}}})")
                      .RequireComponent<SpriteRenderer>();
    const Picture screen = Capture();
    EXPECT_EQ(screen.At(19, 50), Red);
    EXPECT_EQ(screen.At(30, 50), Blue);
    EXPECT_EQ(screen.At(120, 50), Red);
    EXPECT_EQ(screen.At(130, 50), Black);

    // Packed art is shared, stays readable after its upload, and is nobody's to destroy.
    EXPECT_EQ(frame.Sprite(), Sprite::Load("render/frame"));
    Texture::Load("render/frame")->Destroy();
    EXPECT_EQ(frame.Sprite()->Texture()->Pixels().At(15, 15), Blue);
    EXPECT_THROW(Sprite::Load("render/missing"), JsonError);
}

TEST_F(RenderSprites, MasksCutOnlyTheSpritesThatAskForIt) {
    ShowBlock(Blue, {0, 0, 20, 10});
    SpriteRenderer& wall = ShowBlock(Red, {0, 0, 20, 10});
    wall.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    ShowBlock(Green, {2, 2, 1, 1});

    // Alpha 160 masks and alpha 8 does not, so the upper right quarter of the shape is a gap. The
    // first mask covers pixels 10 to 50 with its gap from 30 on; the second starts at 40 and
    // therefore still cuts the wall at (45, 45).
    Picture shape(40, 40, {0, 0, 0, 160});
    shape.Paste(Picture(20, 20, {0, 0, 0, 8}), 20, 20);
    auto addMask = [&](Vector2 position, SpritePtr sprite) {
        auto& mask = SceneObject::Create("Mask").AddComponent<SpriteMask>();
        mask.Transform().SetPosition({position, 0});
        mask.SetSprite(std::move(sprite));
    };
    addMask({1, 1}, SpriteOf(shape));
    addMask({4, 4}, SpriteOf(shape));
    addMask({15, 5}, nullptr);

    Picture screen = Capture();
    EXPECT_EQ(screen.At(15, 15), Blue);
    EXPECT_EQ(screen.At(25, 25), Green);
    EXPECT_EQ(screen.At(35, 35), Red) << "too faint to be a mask";
    EXPECT_EQ(screen.At(45, 45), Blue) << "the second mask lies in the first one's gap";
    EXPECT_EQ(screen.At(155, 55), Red);

    // The target has the screen's size so that both pictures compare pixel by pixel. The camera
    // has to return to the screen before the next Capture.
    MainCamera->SetTarget(RenderTarget::Create(200, 100));
    MainCamera->Render();
    EXPECT_TRUE(MainCamera->Target()->ReadPixels() == screen);
    MainCamera->SetTarget(nullptr);

    wall.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    screen = Capture();
    EXPECT_EQ(screen.At(15, 15), Red);
    EXPECT_EQ(screen.At(155, 55), Blue);
}

TEST_F(RenderSprites, FilteringLeavesNoFringeAndNoShimmer) {
    ShowBlock(White, {0, 0, 20, 10});
    // The clear texels carry green. At 0.5 pixels per unit a texel is 20 pixels wide, so the row
    // at y 30 crosses from a clear texel into the white one, and blending colours without weighing
    // them by alpha would tint that edge.
    Picture dot(3, 3, {0, 255, 0, 0});
    dot.At(1, 1) = White;
    Show(SpriteOf(dot, 0.5f), {0, 0});

    Picture stripes(256, 256, Black);
    for (int x = 0; x < 256; x += 2)
        stripes.Paste(Picture(1, 256, White), x, 0);
    // 256 columns at 70 per unit fill about 36 pixels, some seven texels to a pixel, so black and
    // white must average to grey.
    Show(SpriteOf(stripes, 70), {10, 0});

    const Picture screen = Capture();
    for (int i = 2; i < 34; ++i) {
        EXPECT_THAT(screen.At(i, 30), IsColor(255, 255, 255));
        EXPECT_THAT(screen.At(100 + i, 20), IsColor(128, 128, 128, 4));
    }
}

TEST_F(RenderSprites, AShrunkPictureFollowsWhatIsWrittenIntoIt) {
    // White columns between clear green ones: a smaller level that lost the alpha would turn green.
    Picture stripes(64, 64, {0, 255, 0, 0});
    for (int x = 0; x < 64; x += 2)
        stripes.Paste(Picture(1, 64, White), x, 0);
    const TexturePtr texture = Texture::Create(stripes);
    SpriteRenderer& sprite = Show(Sprite::Create(texture, Vector2{0, 0}, 10), {1, 1});
    EXPECT_EQ(PixelAt(30, 30), White);

    // First drawn whole, and now at an eighth.
    sprite.SetSprite(Sprite::Create(texture, Vector2{0, 0}, 80));
    EXPECT_THAT(PixelAt(14, 14), IsColor(128, 128, 128, 4));

    // Covers the upper half, pixels 14 to 18 on screen, after the shrunk picture has already been
    // drawn once, so the smaller levels have to be renewed as well.
    texture->Write(Picture(64, 32, Red), 0, 32);
    EXPECT_THAT(PixelAt(14, 17), IsColor(255, 0, 0, 4));
    EXPECT_THAT(PixelAt(14, 11), IsColor(128, 128, 128, 4));
}

TEST_F(RenderSprites, TheIndexFindsWhatIsInViewWhereverThingsMove) {
    std::minstd_rand random;
    auto between = [&](float least, float most) { return std::uniform_real_distribution(least, most)(random); };
    const SpritePtr sprite = Sprite::Create(Texture::Create(Picture(1, 1, {255, 255, 255, 16})), Vector2{0.5f}, 1);
    SceneObject& parent = SceneObject::Create("Parent");
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 300; ++i) {
        sprites.push_back(&Show(sprite, {}));
        sprites.back()->Transform().SetParent(&parent.Transform());
    }

    for (int round = 0; round < 8; ++round) {
        for (SpriteRenderer* moved : sprites) {
            moved->Transform().SetLocalPosition({between(-60, 60), between(-20, 20), between(-1, 9)});
            moved->Transform().SetLocalScale({between(0.5f, 8), between(0.5f, 8), 0});
            moved->SetEnabled(between(0, 1) < 0.9f);
        }
        // With a frame drawn here, the next picture has to pick up a move that reaches the sprites
        // only through their parent.
        Draw();
        parent.Transform().SetPosition({between(-20, 20), 0, 0});
        MainCamera->Transform().SetPosition({between(-30, 30), 0, -5});
        const Picture screen = Capture();

        // The listing does not search the index. Whatever it puts over a pixel must have lightened that pixel.
        const std::vector<DrawnSprite> listed = ListDrawnSprites();
        for (int y : {0, 50, 99}) {
            for (int x : {0, 60, 140, 199}) {
                // One sprite of alpha 16 over black gives 16, a second adds 239 * 16 / 255 for
                // about 31, and so on. The tolerance of 3 leaves room for rounding at each blend.
                float expected = 0;
                for (const DrawnSprite& drawn : listed)
                    expected += drawn.ScreenRect.Contains(Vector2(x, y) + 0.5f) ? (255 - expected) * 16 / 255 : 0;
                EXPECT_NEAR(screen.At(x, y).R, expected, 3) << "round " << round << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(RenderSprites, TheFloorsLinesMeetAboveTheCamera) {
    auto& floor = Spawn(R"({"position": [0, 10], "components": {"SpriteRenderer": {"drawMode": "Tiled",
        "size": [20, 10], "material": "floor"}}})")
                      .RequireComponent<SpriteRenderer>();
    Picture boards(100, 100, Red);
    boards.Paste(Picture(50, 100, Blue), 50, 0);
    floor.SetSprite(Sprite::Create(Texture::Create(Picture(100, 100, Green)), Vector2{0, 1}, 10));
    floor.Material().SetTexture("_MainTex", Texture::Create(boards));

    // Walks right from just beside the centre at x 100 until red no longer exceeds blue. The
    // sprite's own green texture would end the walk at 104, so the results also show that _MainTex
    // is what gets drawn.
    auto redBoardEnd = [&](int y) {
        const Picture screen = Capture();
        int x = 104;
        while (x < 199 && screen.At(x, y).R > screen.At(x, y).B)
            ++x;
        return x;
    };
    // The edge lies 25 pixels right of the centre at the top and 50 at y 68; a straight line
    // through both reaches the centre near y 130, above the screen.
    EXPECT_NEAR(redBoardEnd(99), 125, 1);
    EXPECT_NEAR(redBoardEnd(68), 150, 1);
    floor.Material().SetVector("_FloorTiling", {4, 4, 0, 0});
    EXPECT_NEAR(redBoardEnd(68), 125, 1);
    EXPECT_EQ(LoadAsset<Material>("floor")->MainTexture(), nullptr) << "the renderer changed its own copy";
}

TEST_F(RenderSprites, ParticlesFlyWhilePlayingAndThenLeaveThePictureAtRest) {
    auto& emitter = Spawn(R"({"position": [10, 2], "components": {"ParticleEmitter": {"sprite": "render/frame",
        "burst": 5, "rate": 60, "direction": 90, "speed": 4, "lifetime": 1, "size": 1}}})")
                        .RequireComponent<ParticleEmitter>();
    Step(10);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    emitter.Play();
    StepSeconds(0.5f);
    // The burst gives 5 and the rate 60 * 0.5 = 30, and none has outlived its second yet. The
    // first have flown 4 * 0.5 = 2 units, from pixel 20 to 40, so y 60 is still empty.
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 35, 2);
    EXPECT_NE(PixelAt(100, 40), Black);
    EXPECT_EQ(PixelAt(100, 60), Black);

    // Particles in flight outlive the stop; 1.1 seconds later even the youngest is past its
    // lifetime of 1.
    emitter.Stop();
    StepSeconds(0.5f);
    EXPECT_NE(PixelAt(100, 50), Black);
    StepSeconds(0.6f);
    EXPECT_EQ(PixelAt(100, 50), Black);
    Step();
    EXPECT_FALSE(TakePictureChanged());
}

} // namespace
} // namespace velmora::engine
