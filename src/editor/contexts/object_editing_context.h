#pragma once

#include "editor/contexts/editing_context_base.h"
#include "model/gallery_item.h"

namespace velmora {

class IObjectEditingContext : public virtual engine::Object {
public:
    virtual engine::Ref<IGalleryItem> EditableItem() const = 0;
};

/// The base of the contexts for objects that do not stand in slots.
class ObjectEditingContext : public EditingContextBase, public IObjectEditingContext {
public:
    using EditingContextBase::EditingContextBase;

    Target EditableTarget() const final { return _editableItem; }
    engine::Ref<IGalleryItem> EditableItem() const final { return _editableItem; }

    void Setup(Target editableTarget) final;
    void Clear() final { _editableItem = nullptr; }

    UndoOperationPtr GetUndoOperationPlacing(Target target) override;
    UndoOperationPtr GetUndoOperationAdd(Target target) final;
    UndoOperationPtr GetUndoOperationRemove(Target target, UndoOperationPtr extraOperation) final;
    void RemoveTarget(Target target) final;

    bool ValidateObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                         Target excludeObject) override;
    bool CheckObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool, Target excludeObject) final;
    void RemoveTargetFromList(Target target, EditableTargetList& pool) final;

protected:
    /// Those of the floor.
    PlacementClips Clips() const override;
    PlacementClips WallClips() const;

    // Handlers for the handles of the kinds that can be turned and scaled.
    virtual void OnRotate(float angleDelta);
    void OnScale(ScaleMode mode, float value);

private:
    void OnResized();

    engine::Ref<IGalleryItem> _editableItem;
};

} // namespace velmora
