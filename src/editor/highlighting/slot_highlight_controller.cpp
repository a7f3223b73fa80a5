/*
 * Flashes marks on the slots that accept an item type. Flash borrows one pooled mark for each such
 * slot, waits for the length of the animation and gives them back. The floor has a mark of its
 * own, taken once in the constructor and set to the floor's layer. A flag keeps a second flash
 * from starting before the first has returned its marks.
 */
#include "editor/highlighting/slot_highlight_controller.h"

#include "core/commands/get_actor_command.h"
#include "editor/animation/animator_config.h"
#include "engine/async/wait.h"

namespace velmora {
namespace {

constexpr int kFloorMarkSortingOrder = 1000;

} // namespace

// The floor mark is taken from the pool while the members are still being initialised, and
// creating a mark reads the root and the height, so both must be set before the pool is used.
GalleryEditorSlotHighlightController::GalleryEditorSlotHighlightController(IGetActorCommand& getActorCommand,
                                                                           const AnimatorConfig& animatorConfig)
    : _highlightersRoot(engine::SceneObject::Create("PlaceHighlightersRoot")),
      _highLighterSize(animatorConfig.SlotHighlightSize),
      _highlighters(
          [this, &getActorCommand] {
              auto mark = getActorCommand.Execute<ISlotHighlighter>();
              mark->SetParent(&_highlightersRoot->Transform(), false);
              mark->SetupHeight(_highLighterSize);
              return mark;
          },
          nullptr, [](const engine::Ref<ISlotHighlighter>& mark) { mark->Hide(); }),
      _floorHighlighter(_highlighters.Get()), _gallery(getActorCommand.Execute<IGallery>()) {
    _highlightersRoot->KeepAcrossScenes();
    _floorHighlighter->SetupLayer(GallerySortingLayer::Floor, kFloorMarkSortingOrder);
}

engine::Task<> GalleryEditorSlotHighlightController::Flash(GalleryItemType type) {
    // The exchange sets the flag and tells whether it was set already, in which case the running
    // flash keeps its marks.
    if (std::exchange(_isShow, true))
        co_return;
    for (const auto& slot : _gallery->GetSlotsForType(type))
        _usingHighlighters.emplace_back(_highlighters.Get())->Show(slot->Bounds());
    // The floor is marked only if its mask contains the type in full.
    if (const auto floor = _gallery->FloorSlot(); floor && HasAll(floor->Mask(), type)) {
        const engine::Vector3 min = floor->Bounds().Min(), max = floor->Bounds().Max();
        // The mark stands on the lower edge of the box it gets, so this box is the top strip of
        // the floor: with a top of 2 and a height of 0.5 it begins at 1.5.
        _floorHighlighter->Show(engine::Bounds::FromCorners({min.x, max.y - _highLighterSize, min.z}, max));
    }

    // The floor mark supplies the duration even when the floor itself is not flashed.
    co_await engine::Delay(_floorHighlighter->AnimationDuration(), DisposeToken());
    for (const auto& mark : _usingHighlighters)
        _highlighters.Release(mark);
    _usingHighlighters.clear();
    _floorHighlighter->Hide();
    // Cleared last, so that the next flash starts with an empty list of marks.
    _isShow = false;
}

void GalleryEditorSlotHighlightController::OnDispose() {
    _highlighters.Clear();
    if (_highlightersRoot)
        _highlightersRoot->Destroy();
}

} // namespace velmora
