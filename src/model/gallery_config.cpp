/*
 * Ties the room's settings to the keys under which the asset stores them. The key strings are the
 * stored format: a member can be renamed freely, but a changed key no longer matches existing
 * assets.
 */
#include "model/gallery_config.h"

#include "engine/serial/fields.h"

namespace velmora {

void GalleryConfig::Describe(engine::Fields& f) {
    // Converts the settings counted in cells to world units: with the defaults, a wall of 18 cells
    // is 4.5 units high and a section of 60 cells is 15 units wide.
    f("_gridCellSize", GridCellSize);
    f("_wallGridHeight", WallGridHeight);
    f("_floorWorldHeight", FloorWoldHeight);
    f("_floorTiling", FloorTiling);
    f("_wallWorldHeightAddon", WallWorldHeightAddon);
    f("_wallSectionGridWidth", WallSectionGridWidth);
    f("_wallMinimumEditableGridWidth", WallMinimumEditableGridWidth);
    f("_wallAdditionWidth", WallAdditionWidth);
    f("_wallHeightResolution", WallHeightResolution);
    f("_nicheMinWidth", NicheMinWidth);
    f("_nicheMaxWidth", NicheMaxWidth);
    f("_floorSlotGridHeight", FloorSlotGridHeight);
    f("_heightBoundsMin", HeightBoundsMin);
    f("_sneakerSize", SneakerSize);
    f("_snapshotHeightResolution", SnapshotHeightResolution);
    f("_snapshotWidthResolution", SnapshotWidthResolution);
    f("_snapshotRenderCameraStartPositionZ", SnapshotRenderCameraStartPositionZ);
    f("_snapshotRenderCameraStartPositionY", SnapshotRenderCameraStartPositionY);
    f("_snapshotWorldWidth", SnapshotWorldWidth);
    f("_avatarWorldHeight", AvatarWorldHeight);
    f("_avatarPivotPositionY", AvatarPivotPositionY);
    f("_cameraMovingMaxSpeed", CameraMovingMaxSpeed);
    // At the default of 0.1, the scrolling zones are the outer tenths of the view, below 0.1 and
    // above 0.9 in viewport terms.
    f("_cameraStartMovingThreshold", CameraStartMovingThreshold);
    f("_itemsLayerName", ItemsLayerName);
    f("_itemSlotLayerName", ItemSlotLayerName);
    f("_jumpBackCheckPeriodInMilliSeconds", JumpBackCheckPeriodInMilliSeconds);
    f("_objectsLayerName", ObjectsLayerName);
    f("_avatarLayerName", AvatarLayerName);
    f("_emptyGalleryItemsBatches", EmptyGalleryItemsBatches);
    f("_emptyAvatarPosition", EmptyAvatarPosition);
    f("_emptySnapshot", EmptySnapshot);
    f("_emptyAvatarSprite", EmptyAvatarSprite);
    f("_emptyGalleryId", EmptyGalleryId);
    // The default limits leave 64000 steps for the running order before everything is numbered
    // again, so narrowing them makes renumbering more frequent.
    f("_sortingOrderMin", SortingOrderMin);
    f("_sortingOrderMax", SortingOrderMax);
}

} // namespace velmora
