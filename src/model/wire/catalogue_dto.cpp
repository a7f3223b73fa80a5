/*
 * Binds the catalogue records to the backend's JSON keys: items, templates and categories with
 * their list wrappers, and the id lists for seen and unseen items. The calls on `f` are chained,
 * and a new statement merely continues the same record. Where a member's name differs from its
 * key, the key is what has to match the backend.
 */
#include "model/wire/catalogue_dto.h"

namespace velmora {

void AvatarItemAttributeDto::Describe(engine::Fields& f) {
    f("attributeType", AttributeType)("label", Label)("order", Order)("description", Description);
}

void AvatarItemVariantDto::Describe(engine::Fields& f) {
    f("variant", Variant)("imageUrl", ImageUrl)("imageId", ImageId)("thumbnailUrl", ThumbnailUrl);
    f("thumbnailId", ThumbnailId);
}

void AvatarItemDto::Describe(engine::Fields& f) {
    f("attributes", Attributes)("avatarItemType", AvatarItemType)("basePrice", BasePrice)("batchNumber", BatchNumber);
    f("batchSize", BatchSize)("brand", Brand)("categoryId", CategoryId)("createdAt", CreatedAt)("currency", Currency);
    f("id", Id)("isNft", IsNft)("nameLine1", NameLine1)("nameLine2", NameLine2)("numberInBatch", NumberInBatch);
    f("rewardSource", RewardSource)("status", Status)("story", Story)("templateId", TemplateId);
    f("templateIdentifier", TemplateIdentifier)("tier", Tier)("updatedAt", UpdatedAt)("variants", Variants);
    // The value is JSON inside a string, so it needs a second parse before its properties can be
    // used.
    f("avatarItemGalleryProperties", Properties);
}

void AvatarItemsDto::Describe(engine::Fields& f) {
    // The list is optional, so a reply that lacks it can be told from one with an empty list.
    f("items", Items);
}

void AvatarItemTemplateDto::Describe(engine::Fields& f) {
    f("id", Id)("identifier", Identifier)("attributes", Attributes)("versionId", VersionId)("categoryId", CategoryId);
    f("createdAt", CreatedAt)("createdBy", CreatedBy)("adminDescription", AdminDescription)("nameLine1", NameLine1);
    f("nameLine2", NameLine2)("brand", Brand)("story", Story)("basePrice", BasePrice)("currency", Currency);
    f("tier", Tier)("updatedAt", UpdatedAt)("updatedBy", UpdatedBy)("variants", Variants);
    f("avatarItemGalleryProperties", Properties);
}

void AvatarItemTemplatesDto::Describe(engine::Fields& f) {
    f("templates", Templates);
}

void AvatarItemCategoryDto::Describe(engine::Fields& f) {
    f("id", Id)("layered", Layered)("name", Name)("displayName", DisplayName)("immutable", Immutable)("order", Order);
    f("subtype", Subtype)("type", Type)("zIndex", ZIndex)("mandatoryStrategy", MandatoryStrategy);
    // "itemCount" is singular although its member is plural; a key spelt after the member would
    // miss the value.
    f("thumbnailUrl", ThumbnailUrl)("itemCount", ItemsCount);
}

void AvatarItemCategoriesDto::Describe(engine::Fields& f) {
    f("avatarItemCategories", AvatarItemCategories);
}

void UnseenAvatarItems::Describe(engine::Fields& f) {
    // Here "items" holds bare ids, not records as in `AvatarItemsDto`, so neither type can stand
    // in for the other.
    f("items", AvatarItemIds);
}

void SeenAvatarItems::Describe(engine::Fields& f) {
    // The ids go under another key than in the unseen list, so the two shapes are not
    // interchangeable.
    f("avatarItemIds", AvatarItemIds);
}

} // namespace velmora
