/*
 * Runs the editing cycle that the contexts share. Setup records the pose of the animated root,
 * Start notes the finger's grip and picks the handle for the mode, Update drives that handle, and
 * EndEditStep restores the pose and settles the target. A free move comes back from its handle
 * through OnMoveWithValidate. Glides put the target at its destination at once and let the picture
 * catch up by tweening its local offset, so placement checks work with the destination and not
 * with the picture.
 */
#include "editor/contexts/editing_context_base.h"

#include "core/gestures/gesture_hub.h"
#include "editor/animation/animator_config.h"
#include "editor/animation/placement_animator_actor.h"
#include "editor/highlighting/highlight_controller.h"
#include "editor/sorting_layer_names.h"
#include "editor/undo/object_operations.h"
#include "engine/tween/shortcuts.h"
#include "model/gallery_utility.h"
#include "room/placement.h"

#include <algorithm>

namespace velmora {

using engine::Vector2;
using engine::Vector3;

EditingContextBase::EditingContextBase(const EditingServices& services)
    : _galleryController(services.GalleryController), _gestureRecognizer(services.GestureRecognizer),
      _animatorConfig(services.AnimatorConfig), _editorHighlightController(services.HighlightController) {
    _handleMove.MoveEvent.Add(this, &EditingContextBase::OnMoveWithValidate);
    SetHandle(GestureMode::Move, _handleMove);
}

// An override has to store the new target before it calls this, because RemoveAllAnimations finds
// the root through EditableTarget().
void EditingContextBase::Setup(Target editableTarget) {
    // A clip that is still playing would have its pose recorded below, and restored for good.
    RemoveAllAnimations();
    _isSnapToTrash = _isShrunk = false;
    if (editableTarget->AnimatedRoot())
        _animationUndoOperation = std::make_shared<UndoOperationObjectAnimation>(editableTarget);
}

int EditingContextBase::Start(GestureMode mode, int sortingOrder) {
    const Target target = EditableTarget();
    target->SetAnimationType(TargetAnimationType::Place);
    // With the target at (5, 2) and the finger at (4, 1) this is (1, 1). Once the finger reaches
    // (6, 1), GripPosition gives (7, 2).
    _snapPosition = {Vector2(target->Position() - _gestureRecognizer.WorldFocus()), 0};
    const int nextOrder = SetupEditableSortingLayer(sortingOrder);
    target->RecalculateWorldBounds();
    // Chooses the handle, so it has to come before the handle's own Start.
    EditingModeChanged(mode);
    _currentContextHandle->Start();
    return nextOrder;
}

void EditingContextBase::Update() {
    EditableTarget()->RecalculateWorldBounds();
    _currentContextHandle->Update();
}

void EditingContextBase::EndEditStep() {
    // The tweens stop before the root is reset, or they would go on moving it off its rest pose.
    KillAllSequences();
    ResetAnimatedRoot();
    if (const UndoOperationPtr pose = std::exchange(_animationUndoOperation, nullptr))
        pose->Undo();
    // Raises EndEditEvent if a mode was active, so its listeners run before the position is
    // settled below.
    EditingModeChanged(GestureMode::Idle);
    if (const Target target = EditableTarget()) {
        target->RecalculateWorldBounds();
        target->ResetSortingLayer(nullptr);
        EndEditPositionValidation();
        // The validation may have moved the target, which makes the bounds taken before it stale.
        target->RecalculateWorldBounds();
    }
}

void EditingContextBase::Dispose() {
    KillAllSequences();
    _animationUndoOperation = nullptr;
}

// The old handle is closed before the switch. A mode without a handle gets the idle one, yet still
// raises StartEditEvent. Going from Move to Rotate raises a start and no end; from Idle to Idle
// raises nothing.
void EditingContextBase::EditingModeChanged(GestureMode mode) {
    _currentContextHandle->OnEndEdit();
    const GestureMode oldMode = std::exchange(_mode, mode);
    const auto handle = _contextHandles.find(mode);
    _currentContextHandle = handle == _contextHandles.end() ? &_idleHandle : handle->second;
    if (mode != GestureMode::Idle)
        StartEditEvent.Raise(mode);
    else if (oldMode != GestureMode::Idle)
        EndEditEvent.Raise();
}

std::string_view EditingContextBase::EditableSortingLayerName() const {
    return velmora::EditableSortingLayerName;
}

int EditingContextBase::SetupEditableSortingLayer(int sortingOrder) {
    EditableTarget()->SetupSortingLayer(EditableSortingLayerName(), nullptr);
    return EditableTarget()->SetupSortingOrder(sortingOrder);
}

void EditingContextBase::OnMoveWithValidate(Vector3 delta) {
    // The finger must not drag the target out of the backpack button; AnimateObjectRemoving with
    // false lets it go.
    if (_isSnapToTrash)
        return;
    EditableTarget()->SetPosition(ValidateMovingInRoom(delta), true);
    EditableTarget()->RecalculateWorldBounds();
    ValidationNeededEvent.Raise(*this);
}

Vector3 EditingContextBase::ValidateMovingInRoom(Vector3 delta) const {
    return GalleryUtility::ValidateMovingInRoom(*EditableTarget(), delta, _gestureRecognizer.WorldFocus());
}

void EditingContextBase::EndEditPositionValidation() {
    EditableTarget()->SetPosition(GalleryUtility::ValidatePositionInRoom(*EditableTarget()), true);
}

Vector3 EditingContextBase::GripPosition() const {
    return {Vector2(_gestureRecognizer.WorldFocus() + _snapPosition), 0};
}

void EditingContextBase::RemoveTargetFromList(Target target, EditableTargetList& pool) {
    std::erase(pool, target);
}

void EditingContextBase::HighlightIntersectionObject(Target editableObject, Target excludeObject) {
    editableObject->SetupSortingLayer(IntersectionSortingLayerName, excludeObject);
    _editorHighlightController.HighlightObject(*editableObject);
}

void EditingContextBase::AnimateObjectDrag() {
    if (AnimatedRoot())
        Play(Clips().Grab);
}

void EditingContextBase::AnimateObjectPlacement() {
    if (AnimatedRoot())
        Play(EditableTarget()->AnimationType() == TargetAnimationType::Appear ? Clips().Appear : Clips().Place);
}

void EditingContextBase::Play(engine::AnimationClipPtr clip) {
    // A further actor is added for each clip, which is why RemoveAllAnimations loops until it
    // finds none.
    AnimatedRoot()->Owner().AddComponent<PlacementAnimatorActor>().Play(std::move(clip), _animationUndoOperation);
}

void EditingContextBase::RemoveAllAnimations() {
    if (const engine::Transform* root = AnimatedRoot())
        while (const auto animator = root->Owner().GetComponent<PlacementAnimatorActor>())
            animator->DestroyComponent();
    KillAllSequences();
    ResetAnimatedRoot();
}

void EditingContextBase::AnimateObjectRemoving(bool isReady, Vector3 position) {
    if (!AnimatedRoot())
        return;
    if (isReady)
        return EnterTrash(position);
    // The target jumps to the finger while its picture sets out from the button. The tween works
    // on the local offset, so the target can keep following the finger meanwhile.
    _trashPositionTween =
        GlideAfter([this] { EditableTarget()->SetPosition(GripPosition(), true); }, _animatorConfig.SnapToTrashDuration)
            .OnComplete([this] { OnGlideEnded(); });
    _isSnapToTrash = false;
}

void EditingContextBase::EnterTrash(Vector3 position) {
    // Comes before the flags are set, since stopping a trip in progress clears _isSnapToTrash.
    KillAllSequences();
    _isSnapToTrash = _isShrunk = true;
    const Target target = EditableTarget();
    const Vector3 size = target->OuterBound().Size();
    const float longestSide = std::max(size.x, size.y);
    // Uses the percentage unless the result would exceed SizeInTrash. With 0.5 and a limit of 1, a
    // side of 4 is scaled by 0.25 to 1, and a side of 1 by 0.5.
    const float shrink = longestSide * _animatorConfig.PercentInTrash > _animatorConfig.SizeInTrash
                             ? _animatorConfig.SizeInTrash / longestSide
                             : _animatorConfig.PercentInTrash;
    MoveKeepingPicture([&] { target->SetPosition(position, true); });

    // A niche stays at the foot of the wall wherever it is put, so its picture has to go the rest of the way.
    const Vector3 restOfTheWay{Vector2(position - target->Position()), 0};
    const float duration = _animatorConfig.SnapToTrashDuration;
    _trashScaleTween = engine::TweenLocalScale(*AnimatedRoot(), {shrink, shrink, 1}, duration);
    _trashPositionTween =
        engine::TweenLocalPosition(*AnimatedRoot(), restOfTheWay, duration).SetTarget(*this).OnComplete([this] {
            // Emptied before the event, because KillAllSequences takes a live tween for an
            // unfinished trip and would clear _isSnapToTrash although the target has arrived.
            _trashPositionTween = {};
            SoftVibrationNeededEvent.Raise();
        });
}

// The caller has to keep the returned tween where KillAllSequences stops it, or the next glide
// would compete with this one.
engine::Tween EditingContextBase::GlideAfter(const std::function<void()>& move, float duration) {
    KillAllSequences();
    MoveKeepingPicture(move);
    // The flag outlives a return that was cut short, so the next glide still brings the scale back
    // to 1.
    if (_isShrunk)
        _trashScaleTween = engine::TweenLocalScale(*AnimatedRoot(), Vector3(1), duration);
    return engine::TweenLocalPosition(*AnimatedRoot(), {}, duration).SetTarget(*this);
}

void EditingContextBase::OnGlideEnded() {
    _trashScaleTween.Kill();
    ResetAnimatedRoot();
    if (std::exchange(_isShrunk, false))
        AttachGizmoNeededEvent.Raise();
    ValidationNeededEvent.Raise(*this);
}

// If target and picture stand at x 2 and the target moves to 5, the root is put back at 2. That
// leaves an offset of -3 for the glide to close.
void EditingContextBase::MoveKeepingPicture(const std::function<void()>& move) {
    const Vector3 shownAt = AnimatedRoot()->Position();
    move();
    AnimatedRoot()->SetPosition({Vector2(shownAt), 0});
}

void EditingContextBase::KillAllSequences() {
    if (_trashPositionTween)
        _isSnapToTrash = false;
    _trashPositionTween.Kill();
    _trashScaleTween.Kill();
}

engine::Transform* EditingContextBase::AnimatedRoot() const {
    const Target target = EditableTarget();
    return target && target->AnimatedRoot() ? &target->AnimatedRoot()->Transform() : nullptr;
}

void EditingContextBase::ResetAnimatedRoot() {
    if (engine::Transform* root = AnimatedRoot()) {
        root->SetLocalPosition({});
        root->SetLocalScale(Vector3(1));
    }
}

} // namespace velmora
