/*
 * Lets an item hop between slots while it is dragged. Start takes it out of its slot, and each
 * validation of the moving item picks the best slot for the finger, snaps the item there and then
 * looks for overlaps. A change of slot plays a short glide, during which _teleportTween is set. If
 * the step ends in the middle of it, EndEditStep puts itself off and OnTeleported finishes the
 * job.
 */
#include "editor/contexts/item_editing_context.h"

#include "core/gestures/gesture_hub.h"
#include "editor/animation/animator_config.h"
#include "editor/contexts/overlap_search.h"
#include "editor/undo/item_operations.h"
#include "room/gallery_controller.h"
#include "room/placement.h"

namespace velmora {
namespace {

using engine::Vector3;
using enum EditableTargetType;

// For a slot spanning 0 to 4 in x and 0 to 2 in y, the point (6, 1) has (4, 1) as its nearest,
// which gives 4. A point inside gives 0, and z does not count.
float SquaredDistance(const IGalleryItemSlot& slot, Vector3 point) {
    const Vector3 way = ItemEditingContext::GetBoundNearestPoint(slot.Bounds(), point) - point;
    return glm::dot(way, way);
}

} // namespace

Vector3 ItemEditingContext::GetBoundNearestPoint(const engine::Bounds& bounds, Vector3 point) {
    return {engine::Vector2(glm::clamp(point, bounds.Min(), bounds.Max())), point.z};
}

EditableTargetType ItemEditingContext::CollisionFilter(const IEditableTarget&) const {
    return ContainerFloor | ContainerWall | ItemSneakers | ItemDecor;
}

EditableTargetType ItemEditingContext::ContextTargetTypeFilter() const {
    return ItemSneakers | ItemDecor;
}

auto ItemEditingContext::Clips() const -> PlacementClips {
    return {_animatorConfig.SneakerAppear, _animatorConfig.SneakerGrab, _animatorConfig.SneakerPlace};
}

engine::Ref<IGalleryItemSlot> ItemEditingContext::GetEditingSlot(engine::Ref<IGalleryItemForSlot> itemForSlot) const {
    // An item that is not in hand gets null here, even when it sits in a slot.
    return itemForSlot == _editableObject ? _snapSlot : nullptr;
}

void ItemEditingContext::Setup(Target editableTarget) {
    // Otherwise the picture of the item before this one would stay halfway to its place.
    if (_isNeedEndAfterTeleport || Mode() != GestureMode::Idle) {
        // Stopping the glide first is what lets EndEditStep run through; with a live teleport
        // tween it would only put itself off again.
        KillAllSequences();
        EndEditStep();
    }
    _editableObject = editableTarget.As<IGalleryItemForSlot>();
    EditingContextBase::Setup(editableTarget);
}

int ItemEditingContext::Start(GestureMode mode, int sortingOrder) {
    // A gesture other than a move leaves the item in its slot and uses up no sorting order.
    if (mode != GestureMode::Move)
        return sortingOrder;
    // Remembered before the item is removed, so that choosing the same slot again counts as no
    // change and starts no glide.
    _snapSlot = _editableObject->Slot();
    if (_snapSlot)
        _snapSlot->RemoveItem(_editableObject);
    _editableObject->SetParent(_galleryController.ItemsRoot().Get(), true);
    _galleryController.Gallery()->AddItem(_editableObject);
    return EditingContextBase::Start(mode, sortingOrder);
}

void ItemEditingContext::EndEditStep() {
    if (_editableObject)
        RecalculateWithContainer(*_editableObject);
    // With a glide under way the step stays open: the mode and _snapSlot are kept, and
    // OnTeleported calls this method again.
    _isNeedEndAfterTeleport = static_cast<bool>(_teleportTween);
    if (_isNeedEndAfterTeleport)
        return;
    _snapSlot = nullptr;
    EditingContextBase::EndEditStep();
}

// GlideAfter calls this too, so a new glide replaces the one before it.
void ItemEditingContext::KillAllSequences() {
    _teleportTween.Kill();
    EditingContextBase::KillAllSequences();
}

UndoOperationPtr ItemEditingContext::GetUndoOperationPlacing(Target target) {
    return std::make_shared<UndoOperationItemPlacing>(_galleryController.Gallery(), target.As<IGalleryItemForSlot>());
}

UndoOperationPtr ItemEditingContext::GetUndoOperationAdd(Target target) {
    return std::make_shared<UndoOperationItemAdd>(_galleryController.Gallery(), target.As<IGalleryItemForSlot>());
}

UndoOperationPtr ItemEditingContext::GetUndoOperationRemove(Target target, UndoOperationPtr extraOperation) {
    return std::make_shared<UndoOperationItemRemove>(_galleryController.Gallery(), target.As<IGalleryItemForSlot>(),
                                                     std::move(extraOperation));
}

void ItemEditingContext::RemoveTarget(Target target) {
    const auto item = target.As<IGalleryItemForSlot>();
    if (!item)
        return;
    RemoveFromRoom(*_galleryController.Gallery(), item);
}

bool ItemEditingContext::ValidateObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                                         Target excludeObject) {
    // An item that is pinched has not been lifted, and must not snap anywhere.
    if (target != _editableObject || Mode() != GestureMode::Move)
        return CheckObjectPlacementNonAlloc(target, intersectionsPool, excludeObject);

    const Slot chosen = ChooseSlot(excludeObject);
    // Comes before the search, because the overlaps have to be tested where the item has snapped
    // and not where the finger dragged it.
    SnapTo(chosen);

    OverlapSearch search(*target, intersectionsPool, excludeObject);
    FindOverlaps(search, *target, chosen);
    // The slot marks what does not fit, but its verdict counts only once the item has been let go.
    if (_snapSlot)
        _snapSlot->ValidateObjectPlacementNonAlloc(_editableObject, intersectionsPool, excludeObject);
    // Without a slot the item cannot stay. In the backpack button, for example, SnapTo has cleared
    // _snapSlot and Start has taken the item out of its own slot, so the result is invalid.
    const bool isInvalid = search.HasFound() || (!_snapSlot && !_editableObject->Slot());
    // The order of the conditions matters: ListTarget runs just for an invalid placement, and the
    // item itself is marked just when it has no slot.
    if (isInvalid && search.ListTarget() && !_snapSlot)
        search.MarkTarget();
    return isInvalid;
}

bool ItemEditingContext::CheckObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                                      Target excludeObject) {
    const auto item = target.As<IGalleryItemForSlot>();
    if (!item)
        return false;
    // Here the slot that the item really occupies counts, not one chosen by the finger, and its
    // verdict decides the result along with the overlaps.
    const Slot slot = item->Slot();
    OverlapSearch search(*item, intersectionsPool, excludeObject);
    FindOverlaps(search, *item, slot);
    if (!slot)
        search.MarkTarget();
    else if (!slot->ValidateObjectPlacementNonAlloc(item, intersectionsPool, excludeObject) && !search.HasFound())
        return false;
    search.ListTarget();
    return true;
}

void ItemEditingContext::FindOverlaps(OverlapSearch& search, const IEditableTarget& item, const Slot& slot) const {
    search.Among(_galleryController.FloorItems(), OverlapSearch::AnyKind);
    // The slot's own container is passed along because an item on its shelf naturally overlaps it.
    search.Among(_galleryController.Objects(), CollisionFilter(item), slot ? slot->Container().Get() : nullptr);
    search.Among(_galleryController.Items(), CollisionFilter(item));
}

auto ItemEditingContext::ChooseSlot(const Target& excludeObject) -> Slot {
    const auto& item = _editableObject;
    const Vector3 finger = _gestureRecognizer.WorldFocus();
    // Built around the grip and not around the snapped item, so the choice follows the finger and
    // the present slot does not hold the item back.
    _itemFocusBound.SetupBounds(GripPosition(), item->OuterBound().Size());

    Slot chosen;
    if (Slot floor = _galleryController.Gallery()->FloorSlot()) {
        // Compares the height alone, so a finger below the top of the floor slot picks the floor
        // even to the left or right of it, provided the floor takes the item.
        const bool isFingerBelow = finger.y < floor->Bounds().Max().y;
        if ((isFingerBelow || GalleryUtility::HasIntersections(*floor, _itemFocusBound)) &&
            (floor == _snapSlot || floor->CanItemPlace(item))) {
            if (isFingerBelow || GalleryUtility::Contains(*floor, finger))
                return floor;
            chosen = floor;
        }
    }

    const EditableTargetType filter = CollisionFilter(*item);
    for (const auto& object : _galleryController.Objects()) {
        if (!object || object == excludeObject || !HasAll(filter, object->EditableType()))
            continue;
        Slot candidate = object->GetSlotForItemPlace(item, _itemFocusBound);
        if (!candidate)
            continue;
        // A slot under the finger wins at once, ahead of nearer ones further down the list and of
        // the floor kept as a fallback.
        if (GalleryUtility::Contains(*candidate, finger))
            return candidate;
        // On a tie the later one wins: with the floor and a shelf both at a squared distance of 4,
        // the shelf is chosen.
        if (!chosen || SquaredDistance(*candidate, finger) <= SquaredDistance(*chosen, finger))
            chosen = candidate;
    }
    return chosen;
}

// A change to null glides as well, from the slot back to the finger. If the slot is the same, the
// item is placed again, since its spot may shift with the finger. From null to null nothing is
// left to do.
void ItemEditingContext::SnapTo(const Slot& slot) {
    if (IsSnapToTrash()) {
        _snapSlot = nullptr;
    } else if (slot != _snapSlot) {
        // Set before the glide, because PutAtSnapPosition reads it as soon as GlideAfter runs the
        // move.
        _snapSlot = slot;
        _teleportTween =
            GlideAfter([this] { PutAtSnapPosition(); }, _animatorConfig.ItemSnapDuration).OnComplete([this] {
                OnTeleported();
            });
    } else if (slot) {
        PutAtSnapPosition();
    }
}

void ItemEditingContext::PutAtSnapPosition() {
    // A slot works from where the item is, so it starts from the finger: no end of a shelf makes it lose its grip.
    _editableObject->SetPosition(GripPosition(), true);
    // Brings the bounds to the finger as well, before the slot works out the item's place.
    _editableObject->RecalculateWorldBounds();
    if (!_snapSlot)
        return;
    _editableObject->SetPosition(_snapSlot->GetItemPosition(_editableObject), false);
    _editableObject->RecalculateWorldBounds();
}

void ItemEditingContext::OnTeleported() {
    // Cleared first, or EndEditStep would see a glide still running and put itself off once more.
    _teleportTween = {};
    if (_isNeedEndAfterTeleport) {
        EndEditStep();
        // The release framed the item where the glide had put it; the end of the step has since moved it into the room.
        ValidationNeededEvent.Raise(*this);
    } else if (_editableObject) {
        // The step goes on, and the finger may have moved during the glide, so the place is worked
        // out afresh before the picture is reset onto it.
        PutAtSnapPosition();
        OnGlideEnded();
    }
}

} // namespace velmora
