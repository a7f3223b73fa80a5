/*
 * Starts a clip, polls it on each update and removes the component once it has ended.
 */
#include "editor/animation/placement_animator_actor.h"

namespace velmora {

void PlacementAnimatorActor::Play(engine::AnimationClipPtr clip, UndoOperationPtr undoOperation) {
    _undoOperation = std::move(undoOperation);
    _animation = Owner().GetComponent<engine::Animation>();
    if (!_animation)
        _animation = Owner().AddComponent<engine::Animation>();
    _animation->Play(std::move(clip));
    _isStartPlaying = true;
}

void PlacementAnimatorActor::DestroyComponent() {
    // Taken out first, so a repeated call cannot undo twice; it runs last, after the component's
    // removal.
    const UndoOperationPtr undoOperation = std::move(_undoOperation);
    _isStartPlaying = false;
    if (_animation)
        _animation->DestroyComponent();
    BaseActor::DestroyComponent();
    if (undoOperation)
        undoOperation->Undo();
}

void PlacementAnimatorActor::OnUpdate() {
    // An `Animation` already removed by another actor counts as ended.
    if (_isStartPlaying && !(_animation && _animation->IsPlaying()))
        DestroyComponent();
}

} // namespace velmora
