/*
 * Edits the avatar as a grid object and tells the gallery controller its x whenever a step ends or
 * an undo puts it back. On both paths the base places the avatar first, and its position is read
 * afterwards. The snapshot variant reuses the base's move for panning and narrows where such a
 * move may lead.
 */
#include "editor/contexts/avatar_contexts.h"

#include "editor/undo/object_operations.h"
#include "model/gallery_utility.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"

#include <algorithm>

namespace velmora {
namespace {

/// The avatar's place is saved from the gallery's own note of it, which has to go back too.
class UndoOperationAvatarTransform final : public UndoOperationObjectTransform {
public:
    UndoOperationAvatarTransform(engine::Ref<IEditableTarget> avatar, IGalleryController& galleryController)
        : UndoOperationObjectTransform(std::move(avatar)), _galleryController(galleryController) {}

private:
    void Restore(IEditableTarget& avatar) override {
        UndoOperationObjectTransform::Restore(avatar);
        // Read after the base has restored the transform; before that, x would still be the place
        // being undone.
        _galleryController.SetAvatarPosition(avatar.Position().x);
    }

    IGalleryController& _galleryController;
};

} // namespace

UndoOperationPtr AvatarEditingContext::GetUndoOperationPlacing(Target target) {
    return std::make_shared<UndoOperationAvatarTransform>(target, _galleryController);
}

void AvatarEditingContext::EndEditPositionValidation() {
    ObjectEditingContextGrid::EndEditPositionValidation();
    _galleryController.SetAvatarPosition(EditableItem()->Position().x);
}

SnapshotAvatarEditingContext::SnapshotAvatarEditingContext(const EditingServices& services,
                                                           IGalleryCameraController& cameraController)
    : AvatarEditingContext(services), _cameraController(cameraController) {
    // The base constructor has already bound this handle to OnMoveWithValidate, so a pan takes the
    // same path as a move.
    SetHandle(GestureMode::Pan, _handleMove);
}

engine::Vector3 SnapshotAvatarEditingContext::ValidateMovingInRoom(engine::Vector3 delta) const {
    const engine::Vector3 moved = AvatarEditingContext::ValidateMovingInRoom(delta);
    const float leftmost = _cameraController.ScreenLeftWorldPointX() + GalleryUtility::SnapshotHalfWorldWidth();
    const float rightmost = _cameraController.ScreenRightWorldPointX() - GalleryUtility::SnapshotHalfWorldWidth();
    // With a screen from -4 to 4 and a half width of 1, x is held between -3 and 3, so a move to 5
    // gives 3.
    return {moved.x < leftmost ? leftmost : std::min(moved.x, rightmost), 0, moved.z};
}

} // namespace velmora
