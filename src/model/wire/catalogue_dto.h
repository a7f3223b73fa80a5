#pragma once

#include "engine/serial/date_time.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The catalogue as the backend sends it. Records are shared with the repository that caches them. A reply may lack its
// list, and an entry may be null; the repository hands out neither.
namespace velmora {

struct AvatarItemAttributeDto {
    std::string AttributeType, Label;
    int Order = 0;
    std::string Description;

    void Describe(engine::Fields& f);
};

/// One picture of an item or a template.
struct AvatarItemVariantDto {
    std::string Variant, ImageUrl, ImageId, ThumbnailUrl, ThumbnailId;

    void Describe(engine::Fields& f);
};

/// One item that the player owns.
struct AvatarItemDto {
    std::vector<AvatarItemAttributeDto> Attributes;
    std::string AvatarItemType;
    float BasePrice = 0;
    std::optional<int> BatchNumber, BatchSize;
    std::string Brand, CategoryId;
    std::optional<engine::DateTime> CreatedAt;
    std::string Currency, Id;
    bool IsNft = false;
    std::string NameLine1, NameLine2;
    std::optional<int> NumberInBatch;
    std::string RewardSource, Status, Story, TemplateId, TemplateIdentifier;
    int Tier = 0;
    std::optional<engine::DateTime> UpdatedAt;
    std::vector<AvatarItemVariantDto> Variants;
    /// A `GalleryItemConfigurationDto` as JSON text.
    std::string Properties;

    void Describe(engine::Fields& f);
};

struct AvatarItemsDto {
    std::optional<std::vector<std::shared_ptr<AvatarItemDto>>> Items;

    void Describe(engine::Fields& f);
};

struct AvatarItemTemplateDto {
    std::string Id, Identifier;
    std::vector<AvatarItemAttributeDto> Attributes;
    std::string VersionId, CategoryId;
    std::optional<engine::DateTime> CreatedAt;
    std::string CreatedBy, AdminDescription, NameLine1, NameLine2, Brand, Story;
    float BasePrice = 0;
    std::string Currency;
    int Tier = 0;
    std::optional<engine::DateTime> UpdatedAt;
    std::string UpdatedBy;
    std::vector<AvatarItemVariantDto> Variants;
    /// A `GalleryItemConfigurationDto` as JSON text.
    std::string Properties;

    void Describe(engine::Fields& f);
};

struct AvatarItemTemplatesDto {
    std::optional<std::vector<std::shared_ptr<AvatarItemTemplateDto>>> Templates;

    void Describe(engine::Fields& f);
};

struct AvatarItemCategoryDto {
    std::string Id;
    bool Layered = false;
    std::string Name, DisplayName;
    bool Immutable = false;
    int Order = 0;
    std::string Subtype, Type;
    int ZIndex = 0;
    std::string MandatoryStrategy, ThumbnailUrl;
    int ItemsCount = 0;

    void Describe(engine::Fields& f);
};

struct AvatarItemCategoriesDto {
    std::optional<std::vector<std::shared_ptr<AvatarItemCategoryDto>>> AvatarItemCategories;

    void Describe(engine::Fields& f);
};

struct UnseenAvatarItems {
    std::optional<std::vector<std::string>> AvatarItemIds;

    void Describe(engine::Fields& f);
};

struct SeenAvatarItems {
    std::vector<std::string> AvatarItemIds;

    void Describe(engine::Fields& f);
};

} // namespace velmora
