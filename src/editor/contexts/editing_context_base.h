#pragma once

#include "editor/contexts/editing_context.h"
#include "editor/handles/context_handles.h"
#include "engine/tween/animation_clip.h"
#include "engine/tween/tween.h"

#include <map>

namespace velmora {

class IGalleryController;
class IGalleryEditorHighlightController;
struct AnimatorConfig;

/// What every context works with. All of it outlives the contexts.
struct EditingServices {
    IGalleryController& GalleryController;
    IVelmoraGestureRecognizer& GestureRecognizer;
    const velmora::AnimatorConfig& AnimatorConfig;
    IGalleryEditorHighlightController& HighlightController;
};

/// The cycle that all contexts share, a free move under `GestureMode::Move`, and the animations.
class EditingContextBase : public IEditingContext {
public:
    explicit EditingContextBase(const EditingServices& services);

    bool CanRemoveToBackpack() const override { return true; }
    bool IsPlaceValidationNeeded() const override { return true; }
    GestureMode Mode() const final { return _mode; }

    void Setup(Target editableTarget) override;
    int Start(GestureMode mode, int sortingOrder) override;
    void Update() override;
    void EndEditStep() override;
    void EndEdit() override { EndEditEvent.Raise(); }
    void Dispose() override;

    void AnimateObjectDrag() final;
    void AnimateObjectPlacement() final;
    void AnimateObjectRemoving(bool isReady, engine::Vector3 position) final;
    void RemoveAllAnimations() final;

    void RemoveTargetFromList(Target target, EditableTargetList& pool) override;
    void HighlightIntersectionObject(Target editableObject, Target excludeObject) override;

protected:
    struct PlacementClips {
        engine::AnimationClipPtr Appear, Grab, Place;
    };

    virtual PlacementClips Clips() const = 0;
    virtual std::string_view EditableSortingLayerName() const;
    virtual int SetupEditableSortingLayer(int sortingOrder);
    virtual void OnMoveWithValidate(engine::Vector3 delta);
    /// Where a move by `delta` takes the target.
    virtual engine::Vector3 ValidateMovingInRoom(engine::Vector3 delta) const;
    virtual void EndEditPositionValidation();
    /// Stops the tweens of the animated root where they stand.
    virtual void KillAllSequences();

    /// The handle has to live as long as the context.
    void SetHandle(GestureMode mode, IContextHandle& handle) { _contextHandles[mode] = &handle; }
    /// Where the target is when the finger holds it as it did at the start of the step.
    engine::Vector3 GripPosition() const;
    /// Null when there is no target, or it has none.
    engine::Transform* AnimatedRoot() const;
    /// Runs `move` on the target while its picture stays where it is, and starts that gliding after it.
    engine::Tween GlideAfter(const std::function<void()>& move, float duration);
    /// For the end of such a glide, while the step goes on.
    void OnGlideEnded();
    bool IsSnapToTrash() const { return _isSnapToTrash; }

    IGalleryController& _galleryController;
    IVelmoraGestureRecognizer& _gestureRecognizer;
    const AnimatorConfig& _animatorConfig;
    IGalleryEditorHighlightController& _editorHighlightController;
    ContextHandleMoveFree _handleMove{_gestureRecognizer};

private:
    void EditingModeChanged(GestureMode mode);
    void Play(engine::AnimationClipPtr clip);
    void EnterTrash(engine::Vector3 position);
    void MoveKeepingPicture(const std::function<void()>& move);
    void ResetAnimatedRoot();

    GestureMode _mode = GestureMode::Idle;
    ContextHandle _idleHandle{_gestureRecognizer};
    std::map<GestureMode, IContextHandle*> _contextHandles;
    IContextHandle* _currentContextHandle = &_idleHandle;
    /// From the finger to the target's position.
    engine::Vector3 _snapPosition{};
    UndoOperationPtr _animationUndoOperation;

    /// The target sits in the backpack button, or is on its way there.
    bool _isSnapToTrash = false;
    /// It has been there, and has not yet regained its size.
    bool _isShrunk = false;
    engine::Tween _trashPositionTween, _trashScaleTween;
};

} // namespace velmora
