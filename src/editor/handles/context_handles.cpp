/*
 * Turns the gesture recognizer's readings into move, rotate and scale events; a move handle needs
 * Start before its first Update, so that the first delta has a base.
 */
#include "editor/handles/context_handles.h"

#include "core/gestures/gesture_hub.h"

namespace velmora {

void ContextHandleMoveBase::Start() {
    _prevMouseWorldPosition = _gestureRecognizer.WorldFocus();
}

bool ContextHandleMoveBase::HasNewWorldTouch(engine::Vector3 position) {
    _deltaMouseWorldPosition = position - _prevMouseWorldPosition;
    // Squared lengths are compared, which needs no root. After a short move the previous position
    // stays, so two steps of 0.006 in one direction raise a single delta of 0.012.
    if (glm::dot(_deltaMouseWorldPosition, _deltaMouseWorldPosition) < WorldMoveThresholdSqr)
        return false;
    _prevMouseWorldPosition = position;
    return true;
}

void ContextHandleMoveFree::Update() {
    if (HasNewWorldTouch(_gestureRecognizer.WorldFocus()))
        OnMove();
}

void ContextHandleRotateMobile::Update() {
    RotateEvent.Raise(-_gestureRecognizer.RotationDegreesDelta());
}

void ContextHandleScaleMobile::Update() {
    ScaleEvent.Raise(ScaleMode::Multiply, _gestureRecognizer.ScaleMultiplier());
}

} // namespace velmora
