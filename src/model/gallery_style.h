#pragma once

#include "engine/render/texture.h"
#include "model/wire/gallery_item_dto.h"

#include <string>

namespace velmora {

class IBackpackItem;

/// What is saved of the room's wall, floor or background.
struct GalleryStyle {
    std::string Id;
    bool IsNft = false;
    std::string ImageUrl;
    GalleryItemConfigurationPtr GalleryItemProperties;
    std::string CategoryId, TemplateId;
    /// Left null: the picture is handed over beside the style.
    engine::TexturePtr Texture;

    explicit GalleryStyle(const IBackpackItem& item);
    explicit GalleryStyle(const GalleryItemApiDto& record);
};

struct GalleryWallStyle : GalleryStyle {
    using GalleryStyle::GalleryStyle;

    /// Of the side walls; white when the properties name none.
    engine::Color Color() const;
};

struct GalleryFloorStyle : GalleryStyle {
    using GalleryStyle::GalleryStyle;
};

struct GalleryBackground : GalleryStyle {
    using GalleryStyle::GalleryStyle;
};

} // namespace velmora
