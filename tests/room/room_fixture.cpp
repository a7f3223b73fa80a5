/*
 * Starts the gallery for a test and gives it short ways to add items and to touch the screen. The
 * constructor edits the two authored scenes in memory, mounts them over their files, loads them in
 * order and keeps the gallery's container, through which the accessors resolve their services. The
 * Place helpers turn JSON into items and announce them on the repository's event. Tap and Pan
 * queue touches and step frames, since a queued touch needs a frame to be handled.
 */
#include "room/room_fixture.h"

#include "engine/inject/scene_context.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/serial/assets.h"
#include "model/gallery_item_factory_config.h"

#include <fmt/core.h>

namespace velmora::test {

using engine::Json;
using engine::Ref;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Returns a reference into the document, so edits reach what is later written out. The scene needs
// at least one entry in "objects".
Json& RootOf(Json& scene) {
    return scene.Find("objects")->Items().front();
}

void Touch(TouchPhase phase, Vector2 point) {
    engine::Global<engine::Input>().QueueTouch({.Phase = phase, .Position = point});
}

} // namespace

RoomFixture::RoomFixture() {
    // The root component is swapped for a disabled one before the scene is mounted and loaded; an
    // edit after loading would come too late.
    Json bootstrap = engine::AuthoredDocument("scenes/bootstrap");
    *RootOf(bootstrap).Find("components")->Find("BootstrapSceneRoot") =
        Json::Parse(R"({"_sceneContext": "#", "enabled": false})");
    engine::MountAssetFile("scenes/bootstrap.json", bootstrap.Write());
    Json gallery = engine::AuthoredDocument("scenes/gallery");
    std::erase_if(RootOf(gallery).Find("children")->Items(),
                  [](Json& child) { return child.Find("name")->AsText() == "VisitInstaller"; });
    engine::MountAssetFile("scenes/gallery.json", gallery.Write());
    engine::LoadScene("Bootstrap");
    engine::LoadScene("Gallery");
    // Controller() resolves through this container, so it has to be set before the space is added.
    _container = engine::SceneContext::Of("Gallery").GetContainer();
    Controller().AddSpace(15, false);
    Step();
}

Ref<IGalleryItem> RoomFixture::Place(GalleryItemType type, const std::string& properties, const std::string& record,
                                     engine::Vector2Int pixels) {
    const auto dto = std::make_shared<GalleryItemApiDto>(engine::ReadJson<GalleryItemApiDto>(record));
    dto->GalleryItemProperties =
        std::make_shared<GalleryItemConfigurationDto>(engine::ReadJson<GalleryItemConfigurationDto>(properties));
    // The parameter overrides any top-level "type" in the properties text.
    dto->GalleryItemProperties->Type = type;
    const auto& templates = Resolve<GalleryItemFactoryConfig>();
    auto item = engine::Instantiate<IGalleryItem>(templates.TemplateFor(type));
    const auto texture = engine::Texture::Create(engine::Picture(pixels.x, pixels.y, {255, 0, 0, 255}));
    item->Init(templates, *dto, SpriteSequence::FromSprite(engine::Sprite::Create(texture)));
    // The item is initialised before it is announced, so listeners receive one that already has
    // its data and sprite.
    Repository().ItemLoadedEvent.Raise(item, dto);
    return item;
}

Ref<IGalleryItemSlot> RoomFixture::PlaceSlot(GalleryItemSlotType type, GalleryItemType mask) {
    // Doubled braces are fmt's escape for literal ones. The outer text is joined with plus and
    // needs none.
    const std::string slot = fmt::format(R"({{"type": {}, "mask": {}, "size": {{"x": 2, "y": 1}}}})",
                                         static_cast<int>(type), static_cast<int>(mask));
    return Place(GalleryItemType::ContainerShelves,
                 R"({"bounds": [{"center": {"y": -0.6}, "size": {"x": 2, "y": 0.1}}], "slots": [)" + slot + "]}",
                 R"({"itemId": "box", "position": {"x": 3, "y": 2}})", {4, 4})
        ->GetSlot(0);
}

// Call PlaceSlot first, as the parent id is fixed to "box". 648 by 540 pixels at 1080 to the unit
// give 0.6 by 0.5, and y 1.75 is the slot's lower edge plus half that height. The id goes into the
// JSON unescaped, so it must hold no quotes or backslashes.
Ref<IGalleryItemForSlot> RoomFixture::PlaceSneaker(const std::string& id, float x) {
    return Place(GalleryItemType::Sneakers, R"({"bounds": [{}]})",
                 fmt::format(R"({{"itemId": "{}", "parentId": "box", "position": {{"x": {}, "y": 1.75}}}})", id, x),
                 {648, 540})
        .As<IGalleryItemForSlot>();
}

void RoomFixture::Tap(Vector2 point) {
    // Each phase gets frames of its own, so press and lift are never handled together.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Touch(phase, point);
        Step(2);
    }
}

void RoomFixture::Pan(float fromX, float toX, bool flings) {
    constexpr int Frames = 20;
    constexpr float Y = 360;
    Touch(TouchPhase::Began, {fromX, Y});
    for (int frame = 1; frame <= Frames; ++frame) {
        Step();
        // Queued after the step, so each move is handled in the next frame. From 100 to 300 the
        // finger goes 10 pixels a frame and ends exactly on toX.
        Touch(TouchPhase::Moved, {engine::Lerp(fromX, toX, float(frame) / Frames), Y});
    }
    // One step is the minimum, for the last queued move; 20 let the finger lie still before it
    // lifts.
    Step(flings ? 1 : Frames);
    Touch(TouchPhase::Ended, {toX, Y});
    Step();
}

testing::Matcher<Vector2> IsNear(float x, float y) {
    return testing::ResultOf([](Vector2 v) { return std::pair(v.x, v.y); },
                             testing::Pair(testing::FloatNear(x, 1e-3f), testing::FloatNear(y, 1e-3f)));
}

} // namespace velmora::test
