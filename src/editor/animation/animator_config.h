#pragma once

#include "engine/tween/animation_clip.h"

namespace velmora {

/// The clips, durations (seconds) and sizes (world units) of the editor's animations.
///
/// Clips play on an object's animated root. They must end at the rest pose, and leave the position to the tweens.
/// A container's slots hang under that root, so a grab or place clip has to start at the rest pose as well.
struct AnimatorConfig {
    engine::AnimationClipPtr FloorObjectAppear, FloorObjectGrab, FloorObjectPlace;
    engine::AnimationClipPtr WallObjectAppear, WallObjectGrab, WallObjectPlace;
    /// For everything that stands in a slot.
    engine::AnimationClipPtr SneakerAppear, SneakerGrab, SneakerPlace;

    float ItemSnapDuration = 0.2f;
    /// The height of the marks that show where an item may go.
    float SlotHighlightSize = 0.2f;

    /// Over the backpack button an object shrinks to this size, and at least to `PercentInTrash` of its own.
    float SizeInTrash = 2;
    float PercentInTrash = 0.9f;
    float SnapToTrashDuration = 0.5f;

    // Nothing reads these.
    engine::AnimationClipPtr ObjectRemovingFailedClip, ObjectRemovingReadyClip;
    float ObjectRemovingReadyScale = 0;
    float ScaleSpeed = 0.015f, ScaleSpeedMobile = 1, ScaleThresholdUnits = 0.15f;

    void Describe(engine::Fields& f);
};

} // namespace velmora
