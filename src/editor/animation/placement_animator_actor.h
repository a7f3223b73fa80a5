#pragma once

#include "core/ownership/base_actor.h"
#include "editor/undo/undo_operation.h"
#include "engine/tween/animation.h"

namespace velmora {

/// Plays one clip on its object and then removes itself. Several on one object share its `Animation`, and all of them
/// end with the clip that was started last.
class PlacementAnimatorActor final : public BaseActor {
public:
    /// `undoOperation`, which may be null, is undone when the clip has ended.
    void Play(engine::AnimationClipPtr clip, UndoOperationPtr undoOperation);
    /// Ends at once.
    void DestroyComponent();

private:
    void OnUpdate() override;

    engine::Ref<engine::Animation> _animation;
    bool _isStartPlaying = false;
    UndoOperationPtr _undoOperation;
};

} // namespace velmora
