/*
 * Declares the conversion from wire records to backpack data, as an interface and its one
 * implementation here. Conversions that must look up a category or template return tasks and take
 * their DTO by value; the others take a reference and return at once. The storage calls the
 * single-record methods for lookups by id and the list methods for whole replies. The opposite
 * direction exists in signature only.
 */
#pragma once

#include "engine/async/cancellation.h"
#include "model/backpack_data.h"
#include "model/wire/catalogue_dto.h"
#include "model/wire/sneaker_dto.h"

#include <memory>

namespace velmora {

class AvatarItemVariantData;
class IDtoRepository;
class ISettingsService;

/// Turns the backend's records into what the backpack shows. It catches nothing: one record that fails, fails its list.
class IBackpackConverter : public virtual engine::Object {
public:
    using Token = engine::CancellationToken;
    // Shorthand for a task that yields a shared pointer, used by the methods that convert back to
    // DTOs.
    template <class T>
    using Reply = engine::Task<std::shared_ptr<T>>;

    // Copies the count as the backend gives it; only the list conversion takes off what is placed
    // in the gallery.
    virtual AvatarItemCategoryData AvatarItemCategoryToData(const AvatarItemCategoryDto& dto, Token token) const = 0;
    /// Only those of the configured item type, less what stands in the gallery.
    virtual AvatarItemCategoriesData AvatarItemCategoriesToData(const AvatarItemCategoriesDto& dto, Token token,
                                                                const CategoryCounts& inGalleryItems) const = 0;
    /// Null, which is logged, when the item's template has no placement properties.
    virtual engine::Task<BackpackItemPtr> AvatarItemToData(AvatarItemDto dto, Token token, bool seen) = 0;
    // Filters by the configured item type and groups by category name. Items that convert to null
    // are left out, so the result can be smaller than the reply.
    virtual engine::Task<AvatarItemsData> AvatarItemsToData(AvatarItemsDto dto, Token token) = 0;
    virtual std::shared_ptr<AvatarItemVariantData> AvatarItemVariantToData(const AvatarItemVariantDto& dto,
                                                                           Token token) const = 0;
    // The DTO is a value, not a reference, because the task may still run after the caller's
    // record is gone. Keep it so in new asynchronous methods.
    virtual engine::Task<InventoryTemplatePtr> AvatarItemTemplateToData(AvatarItemTemplateDto dto, Token token) = 0;
    virtual engine::Task<AvatarItemTemplatesData> AvatarItemTemplatesToData(AvatarItemTemplatesDto dto,
                                                                            Token linkedToken) = 0;
    // Needs no lookups: a sneaker's record holds all that is shown, and its placement properties
    // are fixed.
    virtual BackpackItemPtr UserSneakerToData(const UserSneakerDto& dto, Token linkedToken) const = 0;

    // Nothing is converted back: these finish at once with null.
    Reply<AvatarItemCategoryDto> AvatarItemCategoryToDto(const AvatarItemCategoryData&, Token) { return {}; }
    // These are not virtual, so an implementation cannot give them a result through this
    // interface.
    Reply<AvatarItemCategoriesDto> AvatarItemCategoriesToDto(const AvatarItemCategoriesData&, Token) { return {}; }
    Reply<AvatarItemDto> AvatarItemToDto(const IBackpackItem&, Token) { return {}; }
    Reply<AvatarItemsDto> AvatarItemsToDto(const AvatarItemsData&, Token) { return {}; }
    Reply<AvatarItemVariantDto> AvatarItemVariantToDto(const AvatarItemVariantData&, Token) { return {}; }
    Reply<AvatarItemTemplateDto> AvatarItemTemplateToDto(const IInventoryObjectTemplate&, Token) { return {}; }
};

class BackpackConverter final : public IBackpackConverter {
public:
    // Factor from a sneaker's unverified earn to its maximum boost rate.
    static constexpr int MaxBoostRateMultiplier = 16;

    // Keeps references only. Both services must outlive the converter, and the converter must
    // outlive the tasks it has started, since they use its members after they resume.
    BackpackConverter(IDtoRepository& dtoRepository, ISettingsService& settingsService)
        : _dtoRepository(dtoRepository), _settingsService(settingsService) {}

    AvatarItemCategoryData AvatarItemCategoryToData(const AvatarItemCategoryDto& dto, Token token) const override;
    AvatarItemCategoriesData AvatarItemCategoriesToData(const AvatarItemCategoriesDto& dto, Token token,
                                                        const CategoryCounts& inGalleryItems) const override;
    engine::Task<BackpackItemPtr> AvatarItemToData(AvatarItemDto dto, Token token, bool seen) override;
    engine::Task<AvatarItemsData> AvatarItemsToData(AvatarItemsDto dto, Token token) override;
    std::shared_ptr<AvatarItemVariantData> AvatarItemVariantToData(const AvatarItemVariantDto& dto,
                                                                   Token token) const override;
    engine::Task<InventoryTemplatePtr> AvatarItemTemplateToData(AvatarItemTemplateDto dto, Token token) override;
    engine::Task<AvatarItemTemplatesData> AvatarItemTemplatesToData(AvatarItemTemplatesDto dto,
                                                                    Token linkedToken) override;
    BackpackItemPtr UserSneakerToData(const UserSneakerDto& dto, Token linkedToken) const override;

private:
    bool IsOfItemsType(const AvatarItemCategoryDto& category) const;

    // Source of categories and templates that item records name only by id.
    IDtoRepository& _dtoRepository;
    ISettingsService& _settingsService;
};

} // namespace velmora
