#pragma once

#include "core/ownership/base_service.h"
#include "data/storage/snapshot_files.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/layers.h"

namespace velmora {

namespace engine {
class Canvas;
}

class IGalleryCameraController;
class IGalleryController;
class ISharingOverlay;
struct GalleryConfig;

/// Photographs the room off screen. The controllers must outlive the operation that they are given to.
class GallerySnapshotService final : public BaseService, public SnapshotFiles {
public:
    explicit GallerySnapshotService(const GalleryConfig& galleryConfig);

    engine::Task<> WaitForReady() override { return {}; }

    /// Writes the gallery's preview, which shows the strip of the room behind the avatar, and answers its path.
    engine::Task<std::string> CreateSnapshot(IGalleryController& galleryController);
    /// Writes a screenful of the room around the avatar, with the overlay's header on it and its footer below it.
    engine::Task<std::string> CreateShareSnapshot(IGalleryController& galleryController,
                                                  IGalleryCameraController& cameraController, std::string filePath,
                                                  ISharingOverlay& sharingController);

    /// `canvas`, if there is one, is laid over the picture.
    engine::Task<engine::TexturePtr> GetSnapshot(IGalleryController& galleryController, engine::LayerMask cullingMask,
                                                 engine::Ref<engine::Canvas> canvas);
    engine::Task<engine::TexturePtr> GetShareSnapshot(IGalleryController& galleryController,
                                                      IGalleryCameraController& cameraController,
                                                      engine::LayerMask cullingMask,
                                                      ISharingOverlay& sharingController);

private:
    const GalleryConfig& _galleryConfig;
    engine::Vector3 _renderCameraStartPosition;
};

} // namespace velmora
