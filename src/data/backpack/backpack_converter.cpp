/*
 * Builds the backpack's view models from backend records, for catalogue items and for user
 * sneakers alike. The list conversions drop null records and call the single-record ones in turn,
 * keeping the backend's order within each category. Catalogue items need more than their own
 * record: category and template come from the DTO repository, which is why those conversions are
 * coroutines, while sneakers and categories are converted synchronously. Nothing is cached here,
 * so the only state is the two references to the repository and the settings.
 */
#include "data/backpack/backpack_converter.h"

#include "backend/dto_repository.h"
#include "core/settings/settings_service.h"
#include "engine/base/platform.h"
#include "engine/text/format.h"
#include "model/backend_backpack_items.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using engine::Task;

/// The entries of a list that the backend may have left out, or filled with null.
template <class Record>
std::vector<std::shared_ptr<Record>> Entries(const std::optional<std::vector<std::shared_ptr<Record>>>& list) {
    // Works on a copy of the list, so erasing nulls leaves the DTO as it was; the records
    // themselves are shared, not copied. A missing list becomes an empty one, so callers can loop
    // without a check.
    auto entries = list.value_or(std::vector<std::shared_ptr<Record>>());
    std::erase(entries, nullptr);
    return entries;
}

// Sneakers have no template JSON to read their placement from, so they get these fixed values.
// Each call makes a new object, so changing one sneaker's properties does not touch another's.
GalleryItemConfigurationPtr NewSneakerProperties() {
    Bound2Dto bound({0, 0}, {0.875f, 0.41441846f});
    bound.IsSlotBound = true;
    return std::make_shared<GalleryItemConfigurationDto>(GalleryItemConfigurationDto{
        .Type = GalleryItemType::Sneakers,
        .Pivot = Vector2Dto(0, -0.2045551f),
        .Bounds = std::vector{bound},
        .PlacementType = PlacementType::Floor | PlacementType::Slot,
    });
}

} // namespace

// The type is read from the settings on each call, so categories and items are filtered by the
// same value.
bool BackpackConverter::IsOfItemsType(const AvatarItemCategoryDto& category) const {
    return category.Type == _settingsService.Repository().ItemsType;
}

AvatarItemCategoryData BackpackConverter::AvatarItemCategoryToData(const AvatarItemCategoryDto& dto, Token) const {
    return {.Id = dto.Id,
            .ItemsCount = dto.ItemsCount,
            .Name = dto.Name,
            .Order = dto.Order,
            .Subtype = dto.Subtype,
            .Title = dto.DisplayName};
}

// Groups the categories by subtype. The records passed in are not changed; the count is lowered on
// the converted copy.
AvatarItemCategoriesData BackpackConverter::AvatarItemCategoriesToData(const AvatarItemCategoriesDto& dto, Token token,
                                                                       const CategoryCounts& inGalleryItems) const {
    AvatarItemCategoriesData data;
    for (const auto& record : Entries(dto.AvatarItemCategories)) {
        if (!IsOfItemsType(*record))
            continue;
        AvatarItemCategoryData category = AvatarItemCategoryToData(*record, token);
        // Placed counts are looked up by category id, not by name. With 12 items of which 3 are
        // placed, the category shows 9; a category without an entry keeps its full count.
        if (const auto placed = inGalleryItems.find(record->Id); placed != inGalleryItems.end())
            category.ItemsCount -= placed->second;
        data.Categories[record->Subtype].push_back(std::move(category));
    }
    return data;
}

std::shared_ptr<AvatarItemVariantData> BackpackConverter::AvatarItemVariantToData(const AvatarItemVariantDto& dto,
                                                                                  Token) const {
    auto variant = std::make_shared<AvatarItemVariantData>();
    variant->Values.Id = dto.Variant;
    variant->Values.InventorySpriteLink = dto.ThumbnailUrl;
    // One image serves both as the gallery sprite and as the main asset; only the inventory sprite
    // has a link of its own, the thumbnail.
    variant->Values.GallerySpriteLink = variant->Values.MainAssetLink = dto.ImageUrl;
    return variant;
}

// Takes the DTO by value because the coroutine suspends: the copy lives in its frame, whatever
// becomes of the caller's record. Brand doubles as the title, and the tier is turned into text.
Task<InventoryTemplatePtr> BackpackConverter::AvatarItemTemplateToData(AvatarItemTemplateDto dto, Token token) {
    const auto data = std::make_shared<AvatarItemTemplateData>();
    data->Values.Id = dto.Id;
    data->Values.Brand = data->Values.Title = dto.Brand;
    data->Values.TitleDescription = dto.NameLine1;
    data->Values.Tier = std::to_string(dto.Tier);
    // Only to have the categories loaded.
    co_await _dtoRepository.GetAvatarItemCategoryById(dto.CategoryId, token);
    co_return data;
}

Task<AvatarItemTemplatesData> BackpackConverter::AvatarItemTemplatesToData(AvatarItemTemplatesDto dto,
                                                                           Token linkedToken) {
    AvatarItemTemplatesData data;
    // Templates are converted one after the other, so the result has the order of the reply, and
    // an exception from one ends the whole conversion.
    for (const auto& record : Entries(dto.Templates))
        data.Templates.push_back(co_await AvatarItemTemplateToData(*record, linkedToken));
    co_return data;
}

// Placement properties are parsed before anything is built, since an item without them cannot be
// placed and is given up as null. Callers must therefore check the result before they store or
// show it.
Task<BackpackItemPtr> BackpackConverter::AvatarItemToData(AvatarItemDto dto, Token token, bool seen) {
    co_await _dtoRepository.GetAvatarItemCategoryById(dto.CategoryId, token);
    const auto itemTemplate = co_await _dtoRepository.GetAvatarItemTemplateById(dto.TemplateId, token);
    const auto properties = engine::ReadJson<GalleryItemConfigurationPtr>(itemTemplate->Properties);
    if (!properties) {
        engine::LogError("Inventory item {} empty properties.", dto.Id);
        co_return nullptr;
    }
    // Properties that carry no version get that of the running host; one that is already set is
    // left alone.
    if (!properties->Version)
        properties->Version = engine::Host().Version;

    const auto item = std::make_shared<AvatarItemData>();
    auto& values = item->Values;
    values.Id = dto.Id;
    values.TemplateId = dto.TemplateId;
    values.CategoryId = dto.CategoryId;
    values.Title = values.Brand = dto.Brand;
    // The title description is always two lines joined by a line break, even if one of them is
    // empty.
    values.TitleDescription = dto.NameLine1 + '\n' + dto.NameLine2;
    values.Price = engine::FloatText(dto.BasePrice);
    values.Tier = dto.Tier;
    values.Seen = seen;
    values.IsNft = dto.IsNft;
    // An item without a creation date counts as created now, so it ranks with the newest wherever
    // dates are compared.
    values.CreationDate = dto.CreatedAt.value_or(engine::UtcNow());
    values.GalleryItemProperties = properties;
    values.Type = properties->Type;
    // Only the first variant is used. Without variants, both the variant and its id keep their
    // defaults.
    if (!dto.Variants.empty()) {
        values.Variant = AvatarItemVariantToData(dto.Variants.front(), token);
        values.VariantId = dto.Variants.front().Variant;
    }
    values.Template = co_await AvatarItemTemplateToData(*itemTemplate, token);
    co_return item;
}

Task<AvatarItemsData> BackpackConverter::AvatarItemsToData(AvatarItemsDto dto, Token token) {
    AvatarItemsData data;
    for (const auto& record : Entries(dto.Items)) {
        // The category is needed twice: its type decides whether the item belongs in the backpack,
        // and its name is the key the item is filed under. Items whose category is unknown are
        // left out.
        const auto category = co_await _dtoRepository.GetAvatarItemCategoryById(record->CategoryId, token);
        if (!category || !IsOfItemsType(*category))
            continue;
        // Items without placement properties come back null and are skipped, so the lists hold no
        // null entries. All items converted here count as seen.
        if (BackpackItemPtr item = co_await AvatarItemToData(*record, token, true))
            data.Items[category->Name].push_back(std::move(item));
    }
    co_return data;
}

BackpackItemPtr BackpackConverter::UserSneakerToData(const UserSneakerDto& dto, Token) const {
    const auto variant = std::make_shared<AvatarItemVariantData>();
    variant->Values.GallerySpriteLink = dto.ImageUrl;

    const auto sneaker = std::make_shared<UserSneakerData>();
    auto& values = sneaker->Values;
    values.Id = dto.Id;
    values.TemplateId = dto.TemplateId;
    // Holds the category's name where catalogue items have a backend id. The storage compares this
    // value with the same two constants to tell plain sneakers from NFT ones, so both sides must
    // keep using them.
    values.CategoryId = dto.IsNFT ? NftSneakerCategoryName : SneakerCategoryName;
    values.Title = dto.Brand;
    values.TitleDescription = dto.NameLine1 + '\n' + dto.NameLine2;
    values.Price = dto.MarketValue ? std::to_string(*dto.MarketValue) : "";
    values.Tier = dto.Tier.value_or(0);
    values.IsNft = dto.IsNFT;
    values.CreationDate = dto.CreationDate.value_or(engine::UtcNow());
    values.GalleryItemProperties = NewSneakerProperties();
    values.Type = GalleryItemType::Sneakers;
    values.Variant = variant;

    auto& figures = sneaker->SneakerValues;
    // Cuts the fraction off instead of rounding: 87.9 becomes 87, so the condition is not shown as
    // higher than it is.
    figures.Condition = std::trunc(dto.Condition);
    // An unverified earn of 5 gives a maximum boost rate of 80.
    figures.MaxBoostRate = dto.UnverifiedEarn * MaxBoostRateMultiplier;
    figures.Stats.Durability = dto.Durability.value_or(0);
    figures.Stats.SneakerImageUrl = dto.ImageUrl;
    return sneaker;
}

} // namespace velmora
