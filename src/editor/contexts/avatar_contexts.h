#pragma once

#include "editor/contexts/grid_contexts.h"

namespace velmora {

class IGalleryCameraController;

/// The avatar stands in front of the room, and collides with nothing in it.
class AvatarEditingContext : public ObjectEditingContextGrid {
public:
    using ObjectEditingContextGrid::ObjectEditingContextGrid;

    bool CanRemoveToBackpack() const final { return false; }
    EditableTargetType CollisionFilter(const IEditableTarget&) const final { return EditableTargetType::Avatar; }
    EditableTargetType ContextTargetTypeFilter() const final { return EditableTargetType::Avatar; }
    UndoOperationPtr GetUndoOperationPlacing(Target target) final;

private:
    int SetupEditableSortingLayer(int sortingOrder) final { return sortingOrder; }
    void EndEditPositionValidation() final;
};

/// Moves the avatar along the floor, by a pan too, and keeps the snapshot's frame around it on the screen.
class SnapshotAvatarEditingContext final : public AvatarEditingContext {
public:
    SnapshotAvatarEditingContext(const EditingServices& services, IGalleryCameraController& cameraController);

private:
    engine::Vector3 ValidateMovingInRoom(engine::Vector3 delta) const override;

    IGalleryCameraController& _cameraController;
};

} // namespace velmora
