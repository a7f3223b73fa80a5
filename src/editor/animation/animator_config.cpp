/*
 * Binds each animation setting to the key it is serialized under. Keys and members are spelled
 * independently, so a member can be renamed freely, while a changed key no longer matches data
 * stored under the old one.
 */
#include "editor/animation/animator_config.h"

#include "engine/serial/assets.h"

namespace velmora {

void AnimatorConfig::Describe(engine::Fields& f) {
    f("_floorObjectAppear", FloorObjectAppear)("_floorObjectGrab", FloorObjectGrab);
    f("_floorObjectPlace", FloorObjectPlace);
    // The key's prefix differs from the member's name: `_galleryWallObjectAppear` fills
    // `WallObjectAppear`.
    f("_galleryWallObjectAppear", WallObjectAppear)("_galleryWallObjectGrab", WallObjectGrab);
    f("_galleryWallObjectPlace", WallObjectPlace);
    f("_sneakerAppear", SneakerAppear)("_sneakerGrab", SneakerGrab)("_sneakerPlace", SneakerPlace);
    f("_itemSnapDuration", ItemSnapDuration)("_slotHighlightSize", SlotHighlightSize);
    f("_sizeInTrash", SizeInTrash)("_percentInTrash", PercentInTrash)("_snapToTrashDuration", SnapToTrashDuration);
    f("_objectRemovingFailedClip", ObjectRemovingFailedClip)("_objectRemovingReadyClip", ObjectRemovingReadyClip);
    f("_objectRemovingReadyScale", ObjectRemovingReadyScale);
    f("_scaleSpeed", ScaleSpeed)("_scaleSpeedMobile", ScaleSpeedMobile)("_scaleThresholdUnits", ScaleThresholdUnits);
}

} // namespace velmora
