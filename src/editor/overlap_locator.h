#pragma once

#include "editor/gallery_editor.h"
#include "engine/async/task.h"

namespace velmora {

class IGalleryCameraController;

/// Tells, at most once in a period, where the nearest of some objects lies relative to the view.
class OverlapLocator final : public virtual engine::Object {
public:
    /// It reads `objects` at each check, and raises `relationEvent`.
    OverlapLocator(const IGalleryCameraController& cameraController, const EditableTargetList& objects,
                   const engine::Event<RelationToFrustum>& relationEvent)
        : _cameraController(cameraController), _objects(objects), _relationEvent(relationEvent) {}

    /// Empty unless the last check found all of them out of view.
    engine::Ref<IEditableTarget> Nearest() const { return _nearestOverlappingObject; }
    void ForgetNearest() { _nearestOverlappingObject = nullptr; }

    /// Answers inside the call, or else when the running period ends.
    void RequestCheck() { CheckIntersectionFrustumRelation().Forget(); }
    /// Raises `None`, and drops a request that waits.
    void Withdraw();

private:
    engine::Task<> CheckIntersectionFrustumRelation();
    RelationToFrustum Locate();

    const IGalleryCameraController& _cameraController;
    const EditableTargetList& _objects;
    const engine::Event<RelationToFrustum>& _relationEvent;
    engine::Ref<IEditableTarget> _nearestOverlappingObject;
    bool _isJumpBackCheckNeeded = false, _isJumpBackCheckProcess = false;
};

} // namespace velmora
