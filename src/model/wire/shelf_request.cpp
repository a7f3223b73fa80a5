/*
 * Gives a page request its JSON filter, its query parameters and a hash over both, so that it can
 * serve as a lookup key.
 */
#include "model/wire/shelf_request.h"

#include "engine/serial/fields.h"

namespace velmora {

void PriceRangeDto::Describe(engine::Fields& f) {
    f("minPrice", MinPrice)("maxPrice", MaxPrice);
}

// Hashes the JSON text, so a field counts only if `Describe` lists it.
size_t AvatarItemsRequestDto::GetHashCode() const {
    return std::hash<std::string>()(engine::WriteJson(*this));
}

void AvatarItemsRequestDto::Describe(engine::Fields& f) {
    f("price", Price)("brands", Brands)("categories", Categories)("avatarItemType", AvatarItemType);
    f("showUnseen", ShowUnseen)("showWorn", ShowWorn)("isNft", IsNft);
}

engine::QueryParameters PaginationItemKey::QueryParams() const {
    return {{"page", std::to_string(Page)}, {"size", std::to_string(PageSize)}, {"sort", Sort}};
}

// Different keys may share a hash; `operator==` then tells them apart.
size_t PaginationItemKey::GetHashCode() const {
    return std::hash<std::string>()(engine::WithQuery({}, QueryParams())) ^ AvatarItemsRequestDto.GetHashCode();
}

} // namespace velmora
