#pragma once

#include "editor/contexts/object_editing_context.h"

namespace velmora {

/// A niche is moved along the wall and stretched by a pinch. It collides only with other niches.
class ObjectEditingContextNiche final : public ObjectEditingContext {
public:
    explicit ObjectEditingContextNiche(const EditingServices& services);

    EditableTargetType CollisionFilter(const IEditableTarget&) const override { return EditableTargetType::Niche; }
    EditableTargetType ContextTargetTypeFilter() const override { return EditableTargetType::Niche; }

    int Start(GestureMode mode, int sortingOrder) override;
    UndoOperationPtr GetUndoOperationPlacing(Target target) override;
    /// Also pushes back a niche that was stretched past an end of the room.
    bool ValidateObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                         Target excludeObject) override;

private:
    ContextHandleScaleMobile _handleScale{_gestureRecognizer};
};

} // namespace velmora
