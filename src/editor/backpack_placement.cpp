/*
 * Sorts a chosen item by its type: slot items need a slot, free objects are requested at once, and
 * styles download their picture first. New items come back through `OnItemLoaded`, which leads to
 * `TargetCreated` and the editing cycle. `_creationItemData` holds the item that waits for a slot,
 * and `AbandonPlacement` does nothing while it is set, so it must be cleared or still unset before
 * that call. Removals pass through `RecordRemoval`, unless the step was committed, and end as an
 * undo operation or in destruction.
 */
#include "analytics/flutter_events_service.h"
#include "backend/dto_repository.h"
#include "bridge/haptic_service.h"
#include "core/gestures/gesture_hub.h"
#include "data/gallery/gallery_item_type_converter.h"
#include "editor/contexts/item_editing_context.h"
#include "editor/gallery_editor_controller.h"
#include "editor/highlighting/gizmos_actor.h"
#include "editor/highlighting/slot_highlight_controller.h"
#include "editor/undo/item_operations.h"
#include "engine/base/errors.h"
#include "engine/serial/json.h"
#include "model/backpack_item.h"
#include "model/gallery_backend_repository.h"
#include "pictures/sprite_cache.h"
#include "room/gallery_controller.h"
#include "room/items/gallery_item_base.h"

// The half of `GalleryEditorController` that moves things between the backpack and the room. It creates no item itself:
// it hands a record to the repository, and takes over again when the room announces the item.
namespace velmora {
namespace {

enum class Handling { Unsupported, SlotItem, Object, Style };

// A type not listed here counts as unsupported, and the callers turn that into an exception. A new
// type therefore has to be added before it can be placed.
Handling HandlingOf(GalleryItemType type) {
    switch (type) {
        using enum GalleryItemType;
    case Sneakers:
    case Picture:
    case DecorItem: return Handling::SlotItem;
    case ContainerShelves:
    case ContainerFurniture:
    case ContainerFrames:
    case Decor:
    case Graffiti:
    case Niche:
    case NicheDynamic:
    case Window: return Handling::Object;
    case WallStyle:
    case FloorStyle:
    case BackgroundStyle: return Handling::Style;
    default: return Handling::Unsupported;
    }
}

[[noreturn]] void ThrowUnsupported(GalleryItemType type) {
    throw engine::NotImplemented("An item of type " + engine::EnumName(type) + " cannot be placed.");
}

GalleryItemApiDtoPtr MakeRecord(const IBackpackItem& item, engine::Vector3 position) {
    auto record = std::make_shared<GalleryItemApiDto>();
    record->ItemId = item.Id();
    if (const InventoryVariantPtr variant = item.Variant())
        record->ImageUrl = variant->GallerySpriteLink();
    record->Position = position;
    record->GalleryItemProperties = item.GalleryItemProperties();
    if (record->GalleryItemProperties)
        record->Properties = engine::WriteJson(*record->GalleryItemProperties);
    record->Type = GalleryItemTypeConverter::GetTypeName(item.Type());
    record->CategoryId = item.CategoryId();
    record->TemplateId = item.TemplateId();
    record->IsNft = item.IsNft();
    // Marks the record as a new placement: `OnItemLoaded` and `OnStyleLoaded` pass over records
    // without it.
    record->IsCreated = true;
    return record;
}

} // namespace

// The tapped slot is cleared even when no item was chosen, so that a later placement does not
// inherit it.
void GalleryEditorController::PlaceItemFromBackpack(BackpackItem backpackItem) {
    const Slot tappedSlot = std::exchange(_editableSlot, nullptr);
    if (backpackItem)
        PlaceAsync(std::move(backpackItem), tappedSlot).Forget();
}

// Item and slot are taken by value because the task is not awaited and may outlive the caller's
// variables.
engine::Task<> GalleryEditorController::PlaceAsync(BackpackItem item, Slot tappedSlot) {
    const Handling handling = HandlingOf(item->Type());
    if (handling == Handling::SlotItem) {
        PlaceSlotItem(item, tappedSlot);
    } else if (handling == Handling::Style) {
        co_await PlaceStyle(item);
    } else if (handling == Handling::Object) {
        const GalleryItemApiDtoPtr record = MakeRecord(*item, {engine::Vector2(_picker.RaycastHalfViewport()), 0});
        record->Rotation = Vector3Dto();
        record->Scale = 1;
        _backendRepository.LoadGalleryItem(record);
        _flutterEventsService.CustomizeGalleryItemBackpackSelected(*item, true);
    } else {
        // The editing cycle is ended before the throw, since nothing after it would do so.
        AbandonPlacement();
        ThrowUnsupported(item->Type());
    }
}

void GalleryEditorController::PlaceSlotItem(const BackpackItem& item, const Slot& tappedSlot) {
    // A tapped slot counts only if its mask accepts the item's type; otherwise the player is asked
    // to select a place.
    const bool hasSlot = tappedSlot && HasAll(tappedSlot->Mask(), item->Type());
    if (!hasSlot)
        DropTarget();
    // The lock comes before `_creationItemData` is set. With the item already stored,
    // `AbandonPlacement` would return early and leave the cycle open.
    if (!_gestureRecognizer.Lock(this))
        return AbandonPlacement();
    _creationItemData = item;
    if (hasSlot)
        return CreateWaitingItem(tappedSlot, _editableSlotPosition);
    StartEdit(GestureMode::Tap);
    SelectPlaceForItemEvent.Raise();
    _slotHighlightController.Show(item->Type());
}

engine::Task<> GalleryEditorController::PlaceStyle(BackpackItem item) {
    // Remembered before the download and compared after it. If the session has changed meanwhile,
    // the picture is dropped without touching the state of the newer one.
    const int session = _session;
    const std::string url = GalleryStyle(*item).ImageUrl;
    engine::TexturePtr texture;
    try {
        texture = co_await _dtoRepository.GetTexture2DByUrl(url, {});
    } catch (...) {
        // The error is only logged: the texture stays null, and the placement ends as it does for
        // a download that yields nothing.
        engine::LogCurrentException();
    }
    if (session != _session)
        co_return;
    if (!texture)
        co_return AbandonPlacement();

    // The last branch takes background styles without a test, because `PlaceAsync` sends only the
    // three style types here.
    if (item->Type() == GalleryItemType::WallStyle)
        _galleryController.SetupWallStyle(GalleryWallStyle(*item), texture);
    else if (item->Type() == GalleryItemType::FloorStyle)
        _galleryController.SetupFloorStyle(GalleryFloorStyle(*item), texture);
    else
        _galleryController.SetupBackgroundStyle(GalleryBackground(*item), texture);
    EndItemEditingEvent.Raise();
    _flutterEventsService.CustomizeGalleryItemBackpackSelected(*item, true);
}

void GalleryEditorController::CreateWaitingItem(const Slot& slot, engine::Vector3 position) {
    // The slot is found again by this point, and the tap may have been on an item that reaches out of it.
    const engine::Vector3 inSlot =
        ItemEditingContext::GetBoundNearestPoint(slot->Bounds(), {position.x, position.y, 0});
    // Taking the item out ends the waiting before the request is made, so `AbandonPlacement` can
    // act if the item later finds no slot.
    const GalleryItemApiDtoPtr record = MakeRecord(*std::exchange(_creationItemData, nullptr), inSlot);
    record->ParentId = slot->ContainerId();
    _backendRepository.LoadGalleryItem(record);
}

void GalleryEditorController::SelectPlaceForObjectCanceled() {
    if (!IsItemWaitingForSlot())
        return;
    // Cleared first, as `AbandonPlacement` would otherwise return at its first test. The local
    // copy still serves both events.
    const BackpackItem item = std::exchange(_creationItemData, nullptr);
    _flutterEventsService.CustomizeGalleryItemBackpackSelected(*item, false);
    _flutterEventsService.CustomizeGalleryItemPlaceCancelBtnClicked(*item);
    AbandonPlacement();
}

void GalleryEditorController::AbandonPlacement() {
    // While the picture was on its way, the player may have begun something else. That ends the cycle in its own time.
    if (!_isEditorModeEnabled || _activeContext || _creationItemData)
        return;
    _mode = GestureMode::Idle;
    // Unresolved collisions keep the editing cycle open; only the gesture mode returns to idle.
    if (_hasCollisions)
        return;
    EndEdit();
    _isEditOrHasCollisions = false;
    EndItemEditingEvent.Raise();
}

// Takes over an item this editor requested. One that arrives after editor mode has ended is
// removed from its context and destroyed.
void GalleryEditorController::OnItemLoaded(engine::Ref<IGalleryItem> item, GalleryItemApiDtoPtr record) {
    if (!item || !record->IsCreated)
        return;
    const Handling handling = HandlingOf(item->ItemType());
    if (handling != Handling::SlotItem && handling != Handling::Object)
        ThrowUnsupported(item->ItemType());
    if (!_isEditorModeEnabled) {
        // Too late to be checked, or moved out of the way. A kind that cannot be edited is on no list of the editor's.
        if (IEditingContext* const context = ContextFor(item))
            context->RemoveTarget(item);
        return ObjectRemoved(item);
    }
    // An edit in progress is finished before the new item becomes the target, and its removal
    // animation is reversed before the drop.
    if (_activeContext) {
        EditingItemOverBackpackButton(false, {});
        DropTarget();
    }
    if (handling == Handling::SlotItem)
        return SlotItemCreated(item, *record);

    if (const auto graffiti = item.As<IGalleryGraffitiActor>())
        graffiti->SetupRendererScale();
    TargetCreated(item, false);
    // Once cleared, the same record is passed over if it is announced again.
    record->IsCreated = false;
    ItemPlacedEvent.Raise(item);
}

void GalleryEditorController::SlotItemCreated(const engine::Ref<IGalleryItem>& created,
                                              const GalleryItemApiDto& record) {
    const auto item = created.As<IGalleryItemForSlot>();
    if (!item)
        throw std::runtime_error("Item with type: " + engine::EnumName(created->ItemType()) + " not an IGalleryItem.");
    // Without a slot the new item is destroyed and the cycle abandoned; no undo operation has been
    // recorded for it yet.
    const Slot slot = _galleryController.GetSlotForItem(item, record);
    if (!slot) {
        _slotHighlightController.Show(item->ItemType());
        ObjectRemoved(item);
        return AbandonPlacement();
    }

    // Position and bounds are set first because the search for an item to replace goes by the new
    // item's position. The replaced one leaves through `TargetRemoved` before the new one enters
    // the slot.
    item->SetPosition(record.Position->ToVector3(), true);
    item->RecalculateWorldBounds();
    if (const auto replaced = slot->ExistItemToReplace(item->Position()))
        TargetRemoved(replaced);
    ItemSlotSelected(item, slot);
    // A picture completes the edit at once; other slot items stay selected for further editing.
    TargetCreated(item, item->ItemType() == GalleryItemType::Picture);
    ItemPlacedEvent.Raise(item);
}

void GalleryEditorController::OnStyleLoaded(GalleryItemApiDtoPtr record) {
    if (!record || !record->IsCreated)
        return;
    if (HandlingOf(record->GalleryItemProperties->Type) != Handling::Style)
        ThrowUnsupported(record->GalleryItemProperties->Type);
    EndItemEditingEvent.Raise();
}

// The item is taken out of the gallery before it goes into the slot. `PlaceItem` serves one that
// already names this slot, `AddItem` one that comes from elsewhere.
void GalleryEditorController::ItemSlotSelected(const engine::Ref<IGalleryItemForSlot>& item, const Slot& slot) {
    _gallery->RemoveItem(item);
    if (item->Slot() == slot)
        slot->PlaceItem(item);
    else
        slot->AddItem(item);
    RecalculateWithContainer(*item);
}

// Closes the previous edit and makes the new object the target. An object without an editing
// context stays in the room, but gets no undo operation and is not selected.
void GalleryEditorController::TargetCreated(const Target& target, bool isCompleteEdit) {
    EndEdit();
    _creationItemData = nullptr;
    target->RecalculateWorldBounds();
    IEditingContext* const context = ContextFor(target);
    if (!context)
        return;
    // An operation already recorded for the target is kept, so its addition is not recorded twice.
    if (!_undoBulkExecutor.HasOperation(target))
        _undoBulkExecutor.Add(context->GetUndoOperationAdd(target));
    // Also when it arrives in a collision: it has no place in the drawing order yet.
    BringToFront(target);
    if (isCompleteEdit)
        return Complete();
    StartEdit(target, GestureMode::Idle);
    EndEditStep();
}

void GalleryEditorController::EditingItemOverBackpackButton(bool isOverButton, engine::Vector3 position) {
    if (!EditableTarget() || _activeContext->Mode() != GestureMode::Move || !_activeContext->CanRemoveToBackpack())
        return;
    // A report of leaving the button counts only if the object was shown as being removed, so
    // repeated reports do nothing.
    if (!isOverButton && !_isEditableObjectRemoving)
        return;
    // It was let go over the button, and the finger there has left without a drop: the touch was cancelled, or it was
    // another finger. It goes back to where it was picked up, not under the button, where no finger could pick it
    // again.
    if (!isOverButton && _isDropAwaited)
        _gestureRecognizer.SetWorldFocus(_pickedAt);
    _activeContext->AnimateObjectRemoving(isOverButton, position);
    _isEditableObjectRemoving = isOverButton;
    if (isOverButton) {
        _hapticService.DeleteObject();
        _editorGizmosActor->Hide();
        HighlightIntersections(true);
    } else if (_isDropAwaited) {
        // The touch was cancelled over the button, and no other event will end the step.
        DropTarget();
    }
}

// Target and context are held in locals, which stay usable whatever ending the step does to the
// members. The earlier operation is taken out at the start, as `RecordRemoval` decides by it.
void GalleryEditorController::RemoveEditingItemToBackpack() {
    const Target target = EditableTarget();
    IEditingContext* const context = _activeContext;
    if (!target || !context->CanRemoveToBackpack())
        return;
    const UndoOperationPtr earlier = _undoBulkExecutor.RemoveOperation(target);
    if (const auto container = target.As<IGalleryContainer>())
        ContainerRemoved(container);
    context->RemoveAllAnimations();
    context->RemoveTarget(target);
    const bool isCommitted = EndEditStep();
    context->RemoveAllAnimations();

    if (isCommitted) {
        // Raised before the destruction, so that listeners still receive a living object. After a
        // commit no undo operation is recorded.
        EditableTargetChangedEvent.Raise(target, true);
        return ObjectRemoved(target);
    }
    RecordRemoval(target, earlier);
    _flutterEventsService.CustomizeGalleryItemInGallerySelectedRemoved(target->Id(), target->TemplateId());
}

// Each slot's items are copied into a new list before the loop, because `TargetRemoved` may change
// the original.
void GalleryEditorController::ContainerRemoved(const engine::Ref<IGalleryContainer>& container) {
    _backendRepository.ReportContainerRemoved(container);
    // An item that was put there since the last commit is removed by itself: it no longer counts as a collision, and a
    // revert takes it back to where it came from.
    for (const Slot& slot : container->Slots())
        for (const auto& item : GalleryItemForSlotList(slot->Items()))
            if (_undoBulkExecutor.HasOperation(item))
                TargetRemoved(item);
}

void GalleryEditorController::TargetRemoved(const Target& target) {
    if (IEditingContext* const context = ContextFor(target)) {
        RecordRemoval(target, _undoBulkExecutor.RemoveOperation(target));
        context->RemoveTarget(target);
    }
}

// An object added since the last commit and removed again is simply destroyed. One that was only
// moved gets a removal operation that takes over the earlier one, so that undoing can cover both
// steps.
void GalleryEditorController::RecordRemoval(const Target& target, UndoOperationPtr earlier) {
    if (earlier && earlier->IsCreation())
        ObjectRemoved(target);
    else
        _undoBulkExecutor.Add(ContextFor(target)->GetUndoOperationRemove(target, std::move(earlier)));
}

// The sprites are released first, while the item can still be asked for their URL. Objects without
// sprites are only destroyed.
void GalleryEditorController::ObjectRemoved(const Target& object) {
    if (const auto item = object.As<GalleryItemBase>(); item && item->SpriteSequence())
        _spriteCache.ReleaseSpriteSequence(item->SpriteSequence()->URL);
    object->Destroy();
}

} // namespace velmora
