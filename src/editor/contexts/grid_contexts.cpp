/*
 * Decides what floor, wall and window objects may collide with, which clips they play and how they
 * settle. The shared EndEditStep calls EndEditPositionValidation, which fits the object into the
 * room where needed and then sets floor objects down at height 0.
 */
#include "editor/contexts/grid_contexts.h"

#include "editor/highlighting/highlight_controller.h"
#include "editor/sorting_layer_names.h"

namespace velmora {

using Kind = EditableTargetType;

EditableTargetType ObjectEditingContextGrid::CollisionFilter(const IEditableTarget& target) const {
    const Kind solids = Kind::ContainerFloor | Kind::ContainerWall | Kind::ItemSneakers | Kind::ItemDecor;
    // Something on the wall also clashes with windows, while something on the floor may stand in
    // front of one.
    return target.PlacementType() == PlacementType::Wall ? solids | Kind::Window : solids;
}

EditableTargetType ObjectEditingContextGrid::ContextTargetTypeFilter() const {
    return Kind::ContainerFloor | Kind::ContainerWall;
}

auto ObjectEditingContextGrid::Clips() const -> PlacementClips {
    return EditableItem()->EditableType() == Kind::ContainerWall ? WallClips() : ObjectEditingContext::Clips();
}

void ObjectEditingContextGrid::EndEditPositionValidation() {
    const auto item = EditableItem();
    const bool standsOnFloor = item->PlacementType() == PlacementType::Floor;
    // Every move keeps it between the room's ends, except the one back from the backpack button.
    if (!standsOnFloor || CanRemoveToBackpack())
        ObjectEditingContext::EndEditPositionValidation();
    if (standsOnFloor) {
        // An item at (2, 1.5, 0) with a pivot offset of (0, -0.5, 0) is set to (2, 0, 0): x and z
        // come from the pivot, and the height is dropped.
        const engine::Vector3 pivot = item->Position() + item->Pivot();
        item->SetPosition({pivot.x, 0, pivot.z}, false);
    }
}

EditableTargetType ObjectEditingContextWindow::CollisionFilter(const IEditableTarget&) const {
    // The grid filter names windows for wall objects and this one names wall containers, so the
    // clash is found whichever of the two is in hand.
    return Kind::ContainerWall | Kind::Window;
}

void ObjectEditingContextWindow::HighlightIntersectionObject(Target editableObject, Target excludeObject) {
    editableObject->SetupSortingLayer(IntersectionSortingLayerName, excludeObject);
    _editorHighlightController.HighlightObject(*editableObject, engine::EnumName(GallerySortingLayer::Window));
}

} // namespace velmora
