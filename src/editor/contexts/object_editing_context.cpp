/*
 * Supplies what the contexts for objects outside slots have in common: undo operations, the
 * overlap test and the answer to a resize. A handle's scale event changes the item, recomputes its
 * bounds and then asks for a validation. That validation fills the caller's pool with the target
 * and whatever it overlaps.
 */
#include "editor/contexts/object_editing_context.h"

#include "editor/animation/animator_config.h"
#include "editor/contexts/overlap_search.h"
#include "editor/undo/object_operations.h"
#include "room/gallery_controller.h"

namespace velmora {

void ObjectEditingContext::Setup(Target editableTarget) {
    _editableItem = editableTarget.As<IGalleryItem>();
    // EditableTarget answers from _editableItem, so the field is filled before the base class does
    // its part of the setup.
    EditingContextBase::Setup(editableTarget);
}

UndoOperationPtr ObjectEditingContext::GetUndoOperationPlacing(Target target) {
    return std::make_shared<UndoOperationObjectTransform>(target);
}

UndoOperationPtr ObjectEditingContext::GetUndoOperationAdd(Target target) {
    return std::make_shared<UndoOperationObjectAdd>(target);
}

UndoOperationPtr ObjectEditingContext::GetUndoOperationRemove(Target target, UndoOperationPtr extraOperation) {
    return std::make_shared<UndoOperationObjectRemove>(target.As<IGalleryItem>(), std::move(extraOperation));
}

void ObjectEditingContext::RemoveTarget(Target target) {
    RemoveFromLayer(target);
}

bool ObjectEditingContext::ValidateObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                                           Target excludeObject) {
    const EditableTargetType filter = CollisionFilter(*target);
    OverlapSearch search(*target, intersectionsPool, excludeObject);
    search.Among(_galleryController.Objects(), filter);
    search.Among(_galleryController.FloorItems(), filter);
    search.Among(_galleryController.Items(), filter);
    if (search.HasFound())
        search.ListTarget();
    return search.HasFound();
}

bool ObjectEditingContext::CheckObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                                        Target excludeObject) {
    // The call is virtual, so a derived class that corrects the position while validating, as the
    // niche does, corrects it here as well.
    return ValidateObjectPlacementNonAlloc(target, intersectionsPool, excludeObject);
}

void ObjectEditingContext::RemoveTargetFromList(Target target, EditableTargetList& pool) {
    EditingContextBase::RemoveTargetFromList(target, pool);
    // Items standing in a container leave the pool along with it, so that they are not framed as
    // obstacles to the object that carries them.
    if (const auto container = target.As<IGalleryContainer>())
        for (const auto& slot : container->Slots())
            for (const auto& item : slot->Items())
                std::erase(pool, item);
}

auto ObjectEditingContext::Clips() const -> PlacementClips {
    return {_animatorConfig.FloorObjectAppear, _animatorConfig.FloorObjectGrab, _animatorConfig.FloorObjectPlace};
}

auto ObjectEditingContext::WallClips() const -> PlacementClips {
    return {_animatorConfig.WallObjectAppear, _animatorConfig.WallObjectGrab, _animatorConfig.WallObjectPlace};
}

// The angle is not applied here; a turn only brings the bounds up to date and has them validated.
void ObjectEditingContext::OnRotate(float) {
    OnResized();
}

void ObjectEditingContext::OnScale(ScaleMode mode, float value) {
    if (mode == ScaleMode::Multiply)
        _editableItem->MultipliedScale(value);
    else
        _editableItem->ApplyScale(value);
    OnResized();
}

void ObjectEditingContext::OnResized() {
    // Recomputed before the events, so that the handlers of both find the new size.
    _editableItem->RecalculateWorldBounds();
    BoundsUpdatedEvent.Raise();
    ValidationNeededEvent.Raise(*this);
}

} // namespace velmora
