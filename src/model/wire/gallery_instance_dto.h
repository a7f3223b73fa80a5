#pragma once

#include "model/wire/gallery_item_dto.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A gallery's room settings. They travel as JSON text inside the instance.
struct GalleryConfigurationDto {
    bool IsEmpty = false;
    /// Always written as 0.
    int GalleryWidth = 0;
    int SectionsCount = 0;
    float AvatarPosition = 0;
    /// Where the avatar stands in the snapshot, as a fraction of its width.
    float SnapshotAvatarPivot = 0;
    std::optional<std::string> Version;

    void Describe(engine::Fields& f);
};

struct GalleryInstanceApiDto {
    std::string Id, OwnerId;
    /// Absent is not the same as empty, and an entry may be null.
    std::optional<std::vector<GalleryItemApiDtoPtr>> Items;
    /// A `GalleryConfigurationDto` as JSON text.
    std::string Configuration;
    std::string PreviewImageId, PreviewImageUrl;
    /// Not always readable; see `engine::ParseDateTime`.
    std::string CreatedAt, UpdatedAt;
    /// How many further spaces were bought, as decimal text.
    std::optional<std::string> CurrentSpaceCount;

    void Describe(engine::Fields& f);
};

using GalleryInstanceApiDtoPtr = std::shared_ptr<GalleryInstanceApiDto>;

struct SizeDto {
    float Width = 0, Height = 0, Depth = 0;

    void Describe(engine::Fields& f);
};

/// The limits and prices of gallery space, and the chat switch.
struct MetadataDto {
    int MaxAddSpaceCount = 0;
    std::optional<SizeDto> DefaultSpaceSize, AdditionalSpaceSize;
    bool AddSpaceEnabled = false, ChatEnabled = false;
    float SpacePrice = 0, MaxSpaceSize = 0;

    void Describe(engine::Fields& f);
};

/// A user's galleries.
struct GalleryInstancesApiDto {
    /// An entry may be null.
    std::vector<GalleryInstanceApiDtoPtr> Instances;
    std::optional<MetadataDto> Metadata;

    void Describe(engine::Fields& f);
};

/// The body that creates or replaces a gallery.
struct GalleryInstanceApiData {
    std::vector<GalleryItemApiDtoPtr> Items;
    std::optional<std::string> Configuration, PreviewImageId, PreviewImageUrl;

    void Describe(engine::Fields& f);
};

/// An uploaded snapshot.
struct ImageApiDto {
    std::string Id, PublicUrl;

    void Describe(engine::Fields& f);
};

struct PurchaseAddSpaceDTO {
    int SpaceSequence = 0;

    void Describe(engine::Fields& f);
};

} // namespace velmora
