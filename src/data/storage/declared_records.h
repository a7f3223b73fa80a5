/*
 * Declares plain aggregates that nest by value: a gallery owns its avatar, its optional styles and
 * its objects, while snapshots and inventory objects stand on their own. Numbers and flags
 * declared here default to zero or false, strings and lists to empty, and nothing here checks what
 * is stored in them later.
 */
#pragma once

#include "model/backpack_item.h"
#include "model/wire/vector_dto.h"

#include <optional>
#include <string>
#include <vector>

// Descriptions of galleries and inventory objects that no operation creates, writes or reads.
namespace velmora {

struct WallStyleDto {
    std::string Id, WallStyleImageLink;
};

struct FloorStyleDto {
    std::string Id, FloorStyleImageLink;
};

struct BackgroundStyleDto {
    std::string Id, BackgroundStyleImageLink;
};

struct GalleryAvatarDto {
    std::string GalleryUserId, AvatarImageLink;
    float Position = 0;
};

// Objects name their parent by id and not by pointer, so copying or reordering a gallery's list
// leaves no link dangling.
struct GalleryObjectDto {
    std::string ObjectInGalleryId, InventoryObjectId;
    Vector3Dto Position, Scale, Rotation;
    std::string ParentObjectInGalleryId;
    int SlotId = 0;
};

struct GalleryDto {
    std::string GalleryVisiblity;
    GalleryAvatarDto Avatar;
    int SectionsCount = 0;
    // An absent style stays distinct from a present one whose strings are empty.
    std::optional<WallStyleDto> WallStyle;
    std::optional<FloorStyleDto> FloorStyle;
    std::optional<BackgroundStyleDto> BackgroundStyle;
    std::vector<GalleryObjectDto> Objects;
};

struct GallerySnapshotDto {
    std::string GalleryId, SnapshotImageLink, GalleryName, GalleryVisiblity;
    float AvatarPivot = 0;
};

struct GallerySnapshotsListDto {
    std::vector<GallerySnapshotDto> GallerySnapshots;
};

struct InventoryObjectDto {
    // The two values are text: compared as strings, "9" sorts after "10".
    std::string Id, Brand, SubBrand, Model, MarketValue, DonValue, Tier, LogoUrl, SubBrandLogoUrl;
    bool IsForSale = false, IsNft = false;
    bool CanStandOnFloor = false, CanHangOnWall = false, CanStandInSlot = false;
};

/// A sneaker in the catalogue. Its members are named like their keys.
struct InventoryObjectJsonDto {
    std::string brand, subBrand, nameLine1, nameLine2, templateId, story;
    std::string sneakerImageUrl, logoUrl, subBrandLogoUrl;
    std::string marketValue, donValue, maxBoostRate, unverifiedEarn;
    int condition = 0, durability = 0, repairCount = 0, maxRepairCount = 0;
    std::string grip, comfort, protection, defaultBonus;
    std::vector<KeyValuePairDto> description;
};

} // namespace velmora
