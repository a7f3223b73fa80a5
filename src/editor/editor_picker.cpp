/*
 * Casts rays through screen points to find the objects, slots and layer positions under a finger.
 * Colliders are narrowed down by layer masks, while positions come from the plane of the edited
 * layer, with no collider involved. The casts that collect several hits share one buffer.
 */
#include "editor/editor_picker.h"

#include "editor/undo/undo_bulk_executor.h"
#include "model/gallery_utility.h"
#include "room/camera/gallery_camera_controller.h"

namespace velmora {
namespace {

using engine::Vector2;
using engine::Vector3;

// Pairs compare by their first member first, so the sorting order decides only between objects of
// the same layer.
std::pair<GallerySortingLayer, int> DrawingRank(const IGalleryItem& item) {
    // A niche calls the layer of wall objects its own, but is always drawn behind them.
    const bool isNiche = item.EditableType() == EditableTargetType::Niche;
    return {isNiche ? GallerySortingLayer::Niche : item.SortingLayer(), item.SortingOrder()};
}

/// 0 for an object that has no pending change.
int Recency(const UndoBulkExecutor& pending, const engine::Ref<IEditableTarget>& object) {
    const UndoOperationPtr operation = pending.TryGetOperation(object);
    return operation ? operation->Id() : 0;
}

engine::Ref<IGalleryContainer> ContainerOf(const engine::Ref<IGalleryItem>& object) {
    const auto item = object.As<IGalleryItemForSlot>();
    return item && item->Slot() ? item->Slot()->Container() : nullptr;
}

} // namespace

// The objects mask is built from the items mask, which the class declares earlier and which is
// therefore initialised first. Keep that order of members.
EditorPicker::EditorPicker(IGalleryCameraController& cameraController, const IGalleryLayer& activeLayer)
    : _cameraController(cameraController), _activeLayerPlane(activeLayer.GetPlane()),
      _itemsLayerMask(engine::LayerMask::Of({GalleryUtility::ItemsLayerName()})),
      _objectsLayerMask(_itemsLayerMask |
                        engine::LayerMask::Of({GalleryUtility::ObjectsLayerName(), GalleryUtility::AvatarLayerName()})),
      _slotLayerMask(engine::LayerMask::Of({GalleryUtility::ItemSlotLayerName()})) {}

auto EditorPicker::PickObject(Vector2 screenPoint, const UndoBulkExecutor& pending) -> std::optional<Pick> {
    const auto hits = CastAll(screenPoint, _objectsLayerMask);
    if (hits.empty())
        return std::nullopt;

    Pick best;
    int bestRecency = 0;
    for (const engine::RaycastHit& hit : hits) {
        const auto item = hit.Collider->Owner().GetComponent<IGalleryItem>();
        if (!item || !item->IsEditable())
            continue;
        int recency = Recency(pending, item);
        const auto container = recency == 0 ? ContainerOf(item) : nullptr;
        const bool standsInBest = container && container == best.Item;
        if (container && !standsInBest)
            recency = Recency(pending, container);

        // The test for an empty best comes first, since the ranks below dereference it.
        if (!best.Item || standsInBest || recency > bestRecency ||
            (bestRecency == 0 && DrawingRank(*item) > DrawingRank(*best.Item))) {
            best = {item, hit.Point};
            bestRecency = recency;
        }
    }
    return best;
}

engine::Ref<IGalleryItemSlot> EditorPicker::GetGestureSlot(Vector2 screenPoint) const {
    const auto hit = engine::Raycast(RayThrough(screenPoint), EditorRayLength, _slotLayerMask);
    return hit ? hit->Collider->Owner().GetComponent<IGalleryItemSlot>() : nullptr;
}

engine::Ref<IGalleryItemSlot> EditorPicker::GetSlotOfItemAt(Vector2 screenPoint) {
    const auto hits = CastAll(screenPoint, _itemsLayerMask);
    // Only the first hit counts. If it is not an editable item for a slot, the answer is null, and
    // the hits after it are not tried.
    const auto item = hits.empty() ? nullptr : hits.front().Collider->Owner().GetComponent<IGalleryItemForSlot>();
    return item && item->IsEditable() ? item->Slot() : nullptr;
}

std::optional<Vector3> EditorPicker::PointOnLayer(Vector2 screenPoint) const {
    const engine::Ray ray = RayThrough(screenPoint);
    // A ray that misses the plane gets distance 0 and so fails the same test as a plane behind the
    // camera.
    const float distance = _activeLayerPlane.Raycast(ray).value_or(0);
    return distance > 0 ? std::optional(ray.PointAt(distance)) : std::nullopt;
}

Vector3 EditorPicker::RaycastViewport(Vector3 viewportPoint) const {
    const engine::Ray ray = _cameraController.ViewportPointToRay(Vector2(viewportPoint));
    // Unlike PointOnLayer, this has an answer for a miss too: distance 0, the start of the ray.
    return ray.PointAt(_activeLayerPlane.Raycast(ray).value_or(0));
}

Vector3 EditorPicker::RaycastHalfViewport() const {
    return RaycastViewport(GalleryUtility::HalfViewport);
}

engine::Ray EditorPicker::RayThrough(Vector2 screenPoint) const {
    return _cameraController.ScreenPointToRay(screenPoint);
}

// The span looks into _raycastHits, which holds ten hits and is overwritten by the next cast.
// Finish with one result before casting again.
std::span<const engine::RaycastHit> EditorPicker::CastAll(Vector2 screenPoint, engine::LayerMask layers) {
    const int count = engine::RaycastAll(RayThrough(screenPoint), _raycastHits, EditorRayLength, layers);
    return std::span(_raycastHits).first(static_cast<size_t>(count));
}

} // namespace velmora
