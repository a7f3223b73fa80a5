#pragma once

#include "editor/contexts/editing_context_base.h"
#include "model/gallery_item_slot.h"

namespace velmora {

class OverlapSearch;

class IItemEditingContext : public virtual engine::Object {
public:
    virtual engine::Ref<IGalleryItemForSlot> EditableObject() const = 0;
    /// The slot into which the item in hand has snapped, if any.
    virtual engine::Ref<IGalleryItemSlot> GetEditingSlot(engine::Ref<IGalleryItemForSlot> itemForSlot) const = 0;
};

/// Edits sneakers and decor items. A dragged item is lifted out of its slot, snaps to whichever slot the finger points
/// at, and hangs under the finger while there is none. Putting it into that slot is left to the editor.
class ItemEditingContext : public EditingContextBase, public IItemEditingContext {
public:
    using EditingContextBase::EditingContextBase;

    /// The point of `bounds` that is nearest to `point` in x and y.
    static engine::Vector3 GetBoundNearestPoint(const engine::Bounds& bounds, engine::Vector3 point);

    EditableTargetType CollisionFilter(const IEditableTarget& target) const override;
    EditableTargetType ContextTargetTypeFilter() const override;
    Target EditableTarget() const final { return _editableObject; }
    engine::Ref<IGalleryItemForSlot> EditableObject() const final { return _editableObject; }
    engine::Ref<IGalleryItemSlot> GetEditingSlot(engine::Ref<IGalleryItemForSlot> itemForSlot) const final;

    void Setup(Target editableTarget) final;
    /// Items are only moved: any other mode starts nothing.
    int Start(GestureMode mode, int sortingOrder) final;
    /// While the item is gliding to its place, the step ends when it arrives.
    void EndEditStep() final;
    void Clear() final { _editableObject = nullptr; }

    UndoOperationPtr GetUndoOperationPlacing(Target target) final;
    UndoOperationPtr GetUndoOperationAdd(Target target) final;
    UndoOperationPtr GetUndoOperationRemove(Target target, UndoOperationPtr extraOperation) final;
    void RemoveTarget(Target target) final;

    /// Also chooses the slot, and snaps the item to it.
    bool ValidateObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                         Target excludeObject) override;
    bool CheckObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool, Target excludeObject) final;

private:
    using Slot = engine::Ref<IGalleryItemSlot>;

    PlacementClips Clips() const final;
    void KillAllSequences() final;

    Slot ChooseSlot(const Target& excludeObject);
    void SnapTo(const Slot& slot);
    void PutAtSnapPosition();
    void OnTeleported();
    void FindOverlaps(OverlapSearch& search, const IEditableTarget& item, const Slot& slot) const;

    engine::Ref<IGalleryItemForSlot> _editableObject;
    Slot _snapSlot;
    /// A box of the item's size, where the finger would hold it.
    Bound2 _itemFocusBound;
    engine::Tween _teleportTween;
    bool _isNeedEndAfterTeleport = false;
};

/// A dragged picture follows the finger unchecked, and returns to the frame that it came from.
class ItemEditingContextPicture final : public ItemEditingContext {
public:
    using ItemEditingContext::ItemEditingContext;

    EditableTargetType ContextTargetTypeFilter() const override { return EditableTargetType::ItemPicture; }
    bool ValidateObjectPlacementNonAlloc(Target, EditableTargetList&, Target) override { return false; }
};

} // namespace velmora
