/*
 * Times one step of dragging a shelf in a room crowded with others. CrowdedRoom mounts edited
 * copies of two scene files, loads them, fills the room through the repository's load event, and
 * then drives the editor with queued touches until a drag should be under way. The benchmark
 * checks that the shelf is held before timing Step(), which moves the finger and runs one frame.
 * The order matters throughout: assets are mounted before scenes load, and items are placed before
 * GalleryReady().
 */
#include "editor/gallery_editor.h"
#include "engine/async/frame_loop.h"
#include "engine/inject/scene_context.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/serial/assets.h"
#include "gl/headless_gl.h"
#include "model/gallery_backend_repository.h"
#include "model/gallery_item_factory_config.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery.h"
#include "room/gallery_controller.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace velmora::bench {
namespace {

using namespace engine;

constexpr int Rows = 6;
constexpr float Spacing = 0.6f, GridStart = 8;

// Returns a reference into the document, so edits made through it are part of what Write() later
// gives.
Json& RootOf(Json& scene) {
    return scene.Find("objects")->Items().front();
}

/// The gallery scene with no visit running, in a room of `count` small wall shelves, one of which is held by a finger.
class CrowdedRoom {
public:
    explicit CrowdedRoom(int count) {
        Json bootstrap = AuthoredDocument("scenes/bootstrap");
        *RootOf(bootstrap).Find("components")->Find("BootstrapSceneRoot") =
            Json::Parse(R"({"_sceneContext": "#", "enabled": false})");
        MountAssetFile("scenes/bootstrap.json", bootstrap.Write());
        Json gallery = AuthoredDocument("scenes/gallery");
        // Without this child no visit is installed, and the constructor below fills the room
        // itself.
        std::erase_if(RootOf(gallery).Find("children")->Items(),
                      [](Json& child) { return child.Find("name")->AsText() == "VisitInstaller"; });
        MountAssetFile("scenes/gallery.json", gallery.Write());
        LoadScene("Bootstrap");
        LoadScene("Gallery");
        Container& container = SceneContext::Of("Gallery").GetContainer();
        auto& room = container.Resolve<IGalleryController>();
        // Rounds up, so a partly filled last column still gets its width: 300 objects take 50
        // columns and a space 8 + 50 × 0.6 = 38 wide, 3000 take 500 columns and 308.
        const int columns = (count + Rows - 1) / Rows;
        room.AddSpace(GridStart + columns * Spacing, false);

        const auto& templates = container.Resolve<GalleryItemFactoryConfig>();
        const auto sprite =
            SpriteSequence::FromSprite(Sprite::Create(Texture::Create(Picture(8, 8, {200, 150, 90, 255}))));
        auto& repository = container.Resolve<IGalleryBackendRepository>();
        const auto place = [&](int index, Vector2 at) {
            const auto record = std::make_shared<GalleryItemApiDto>(ReadJson<GalleryItemApiDto>(
                fmt::format(R"({{"itemId": "shelf-{}", "position": {{"x": {}, "y": {}}}}})", index, at.x, at.y)));
            record->GalleryItemProperties = std::make_shared<GalleryItemConfigurationDto>(
                ReadJson<GalleryItemConfigurationDto>(R"({"bounds": [{"size": {"x": 0.5, "y": 0.3}}]})"));
            // The JSON read above gives only the bounds; the type is set here, before the item and
            // the event's listeners get the record.
            record->GalleryItemProperties->Type = GalleryItemType::ContainerShelves;
            auto item = Instantiate<IGalleryItem>(templates.TemplateFor(GalleryItemType::ContainerShelves));
            item->Init(templates, *record, sprite);
            repository.ItemLoadedEvent.Raise(item, record);
            return item;
        };
        // The held shelf stands apart, left of GridStart, with free space around it. It is object
        // 0, so the grid starts at index 1 and its first cell stays empty: shelf 1 goes to column
        // 0, row 1, at (8, 1.4).
        const auto held = place(0, {3, 2});
        for (int i = 1; i < count; ++i) {
            const int column = i / Rows, row = i % Rows;
            place(i, {GridStart + column * Spacing, 0.8f + row * Spacing});
        }
        room.GalleryReady();
        RunFrame(1.0f / 60);

        auto& editor = container.Resolve<IGalleryEditorController>();
        editor.EnableEditing();
        _finger = container.Resolve<IGalleryCameraController>().WorldPointToScreen(held->Position());
        Touch(TouchPhase::Began);
        // The finger rests for half a second of frame time before it moves.
        for (int frame = 0; frame < 30; ++frame)
            RunFrame(1.0f / 60);
        // Past the distance that only starts a drag.
        for (int frame = 0; frame < 10; ++frame)
            Step();
        // Taken once, after the finger has moved 30 pixels; later steps do not update it.
        _isHeld = editor.EditableTarget() == held;
    }

    bool IsHeld() const { return _isHeld; }

    /// Moves the finger a little, back and forth, and runs the frame that follows it.
    void Step() {
        // Steps 1 to 19 add 3 pixels each, 20 to 39 take 3 away, and step 40 adds 3 again. Every
        // 40 steps thus end where they began, and the finger stays between 3 pixels left and 57
        // right of its start, however many iterations run.
        _finger.x += ++_step % 40 < 20 ? 3 : -3;
        Touch(TouchPhase::Moved);
        RunFrame(1.0f / 60);
    }

private:
    void Touch(TouchPhase phase) { Global<Input>().QueueTouch({.Phase = phase, .Position = _finger}); }

    // Order matters: the runtime needs the GL context and the data folder, and being declared
    // after them it is also destroyed before them.
    sandbox::HeadlessGl _gl{1280, 720};
    TemporaryFolder _data;
    Runtime _runtime{Platform{.DataFolder = _data.Path().string(), .Version = "1.0"}};
    Vector2 _finger{};
    int _step = 0;
    bool _isHeld = false;
};

/// One step of a drag, in a room of that many objects. It is to grow no faster than their number.
void DragStep(benchmark::State& state) {
    CrowdedRoom room(static_cast<int>(state.range(0)));
    if (!room.IsHeld())
        return state.SkipWithError("The finger holds nothing");
    for (auto _ : state)
        room.Step();
}
BENCHMARK(DragStep)->ArgName("objects")->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora::bench
