/*
 * Turns a Move or Pan gesture that starts on the avatar into a drag of it. EnableEditing widens
 * the avatar's collider and registers for gestures. A gesture that begins on it takes the lock and
 * starts a step in the avatar context, each matching update moves the target and may scroll the
 * camera, and the end closes the step and releases the lock. DragEvent is raised for drag updates
 * and for camera moves outside a drag, and CurrentAvatarPosition supplies the matching position.
 */
#include "editor/gallery_snapshot_editor_controller.h"

#include "bridge/haptic_service.h"
#include "core/gestures/gesture_hub.h"
#include "editor/edge_scrolling.h"
#include "editor/editor_picker.h"
#include "model/gallery_utility.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery_controller.h"

namespace velmora {

using engine::GestureRecognizerState;
using engine::Vector3;

GallerySnapshotEditorController::GallerySnapshotEditorController(IGalleryController& galleryController,
                                                                 IVelmoraGestureRecognizer& gestureRecognizer,
                                                                 const AnimatorConfig& animatorConfig,
                                                                 IGalleryEditorHighlightController& highlightController,
                                                                 IHapticService& hapticService,
                                                                 IGalleryCameraController& cameraController)
    : _galleryController(galleryController), _gestureRecognizer(gestureRecognizer), _hapticService(hapticService),
      _cameraController(cameraController),
      _avatarEditingContext({galleryController, gestureRecognizer, animatorConfig, highlightController},
                            cameraController),
      _objectsLayerMask(engine::LayerMask::Of({GalleryUtility::AvatarLayerName()})) {
    cameraController.CameraMoveEvent.Add(this, &GallerySnapshotEditorController::OnCameraMove);
}

// Event sources are detached before the drag state is torn down, and the context is disposed last
// because EndEdit still calls it.
void GallerySnapshotEditorController::OnDispose() {
    _cameraController.CameraMoveEvent.RemoveAll(this);
    _gestureRecognizer.RemoveListener(this);
    EndEdit();
    _avatarEditingContext.Dispose();
}

// During a drag the position comes from the object in hand; otherwise the gallery controller
// supplies it.
float GallerySnapshotEditorController::CurrentAvatarPosition() const {
    return _isEditMode ? _avatarEditingContext.EditableTarget()->Position().x : _galleryController.AvatarPosition();
}

void GallerySnapshotEditorController::EnableEditing() {
    // A touch anywhere across the snapshot's frame takes hold of the avatar.
    _galleryController.Avatar()->SetupCollider(GalleryUtility::SnapshotWorldWidth());
    // Removing first keeps repeated calls from registering this listener twice.
    _gestureRecognizer.RemoveListener(this);
    _gestureRecognizer.AddListener(this);
}

void GallerySnapshotEditorController::DisableEditing() {
    // Runs even when no drag is open; the step itself is then skipped, and only the mode, context
    // and lock are reset.
    EndEditStep();
    // The collider is fitted to the picture, which a clip may still be scaling.
    _avatarEditingContext.RemoveAllAnimations();
    _galleryController.Avatar()->SetupCollider(0);
    _gestureRecognizer.RemoveListener(this);
}

bool GallerySnapshotEditorController::GestureStateChanged(GestureMode mode, GestureRecognizerState state) {
    if (mode != GestureMode::Move && mode != GestureMode::Pan)
        return true;
    switch (state) {
    // A second gesture that begins during a drag is consumed without grabbing again.
    case GestureRecognizerState::Began: return _mode != GestureMode::Idle || OnGestureBegan(mode);
    case GestureRecognizerState::Executing:
        // A drag begun as Move ignores updates reported as Pan, and the reverse. After a missed
        // grab the mode is still Idle, so neither moves anything.
        if (mode == _mode)
            TargetMoved();
        return true;
    case GestureRecognizerState::Ended: EndEditStep(); return true;
    default: return false;
    }
}

bool GallerySnapshotEditorController::OnGestureBegan(GestureMode mode) {
    const engine::Ray ray = _cameraController.ScreenPointToRay(_gestureRecognizer.Focus());
    const auto hit = engine::Raycast(ray, EditorRayLength, _objectsLayerMask);
    const auto avatar = hit ? hit->Collider->Owner().GetComponent<IGalleryAvatar>() : nullptr;
    // A miss is consumed too, but leaves the mode Idle and takes no lock.
    if (!avatar)
        return true;
    // The focus starts at the point that was hit, before the context starts its step.
    _gestureRecognizer.SetWorldFocus(hit->Point);
    _isEditMode = true;
    _mode = mode;
    _avatarEditingContext.Setup(avatar);
    _hapticService.GrabObject();
    _avatarEditingContext.Start(mode, 0);
    return _gestureRecognizer.Lock(this);
}

void GallerySnapshotEditorController::TargetMoved() {
    // The focus has to follow the finger before the context updates, and the edges below are
    // measured from the position that results.
    _gestureRecognizer.SetWorldFocus(_cameraController.ScreenToWorldPoint(_gestureRecognizer.Focus()));
    _avatarEditingContext.Update();

    const Vector3 position = _avatarEditingContext.EditableTarget()->Position();
    const Vector3 toEdge{GalleryUtility::SnapshotHalfWorldWidth(), 0, 0};
    // Both edges of the snapshot's frame are tested, not the avatar's centre: with a half width of
    // 2 and the avatar at x = 5, the points are x = 3 and x = 7.
    ScrollAtScreenEdges(_cameraController, _cameraController.WorldToViewportPoint(position - toEdge).x,
                        _cameraController.WorldToViewportPoint(position + toEdge).x);
    DragEvent.Raise();
}

void GallerySnapshotEditorController::OnCameraMove() {
    // During a drag TargetMoved raises the event itself, once the avatar has its new position.
    if (!_isEditMode)
        DragEvent.Raise();
}

void GallerySnapshotEditorController::EndEditStep() {
    // The flag is cleared as it is read, so the context's step ends at most once per drag.
    if (std::exchange(_isEditMode, false))
        _avatarEditingContext.EndEditStep();
    EndEdit();
}

void GallerySnapshotEditorController::EndEdit() {
    _mode = GestureMode::Idle;
    _avatarEditingContext.EndEdit();
    _gestureRecognizer.Unlock(this);
}

} // namespace velmora
