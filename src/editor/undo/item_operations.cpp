/*
 * Undoes the adding, placing and removal of items in slots. The base constructor records slot and
 * local position, so an operation must be created before the change it is to undo. Undo then
 * either returns the item to that slot or discards it.
 */
#include "editor/undo/item_operations.h"

#include "model/gallery_utility.h"

namespace velmora {

void RemoveFromRoom(IGallery& gallery, const engine::Ref<IGalleryItemForSlot>& item) {
    gallery.RemoveItem(item);
    if (const auto slot = item->Slot())
        slot->RemoveItem(item);
}

void RecalculateWithContainer(IGalleryItemForSlot& item) {
    item.RecalculateWorldBounds();
    // The container's world bounds include those of the items in its slots, so they are renewed
    // after the item's own.
    if (const auto slot = item.Slot(); slot && slot->Container())
        slot->Container()->RecalculateWorldBounds();
}

// The item is copied, not moved, because the later initialisers still read it.
UndoOperationItem::UndoOperationItem(engine::Ref<IGallery> gallery, engine::Ref<IGalleryItemForSlot> item)
    : _gallery(std::move(gallery)), _editableItemForSlot(item), _slot(item->Slot()),
      _localPosition(item->Transform().LocalPosition()) {}

void UndoOperationItem::ReturnToSlot() {
    const auto& item = _editableItemForSlot;
    if (!item || !_slot)
        return Discard();
    _gallery->RemoveItem(item);
    // The item may never have left this slot, and must not be added twice.
    if (!_slot->HasItem(item))
        _slot->AddItem(item);
    // The position is relative to the slot, so it is applied once the item is back there.
    item->SetLocalPosition(_localPosition, true);
    item->ResetSortingLayer(nullptr);
    RecalculateWithContainer(*item);
}

void UndoOperationItem::Discard() {
    if (!_editableItemForSlot)
        return;
    RemoveFromRoom(*_gallery, _editableItemForSlot);
    _editableItemForSlot->Destroy();
}

UndoOperationItemRemove::UndoOperationItemRemove(engine::Ref<IGallery> gallery, engine::Ref<IGalleryItemForSlot> item,
                                                 UndoOperationPtr prevOperation)
    : UndoOperationItem(std::move(gallery), item), _prevOperation(std::move(prevOperation)) {
    // The base has recorded slot and position by now, so the item can leave the room.
    RemoveFromRoom(*_gallery, item);
    item->SetPosition(GalleryUtility::NotVisiblePosition, false);
}

void UndoOperationItemRemove::Undo() {
    // If a placing recorded in slot A is pending and the item is removed from slot B, undo returns
    // it to A.
    if (_prevOperation)
        _prevOperation->Undo();
    else
        ReturnToSlot();
}

} // namespace velmora
