/*
 * Feeds an image actor with sprite sequences and checks which sprite its image shows, that
 * replaced sequences are released and what aspect ratio results.
 */
#include "support/engine_test.h"
#include "ui/widgets/image_actor.h"

namespace velmora {
namespace {

using ImageActorTest = EngineTest;

/// Two frames of this width, one pixel high.
SpriteSequencePtr Animation(int width) {
    auto sequence = std::make_shared<SpriteSequence>();
    for (const int timestamp : {50, 100})
        sequence->Frames.push_back({engine::Sprite::Create(engine::Texture::Create({width, 1})), timestamp});
    return sequence;
}

TEST_F(ImageActorTest, PlaysOnlyItsLatestIconAndFitsItsShape) {
    auto& cell =
        Spawn(R"({"active": false, "rect": {}, "components": {"Image": {}, "AspectFitter": {}, "ImageActor": {}}})");
    const auto actor = cell.GetComponent<ImageActor>();
    const auto image = cell.GetComponent<engine::Image>();
    const SpriteSequencePtr first = Animation(2), second = Animation(3);
    // The icon is set while the cell is inactive and has to appear as soon as it is activated,
    // without a frame in between.
    actor->SetIcon(first);
    cell.SetActive(true);
    EXPECT_EQ(image->Sprite(), first->FirstSprite());

    actor->SetIcon(second);
    Step(3);
    // The test's own pointer is the last one, so the actor no longer holds the sequence it was
    // playing.
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_EQ(actor->AspectRatio(), 3);

    // Clearing the icon stops the playback but leaves the sprite last shown, here the second
    // frame, in place.
    actor->SetIcon(nullptr);
    for (int frame = 0; frame < 10; ++frame, Step())
        EXPECT_EQ(image->Sprite(), second->Frames[1].Sprite);

    // A tiled image does not follow its sprite's 3:1 shape, so the ratio returns to 1.
    actor->SetType(engine::ImageType::Tiled);
    EXPECT_EQ(actor->AspectRatio(), 1);
}

} // namespace
} // namespace velmora
