#include "editor/contexts/overlap_search.h"

#include "room/placement.h"

#include <algorithm>

namespace velmora {

void OverlapSearch::MarkTarget() {
    for (const Bound2Ptr& bound : _target.WorldBounds())
        bound->HasIntersections = true;
}

void OverlapSearch::Test(IEditableTarget& object, EditableTargetType filter) {
    if (&object == &_target || &object == _excludeObject || !HasAll(filter, object.EditableType()) ||
        !GalleryUtility::CheckAndSetupIntersections(object, _target))
        return;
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
