#pragma once

#include "engine/base/ordered_map.h"
#include "model/backpack_item.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The backpack's order: items form stacks, stacks categories, and categories subtypes.
namespace velmora {

/// The ids, and the names, of the two categories that hold the player's sneakers.
inline constexpr const char* SneakerCategoryName = "SneakerCategory";
inline constexpr const char* NftSneakerCategoryName = "NftSneakerCategory";

/// The items of one template.
class BackpackItemData {
public:
    explicit BackpackItemData(BackpackItemPtr item) : _items{std::move(item)} {}
    /// Throws `std::invalid_argument` for an empty list.
    explicit BackpackItemData(std::vector<BackpackItemPtr> items);

    const std::vector<BackpackItemPtr>& Items() const { return _items; }
    /// It stands for the stack.
    const BackpackItemPtr& FirstItem() const { return _items.front(); }
    int Count() const { return static_cast<int>(_items.size()); }

private:
    std::vector<BackpackItemPtr> _items;
};

/// The same stacks without the items that have one of these ids. A stack of which nothing remains is left out.
std::vector<BackpackItemData> StacksWithout(const std::vector<BackpackItemData>& stacks,
                                            const std::vector<std::string>& ids);

struct BackpackSubtypeData {
    std::string Id, DisplayName;
    int ItemsCount = 0;
    /// Their ids.
    std::vector<std::string> Categories;

    void Describe(engine::Fields& f);
};

struct AvatarItemCategoryData {
    std::string Id;
    /// Those that stand in no gallery; it may be negative.
    int ItemsCount = 0;
    /// By which its items are asked for.
    std::string Name;
    int Order = 0;
    std::string Subtype, Title;

    bool operator==(const AvatarItemCategoryData&) const = default;
    size_t GetHashCode() const;
    /// By `Order`: -1, 0 or 1. Every category comes after null.
    int CompareTo(const AvatarItemCategoryData* other) const;
};

struct AvatarItemCategoriesData {
    /// By subtype.
    engine::OrderedMap<std::string, std::vector<AvatarItemCategoryData>> Categories;
};

struct AvatarItemsData {
    /// By the category's name.
    engine::OrderedMap<std::string, std::vector<BackpackItemPtr>> Items;
};

struct AvatarItemTemplatesData {
    std::vector<InventoryTemplatePtr> Templates;
};

/// How many of the player's items stand in the gallery, by category id.
using CategoryCounts = std::map<std::string, int>;

} // namespace velmora
