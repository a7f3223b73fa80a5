/*
 * Turns the rotate and scale gestures into changes of the graffiti in hand, and lets it move
 * without limits. The constructor binds both handles, whose events arrive at OnRotate here and at
 * the inherited OnScale. Start fits the item once before the shared step begins.
 */
#include "editor/contexts/graffiti_context.h"

#include "editor/undo/object_operations.h"

namespace velmora {

ObjectEditingContextGraffiti::ObjectEditingContextGraffiti(const EditingServices& services)
    : ObjectEditingContext(services) {
    _handleRotate.RotateEvent.Add(this, &ObjectEditingContextGraffiti::OnRotate);
    _handleScale.ScaleEvent.Add(this, &ObjectEditingContextGraffiti::OnScale);
    SetHandle(GestureMode::Rotate, _handleRotate);
    SetHandle(GestureMode::Scale, _handleScale);
}

int ObjectEditingContextGraffiti::Start(GestureMode mode, int sortingOrder) {
    const int nextOrder = EditableItem()->SetupSortingOrder(sortingOrder);
    // Fits the collider, and so the frame, to the picture as it is turned.
    OnScale(ScaleMode::Apply, 0);
    // Passes on nextOrder, not sortingOrder, so the base continues after the order just taken.
    return ObjectEditingContext::Start(mode, nextOrder);
}

UndoOperationPtr ObjectEditingContextGraffiti::GetUndoOperationPlacing(Target target) {
    return std::make_shared<UndoOperationGraffitiTransform>(target);
}

void ObjectEditingContextGraffiti::OnMoveWithValidate(engine::Vector3 delta) {
    // The delta is applied without ValidateMovingInRoom, so no edge of the room stops it; z is
    // kept.
    EditableItem()->SetPosition(EditableItem()->Position() + engine::Vector3(delta.x, delta.y, 0), false);
    ValidationNeededEvent.Raise(*this);
}

void ObjectEditingContextGraffiti::OnRotate(float angleDelta) {
    EditableItem()->Rotate(angleDelta);
    EditableItem().As<IGalleryGraffitiActor>()->SetupRendererScale();
    ObjectEditingContext::OnRotate(angleDelta);
}

} // namespace velmora
