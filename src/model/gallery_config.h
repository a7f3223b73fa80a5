#pragma once

#include "engine/render/sprite.h"
#include "model/empty_gallery_items_batch.h"

#include <string>
#include <vector>

namespace velmora {

/// The room's geometry, the snapshot's framing and the starter gallery, authored in config/gallery.json and read-only
/// at run time. Lengths are in world units unless a name says "Grid" (cells) or "Resolution" (pixels).
struct GalleryConfig {
    float GridCellSize = 0.25f;
    int WallGridHeight = 18;
    /// The depth of the floor strip.
    float FloorWoldHeight = 6;
    engine::Vector2 FloorTiling{};
    float WallWorldHeightAddon = 0.6f;
    int WallSectionGridWidth = 60;
    int WallMinimumEditableGridWidth = 20;
    /// How far the wall and the floor reach beyond each end of the room.
    float WallAdditionWidth = 2;
    /// The picture pixels that span the wall's height.
    int WallHeightResolution = 1080;
    float NicheMinWidth = 1;
    float NicheMaxWidth = 15;
    int FloorSlotGridHeight = 2;
    /// The lowest y that an object on the floor may reach.
    float HeightBoundsMin = -2;
    float SneakerSize = 0.84f;

    int SnapshotHeightResolution = 1600;
    int SnapshotWidthResolution = 1800;
    /// The snapshot camera's distance in front of the wall.
    float SnapshotRenderCameraStartPositionZ = 10;
    float SnapshotRenderCameraStartPositionY = 2;
    float SnapshotWorldWidth = 2.6f;
    float AvatarWorldHeight = 4;
    float AvatarPivotPositionY = 0.2f;

    float CameraMovingMaxSpeed = 3;
    /// The fraction of the view, at each edge, in which a dragged object scrolls the camera.
    float CameraStartMovingThreshold = 0.1f;
    std::string ItemsLayerName = "GalleryItem";
    std::string ItemSlotLayerName = "GalleryItemSlot";
    int JumpBackCheckPeriodInMilliSeconds = 1000;
    std::string ObjectsLayerName = "GalleryObject";
    std::string AvatarLayerName = "GalleryAvatar";

    std::vector<EmptyGalleryItemsBatch> EmptyGalleryItemsBatches;
    float EmptyAvatarPosition = 0;
    engine::TexturePtr EmptySnapshot;
    engine::SpritePtr EmptyAvatarSprite;
    std::string EmptyGalleryId = "Empty";

    int SortingOrderMin = -32000;
    /// When the editor's running order gets here, everything is numbered again from the minimum.
    int SortingOrderMax = 32000;

    void Describe(engine::Fields& f);
};

} // namespace velmora
