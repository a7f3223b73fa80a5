#pragma once

#include "engine/net/url.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velmora::engine {
class Fields;
}

namespace velmora {

struct PriceRangeDto {
    int MinPrice = 0, MaxPrice = std::numeric_limits<int>::max();

    bool operator==(const PriceRangeDto&) const = default;
    void Describe(engine::Fields& f);
};

/// The filter of a request for one page of the player's items.
struct AvatarItemsRequestDto {
    std::optional<PriceRangeDto> Price;
    std::optional<std::vector<std::string>> Brands;
    /// Category names, not ids.
    std::optional<std::vector<std::string>> Categories;
    std::optional<std::string> AvatarItemType;
    bool ShowUnseen = false, ShowWorn = false, IsNft = false;

    size_t GetHashCode() const;
    bool operator==(const AvatarItemsRequestDto&) const = default;
    void Describe(engine::Fields& f);
};

/// Everything that tells one page request from another.
struct PaginationItemKey {
    int Page = 0, PageSize = 0;
    std::string Sort;
    velmora::AvatarItemsRequestDto AvatarItemsRequestDto;

    /// "page", "size" and "sort".
    engine::QueryParameters QueryParams() const;
    size_t GetHashCode() const;
    bool operator==(const PaginationItemKey&) const = default;
};

} // namespace velmora

template <>
struct std::hash<velmora::PaginationItemKey> {
    size_t operator()(const velmora::PaginationItemKey& key) const { return key.GetHashCode(); }
};
