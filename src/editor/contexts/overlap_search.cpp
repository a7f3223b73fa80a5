#include "editor/contexts/overlap_search.h"

#include "room/placement.h"

#include <algorithm>

namespace velmora {

void OverlapSearch::MarkTarget() {
    for (const Bound2Ptr& bound : _target.WorldBounds())
        bound->HasIntersections = true;
}

void OverlapSearch::Test(IEditableTarget& object, EditableTargetType filter) {
    // Few of a room's objects lie near the target, so the boxes are compared before the kind is read; the marks
    // follow only for a match.
    if (&object == &_target || &object == _excludeObject || !GalleryUtility::HasIntersections(object, _target) ||
        !HasAll(filter, object.EditableType()))
        return;
    GalleryUtility::CheckAndSetupIntersections(object, _target); // Finds the same overlaps, and marks them.
    List(object);
    _hasFound = true;
}

bool OverlapSearch::List(IEditableTarget& object) {
    if (std::ranges::any_of(_pool, [&](const auto& listed) { return listed.Get() == &object; }))
        return false;
    _pool.emplace_back(object);
    return true;
}

} // namespace velmora
