#include "engine/async/frame_loop.h"
#include "engine/inject/scene_context.h"
#include "engine/input/input.h"
#include "engine/render/screen_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/serial/assets.h"
#include "gl/headless_gl.h"
#include "model/gallery_backend_repository.h"
#include "model/gallery_item_factory_config.h"
#include "pictures/sprite_sequence.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"
#include "support/counters.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <optional>

namespace velmora::bench {
namespace {

using namespace engine;

constexpr int Width = 1280, Height = 720;
/// A shelf holds this many sneakers, and so counts for this many items and one.
constexpr int SneakersOnAShelf = 4, ItemsOfAShelf = SneakersOnAShelf + 1;
/// Six shelves stand in view however the camera sways, wherever the others are.
constexpr int ShelvesInView = 6;
constexpr float ShelfSpacing = 3, FirstShelfOutOfView = 24, CameraCentre = 7, SwayPixels = 100;
constexpr float ShelfHeights[] = {1, 2.8f};

/// Of a gentle gradient, so that no two are alike.
Picture Gradient(int width, int height, int number, bool opaque) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = opaque || glm::distance(Vector2(x, y) / Vector2(width, height), Vector2(0.5f)) < 0.5f;
            picture.At(x, y) = {static_cast<uint8_t>(255 * x / width), static_cast<uint8_t>(255 * y / height),
                                static_cast<uint8_t>(number * 19), static_cast<uint8_t>(inside ? 255 : 0)};
        }
    }
    return picture;
}

/// The gallery scene without a visit, holding a room of shelves with sneakers, and a finger that pans it to and fro.
class PanningRoom {
public:
    explicit PanningRoom(int64_t items) {
        LoadScenes();
        const int shelves = static_cast<int>(items / ItemsOfAShelf);
        // Making the controller makes the room listen to the load.
        IGalleryController& room = Resolve<IGalleryController>();
        // The shelves stand in pairs, one above the other.
        const int columns = shelves / 2 + 1;
        const float wall = FirstShelfOutOfView + ShelfSpacing * static_cast<float>(columns);
        room.AddSpace(std::max(wall - room.WorldWidth(), 0.0f), false);

        for (int i = 0; i < Pictures; ++i)
            _sneakers.push_back(Sprite::Create(Texture::Create(Gradient(324, 270, i, false))));
        _board = Sprite::Create(Texture::Create(Gradient(528, 36, 0, true)));
        for (int shelf = 0; shelf < shelves; ++shelf)
            PlaceShelf(shelf);
        room.GalleryReady();
        Resolve<IGalleryCameraController>().TeleportToGalleryPoint(CameraCentre);
        RunFrame(1.0f / 60);
        Global<Input>().QueueTouch({.Phase = TouchPhase::Began, .Position = Finger()});
        for (int settling = 0; settling < 10; ++settling)
            PanFrame();
    }

    void PanFrame() {
        ++_frame;
        Global<Input>().QueueTouch({.Phase = TouchPhase::Moved, .Position = Finger()});
        RunFrame(1.0f / 60);
        DrawScreenIfChanged();
        _gl.Finish();
    }

    /// Lifts the finger, and waits until the camera has come to rest and the picture no longer changes.
    bool Release() {
        Global<Input>().QueueTouch({.Phase = TouchPhase::Ended, .Position = Finger()});
        for (int frame = 0, unchanged = 0; frame < 1200; ++frame) {
            unchanged = RestingFrame() ? 0 : unchanged + 1;
            if (unchanged == 30)
                return true;
        }
        return false;
    }

    static bool RestingFrame() {
        RunFrame(1.0f / 60);
        return DrawScreenIfChanged();
    }

private:
    static constexpr int Pictures = 12;

    template <class T>
    static T& Resolve() {
        return SceneContext::Of("Gallery").GetContainer().Resolve<T>();
    }

    /// As the tests do it: the start-up scene without its flow, and the gallery scene without its visit.
    static void LoadScenes() {
        const auto rootOf = [](Json& scene) -> Json& { return scene.Find("objects")->Items().front(); };
        Json bootstrap = AuthoredDocument("scenes/bootstrap");
        *rootOf(bootstrap).Find("components")->Find("BootstrapSceneRoot") =
            Json::Parse(R"({"_sceneContext": "#", "enabled": false})");
        MountAssetFile("scenes/bootstrap.json", bootstrap.Write());
        Json gallery = AuthoredDocument("scenes/gallery");
        std::erase_if(rootOf(gallery).Find("children")->Items(),
                      [](Json& child) { return child.Find("name")->AsText() == "VisitInstaller"; });
        MountAssetFile("scenes/gallery.json", gallery.Write());
        LoadScene("Bootstrap");
        LoadScene("Gallery");
    }

    Vector2 Finger() const {
        return {Width / 2.0f + SwayPixels * std::sin(static_cast<float>(_frame) / 10), Height / 2.0f};
    }

    /// The first shelves stand in view, the others well to the right of it.
    void PlaceShelf(int shelf) {
        const bool inView = shelf < ShelvesInView;
        const int column = inView ? shelf / 2 : (shelf - ShelvesInView) / 2;
        const float x = (inView ? 2.5f : FirstShelfOutOfView) + ShelfSpacing * static_cast<float>(column);
        const float y = ShelfHeights[shelf % 2];
        const std::string id = "shelf" + std::to_string(shelf);

        auto properties = std::make_shared<GalleryItemConfigurationDto>();
        properties->PlacementType = PlacementType::Wall;
        properties->Bounds = std::vector{Bound2Dto({0, -0.05f}, {2.2f, 0.1f})};
        SlotDto slot;
        slot.SlotType = GalleryItemSlotType::Multiple;
        slot.Mask = GalleryItemType::Sneakers;
        slot.Center = Vector2Dto(0, 0.4f);
        slot.Size = Vector2Dto(2, 0.8f);
        properties->Slots = std::vector{slot};
        Place(GalleryItemType::ContainerShelves, properties, id, "", {x, y, 0}, _board);

        for (int i = 0; i < SneakersOnAShelf; ++i) {
            auto sneaker = std::make_shared<GalleryItemConfigurationDto>();
            sneaker->Bounds = std::vector{Bound2Dto()};
            const float offset = 0.45f * (static_cast<float>(i) - (SneakersOnAShelf - 1) / 2.0f);
            Place(GalleryItemType::Sneakers, sneaker, id + "-" + std::to_string(i), id, {x + offset, y + 0.125f, 0},
                  _sneakers[(shelf * SneakersOnAShelf + i) % Pictures]);
        }
    }

    /// Builds the item from the shipped template and hands it to the room as a load does.
    static void Place(GalleryItemType type, GalleryItemConfigurationPtr properties, std::string id, std::string parent,
                      Vector3 position, const SpritePtr& picture) {
        properties->Type = type;
        auto record = std::make_shared<GalleryItemApiDto>();
        record->ItemId = std::move(id);
        record->ParentId = std::move(parent);
        record->Position = Vector3Dto(position);
        record->GalleryItemProperties = std::move(properties);
        const auto& templates = Resolve<GalleryItemFactoryConfig>();
        const auto item = Instantiate<IGalleryItem>(templates.TemplateFor(type));
        item->Init(templates, *record, SpriteSequence::FromSprite(picture));
        Resolve<IGalleryBackendRepository>().ItemLoadedEvent.Raise(item, record);
    }

    TemporaryFolder _folder;
    sandbox::HeadlessGl _gl{Width, Height};
    Runtime _runtime{Platform{.DataFolder = _folder.Path().string(), .Version = "1.0"}};
    std::vector<SpritePtr> _sneakers;
    SpritePtr _board;
    int _frame = 0;
};

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// Panning a room of that many items, against one of 30, with the same 30 in view. The ratio is to stay at or below
/// 1.25. Only one gallery scene can run, so the two rooms take turns in rounds, and the ratio is the median of the
/// rounds'.
void RoomPanAgainstSmallRoom(benchmark::State& state) {
    constexpr int FramesOfARound = 150;
    constexpr int64_t SmallRoom = int64_t{ShelvesInView} * ItemsOfAShelf;
    std::vector<double> large, small, ratios;
    const auto pan = [](int64_t items, std::vector<double>& times) -> std::optional<double> {
        PanningRoom room(items);
        const int64_t drawn = GetRenderStatistics().FramesDrawn;
        std::vector<double> round;
        for (int frame = 0; frame < FramesOfARound; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            room.PanFrame();
            round.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        if (GetRenderStatistics().FramesDrawn - drawn != FramesOfARound)
            return std::nullopt;
        times.insert(times.end(), round.begin(), round.end());
        return Median(std::move(round));
    };
    for (auto _ : state) {
        // By turns which goes first, so that a machine that grows busier slows both alike.
        const bool largeFirst = ratios.size() % 2 == 0;
        const auto first = pan(largeFirst ? state.range(0) : SmallRoom, largeFirst ? large : small);
        const auto second = pan(largeFirst ? SmallRoom : state.range(0), largeFirst ? small : large);
        if (!first || !second)
            return state.SkipWithError("The camera did not move in every frame");
        ratios.push_back(largeFirst ? *first / *second : *second / *first);
    }
    state.counters["ms"] = Median(large);
    state.counters["reference_ms"] = Median(small);
    state.counters["ratio"] = Median(ratios);
}
BENCHMARK(RoomPanAgainstSmallRoom)->ArgName("items")->Arg(300)->Arg(3000)->Iterations(8)->Unit(benchmark::kSecond);

/// Once the camera has come to rest, a frame neither draws, nor calls OpenGL, nor allocates.
void RoomAtRest(benchmark::State& state) {
    PanningRoom room(state.range(0));
    for (int frame = 0; frame < 60; ++frame)
        room.PanFrame();
    if (!room.Release())
        return state.SkipWithError("The room did not come to rest");
    const int64_t allocations = AllocationCount(), glCalls = GlCallCount();
    int64_t drawn = 0;
    for (auto _ : state)
        drawn += PanningRoom::RestingFrame();
    if (drawn > 0 || GlCallCount() != glCalls)
        return state.SkipWithError("A frame at rest drew");
    const int64_t allocated = AllocationCount() - allocations;
    if (allocated > 0)
        return state.SkipWithError("A frame at rest allocated");
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RoomAtRest)->ArgName("items")->Arg(30)->Arg(3000);

} // namespace
} // namespace velmora::bench
