/*
 * Declares the controller that lets the avatar be dragged within a snapshot's frame. It is both
 * the snapshot editor's interface and a gesture listener: gestures drive the private drag methods,
 * which share the mode, the edit flag and one avatar context.
 */
#pragma once

#include "core/ownership/base_controller.h"
#include "editor/contexts/avatar_contexts.h"
#include "editor/snapshot_editor.h"

namespace velmora {

class IHapticService;

/// Keeps no undo operations and checks no placement. It consumes every gesture that reaches it.
class GallerySnapshotEditorController final : public BaseController,
                                              public IGallerySnapshotEditorController,
                                              public IVelmoraGestureRecognizerListener {
public:
    GallerySnapshotEditorController(IGalleryController& galleryController, IVelmoraGestureRecognizer& gestureRecognizer,
                                    const AnimatorConfig& animatorConfig,
                                    IGalleryEditorHighlightController& highlightController,
                                    IHapticService& hapticService, IGalleryCameraController& cameraController);

    float CurrentAvatarPosition() const override;
    void EnableEditing() override;
    void DisableEditing() override;

    GestureListenerPriority Priority() const override { return GestureListenerPriority::GalleryEditor; }
    // The filter is the same whether or not a drag is under way.
    GestureListenerPriority LockFilter() const override { return GestureListenerPriority::All; }
    bool GestureStateChanged(GestureMode mode, engine::GestureRecognizerState state) override;
    void GestureUnlocked() override { EndEdit(); }

private:
    void OnDispose() override;
    void OnCameraMove();
    bool OnGestureBegan(GestureMode mode);
    void TargetMoved();
    void EndEditStep();
    // Also reached from disposal and from losing the lock, so it has to work when no drag is open.
    void EndEdit();

    IGalleryController& _galleryController;
    IVelmoraGestureRecognizer& _gestureRecognizer;
    IHapticService& _hapticService;
    IGalleryCameraController& _cameraController;
    // Held by value and reused for every drag; OnDispose disposes it.
    SnapshotAvatarEditingContext _avatarEditingContext;
    // Holds the avatar's layer alone, so the grab raycast passes over objects on other layers.
    engine::LayerMask _objectsLayerMask;
    /// A drag is under way.
    bool _isEditMode = false;
    // The gesture that took hold of the avatar, Move or Pan; Idle lets a new one begin.
    GestureMode _mode = GestureMode::Idle;
};

} // namespace velmora
