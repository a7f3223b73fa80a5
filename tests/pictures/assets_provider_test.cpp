/*
 * Mounts small JSON and PNG files as assets and checks how they are found by id and shown in an
 * image. A provider has to be initialised between loading and the first lookup.
 */
#include "engine/base/bytes.h"
#include "engine/canvas/fitters.h"
#include "engine/image/codecs.h"
#include "engine/serial/assets.h"
#include "pictures/sprite_asset_provider.h"
#include "pictures/ui_icon_sprite_data.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

struct AssetsProviderTest : EngineTest {
    // Both tests use this picture, 4 by 2 pixels, under the name wide.
    AssetsProviderTest() { engine::MountAssetFile("wide.png", std::string(engine::AsText(engine::EncodePng({4, 2})))); }
};

TEST_F(AssetsProviderTest, FindsTheLaterOfTwoEntriesOnceInitialised) {
    // The list holds a null, a blank id and an id given twice. None of them may stop Init, and the
    // later a has to win.
    engine::MountAssetFile("icons.json", R"({"assets": [{"_id": "a", "Order": 1}, null, {"_id": " "},
                                                        {"_id": "a", "Order": 2, "Sprite": "wide"}]})");
    const auto icons = engine::LoadAsset<AssetsProvider<UIIconSpriteData>>("icons");
    EXPECT_THROW(icons->GetAssetById("a"), engine::InvalidOperation);

    icons->Init();
    EXPECT_EQ(icons->GetAssetById("a")->Order, 2);
    EXPECT_EQ(icons->GetAssetById("a")->Icon()->FirstSprite()->Name(), "wide");
    // A blank id finds nothing, although the list of ids includes it.
    EXPECT_EQ(icons->GetAssetById(" "), nullptr);
    EXPECT_THAT(icons->GetIdsList(), testing::ElementsAre("a", " "));
}

TEST_F(AssetsProviderTest, AnImageKeepsItsSpriteWhenTheNextDoesNotLoad) {
    const auto& object =
        Spawn(R"({"rect": {}, "components": {"Image": {}, "AspectFitter": {}, "ImageSpriteAssetProvider": {}}})");
    for (const char* key : {"wide", "absent"})
        object.GetComponent<ImageSpriteAssetProvider>()->LoadSprite(key, engine::ImageType::Simple);

    // The failed load logs one error and leaves the sprite alone, so the ratio is still that of
    // the first picture, 4 / 2 = 2.
    EXPECT_EQ(Log.TakeErrors("Asset for absent failed to load."), 1);
    EXPECT_EQ(object.GetComponent<engine::Image>()->Sprite()->Name(), "wide");
    EXPECT_EQ(object.GetComponent<engine::AspectFitter>()->AspectRatio(), 2);
}

} // namespace
} // namespace velmora
