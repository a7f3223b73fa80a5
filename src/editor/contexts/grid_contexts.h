#pragma once

#include "editor/contexts/object_editing_context.h"

// The objects that stand on the floor or hang on the wall by their own bounds, and can only be moved.
namespace velmora {

/// Containers and decor.
class ObjectEditingContextGrid : public ObjectEditingContext {
public:
    using ObjectEditingContext::ObjectEditingContext;

    EditableTargetType CollisionFilter(const IEditableTarget& target) const override;
    EditableTargetType ContextTargetTypeFilter() const override;

protected:
    PlacementClips Clips() const override;
    /// What belongs on the floor drops to it.
    void EndEditPositionValidation() override;
};

class ObjectEditingContextNicheDynamic final : public ObjectEditingContextGrid {
public:
    using ObjectEditingContextGrid::ObjectEditingContextGrid;

    EditableTargetType CollisionFilter(const IEditableTarget&) const override { return ContextTargetTypeFilter(); }
    EditableTargetType ContextTargetTypeFilter() const override { return EditableTargetType::NicheDynamic; }

private:
    PlacementClips Clips() const override { return WallClips(); }
    std::string_view EditableSortingLayerName() const override { return "NicheDynamic"; }
};

class ObjectEditingContextWindow final : public ObjectEditingContextGrid {
public:
    using ObjectEditingContextGrid::ObjectEditingContextGrid;

    EditableTargetType CollisionFilter(const IEditableTarget& target) const override;
    EditableTargetType ContextTargetTypeFilter() const override { return EditableTargetType::Window; }
    /// A window never leaves its sorting layer, so its frames go there.
    void HighlightIntersectionObject(Target editableObject, Target excludeObject) override;
};

} // namespace velmora
