/*
 * Limits how often the objects are compared with the view. A request sets a flag, and the first
 * one starts a loop that checks, waits for a period and goes round again if the flag was set
 * meanwhile. Ten requests during one wait thus lead to a single further check.
 */
#include "editor/overlap_locator.h"

#include "engine/async/wait.h"
#include "model/gallery_utility.h"
#include "room/camera/gallery_camera_controller.h"

#include <cmath>

namespace velmora {

void OverlapLocator::Withdraw() {
    _relationEvent.Raise(RelationToFrustum::None);
    // A running loop still waits out its period, then ends without another check.
    _isJumpBackCheckNeeded = false;
}

engine::Task<> OverlapLocator::CheckIntersectionFrustumRelation() {
    _isJumpBackCheckNeeded = true;
    if (std::exchange(_isJumpBackCheckProcess, true))
        co_return;
    // The flag is cleared before the event is raised, so a request made by a handler counts for
    // the next round.
    while (std::exchange(_isJumpBackCheckNeeded, false)) {
        _relationEvent.RaiseGuarded(Locate());
        co_await engine::Delay(static_cast<float>(GalleryUtility::JumpBackCheckPeriodInMilliSeconds()) / 1000);
    }
    _isJumpBackCheckProcess = false;
}

RelationToFrustum OverlapLocator::Locate() {
    ForgetNearest();
    float nearest = 0;
    for (const auto& object : _objects) {
        if (!object)
            continue;
        const float distance = _cameraController.GetDistanceToFrustum(object->OuterBound());
        // Zero means in view. One such object settles the answer, and the nearest found so far is
        // dropped.
        if (distance == 0) {
            ForgetNearest();
            return RelationToFrustum::Inside;
        }
        // The size of the distance picks the object and its sign the side: of 5 and -3, the second
        // is nearer and gives Left.
        if (!_nearestOverlappingObject || std::abs(distance) < std::abs(nearest)) {
            _nearestOverlappingObject = object;
            nearest = distance;
        }
    }
    if (!_nearestOverlappingObject)
        return RelationToFrustum::None;
    return nearest > 0 ? RelationToFrustum::Right : RelationToFrustum::Left;
}

} // namespace velmora
