/*
 * Keeps a niche within the width of the room while it is moved or scaled, and reports the other
 * niches that it overlaps.
 */
#include "editor/contexts/niche_context.h"

#include "editor/contexts/overlap_search.h"
#include "editor/undo/object_operations.h"
#include "model/gallery_utility.h"
#include "room/gallery_controller.h"

#include <algorithm>

namespace velmora {

ObjectEditingContextNiche::ObjectEditingContextNiche(const EditingServices& services) : ObjectEditingContext(services) {
    _handleScale.ScaleEvent.Add(this, &ObjectEditingContextNiche::OnScale);
    SetHandle(GestureMode::Scale, _handleScale);
}

int ObjectEditingContextNiche::Start(GestureMode mode, int sortingOrder) {
    if (mode != GestureMode::Move && mode != GestureMode::Scale)
        return sortingOrder;
    return ObjectEditingContext::Start(mode, sortingOrder);
}

UndoOperationPtr ObjectEditingContextNiche::GetUndoOperationPlacing(Target target) {
    return std::make_shared<UndoOperationNicheTransform>(target);
}

bool ObjectEditingContextNiche::ValidateObjectPlacementNonAlloc(Target target, EditableTargetList& intersectionsPool,
                                                                Target excludeObject) {
    const engine::Bounds box = target->ColliderBound();
    // An overhang on the left gives a positive shift, one on the right a negative one. In a room
    // 10 wide, a box from -0.5 to 2 is moved by 0.5, and one from 9 to 10.4 by -0.4.
    const float shift = std::max(-box.Min().x, 0.0f) - std::max(box.Max().x - GalleryUtility::GalleryWidth(), 0.0f);
    if (shift != 0) {
        target->SetPosition(target->Position() + engine::Vector3(shift, 0, 0), true);
        target->RecalculateWorldBounds();
    }

    OverlapSearch search(*target, intersectionsPool, excludeObject);
    search.Among(_galleryController.Niches(), CollisionFilter(*target));
    // The niche's own bounds are marked as a whole only when this call has newly listed it.
    if (search.HasFound() && search.ListTarget())
        search.MarkTarget();
    return search.HasFound();
}

} // namespace velmora
