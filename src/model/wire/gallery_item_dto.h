#pragma once

#include "model/wire/item_configuration_dto.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

/// One object, item or style of a gallery. Whatever came as null stays absent, so that a record which never reaches the
/// room is saved as it was loaded.
struct GalleryItemApiDto {
    std::optional<std::string> ItemId;
    /// The container that the item stands in; written as an empty text when there is none.
    std::optional<std::string> ParentId;
    std::optional<std::string> ImageUrl, CategoryId, TemplateId;
    std::optional<Vector3Dto> Position;
    /// Euler angles in degrees, 0 to 360.
    std::optional<Vector3Dto> Rotation;
    /// A uniform factor; for a niche, its width.
    float Scale = 0;
    /// "SNEAKER" or "GALLERY_ITEM".
    std::optional<std::string> Type;
    /// A `GalleryItemConfigurationDto` as JSON text.
    std::optional<std::string> Properties;
    bool IsNft = false;

    // These two never travel.
    /// The editor made this record and has not yet placed its scene item.
    bool IsCreated = false;
    /// `Properties` as an object.
    GalleryItemConfigurationPtr GalleryItemProperties;

    void Describe(engine::Fields& f);
};

using GalleryItemApiDtoPtr = std::shared_ptr<GalleryItemApiDto>;

} // namespace velmora
