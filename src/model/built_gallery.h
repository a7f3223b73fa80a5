#pragma once

#include "model/gallery.h"
#include "model/gallery_style.h"

#include <optional>

namespace velmora {

/// The room with all that was put into it, as a save reads it.
class IBuiltGallery : public virtual engine::Object {
public:
    virtual engine::Ref<IGallery> Gallery() const = 0;
    /// Every placed item, without the styles and the avatar.
    virtual GalleryItemList GetAllGalleryItems() const = 0;
    /// Each is absent while the room shows its default.
    virtual const std::optional<GalleryWallStyle>& CurrentWallStyle() const = 0;
    virtual const std::optional<GalleryFloorStyle>& CurrentFloorStyle() const = 0;
    virtual const std::optional<GalleryBackground>& CurrentBackground() const = 0;
};

} // namespace velmora
