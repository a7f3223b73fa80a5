#pragma once

#include "editor/undo/undo_operation.h"
#include "model/gallery.h"

// The changes of items that stand in slots.
namespace velmora {

/// Records the item's slot and its place in it. The place is relative to the slot, because the container may have a
/// pending move of its own, which is undone before or after this.
class UndoOperationItem : public IUndoOperation {
public:
    UndoOperationItem(engine::Ref<IGallery> gallery, engine::Ref<IGalleryItemForSlot> item);

    engine::Ref<IEditableTarget> Object() const final { return _editableItemForSlot; }

protected:
    /// An item that had no slot to go back to is discarded.
    void ReturnToSlot();
    void Discard();

    engine::Ref<IGallery> _gallery;
    engine::Ref<IGalleryItemForSlot> _editableItemForSlot;

private:
    engine::Ref<IGalleryItemSlot> _slot;
    engine::Vector3 _localPosition{};
};

class UndoOperationItemAdd final : public UndoOperationItem {
public:
    using UndoOperationItem::UndoOperationItem;

    bool IsCreation() const override { return true; }
    void Undo() override { Discard(); }
};

class UndoOperationItemPlacing final : public UndoOperationItem {
public:
    using UndoOperationItem::UndoOperationItem;

    void Undo() override { ReturnToSlot(); }
};

/// Takes the item out of the room at once.
class UndoOperationItemRemove final : public UndoOperationItem {
public:
    /// `prevOperation`, which may be null, is the change that was pending; it is undone in place of the removal.
    UndoOperationItemRemove(engine::Ref<IGallery> gallery, engine::Ref<IGalleryItemForSlot> item,
                            UndoOperationPtr prevOperation);

    bool IsDestroy() const override { return true; }
    void Undo() override;
    void Reset() override { Discard(); }

private:
    UndoOperationPtr _prevOperation;
};

/// Takes the item out of its slot, or off the list of lifted items.
void RemoveFromRoom(IGallery& gallery, const engine::Ref<IGalleryItemForSlot>& item);
/// Renews the item's world bounds, and those of the container that it stands in.
void RecalculateWithContainer(IGalleryItemForSlot& item);

} // namespace velmora
