/*
 * Declares the context that lets a graffiti be dragged, turned and scaled, with the shared
 * collision and room rules overridden away.
 */
#pragma once

#include "editor/contexts/object_editing_context.h"

namespace velmora {

/// A graffiti is moved, turned and scaled freely: it collides with nothing, and may leave the room.
class ObjectEditingContextGraffiti final : public ObjectEditingContext {
public:
    explicit ObjectEditingContextGraffiti(const EditingServices& services);

    EditableTargetType CollisionFilter(const IEditableTarget&) const override { return EditableTargetType::None; }
    EditableTargetType ContextTargetTypeFilter() const override { return EditableTargetType::Graffiti; }
    bool IsPlaceValidationNeeded() const override { return false; }

    int Start(GestureMode mode, int sortingOrder) override;
    UndoOperationPtr GetUndoOperationPlacing(Target target) override;
    // Empty, so nothing is moved to the intersection layer or highlighted from here.
    void HighlightIntersectionObject(Target, Target) override {}

private:
    void OnMoveWithValidate(engine::Vector3 delta) override;
    void OnRotate(float angleDelta) override;
    // Empty, so a graffiti dropped outside the room stays there when the step ends.
    void EndEditPositionValidation() override {}

    // Both handles are members because SetHandle stores bare pointers, which have to stay valid as
    // long as the context.
    ContextHandleRotateMobile _handleRotate{_gestureRecognizer};
    ContextHandleScaleMobile _handleScale{_gestureRecognizer};
};

} // namespace velmora
