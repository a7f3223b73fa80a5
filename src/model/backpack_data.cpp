/*
 * Builds and filters the backpack's stacks, and gives categories their hash and order. A stack is
 * never constructed empty, which FirstItem relies on.
 */
#include "model/backpack_data.h"

#include <functional>
#include <stdexcept>
#include <unordered_set>

namespace velmora {

BackpackItemData::BackpackItemData(std::vector<BackpackItemPtr> items) : _items(std::move(items)) {
    // Tests the member, as the parameter has been moved from.
    if (_items.empty())
        throw std::invalid_argument("A stack needs at least one item.");
}

std::vector<BackpackItemData> StacksWithout(const std::vector<BackpackItemData>& stacks,
                                            const std::vector<std::string>& ids) {
    const std::unordered_set<std::string> leftOut(ids.begin(), ids.end());
    std::vector<BackpackItemData> remaining;
    for (const BackpackItemData& stack : stacks) {
        // A copy of the pointers: the given stacks stay whole, and the items are shared.
        std::vector<BackpackItemPtr> items = stack.Items();
        std::erase_if(items, [&](const BackpackItemPtr& item) { return leftOut.contains(item->Id()); });
        // The constructor would throw for an empty list.
        if (!items.empty())
            remaining.emplace_back(std::move(items));
    }
    return remaining;
}

void BackpackSubtypeData::Describe(engine::Fields& f) {
    f("subtype", Id)("DisplayName", DisplayName)("ItemsCount", ItemsCount)("Categories", Categories);
}

size_t AvatarItemCategoryData::GetHashCode() const {
    const std::hash<std::string> text;
    const std::hash<int> number;
    size_t hash = 0;
    // Covers the same six fields as operator==, so equal categories hash alike.
    for (size_t field : {text(Id), number(ItemsCount), text(Name), number(Order), text(Subtype), text(Title)})
        hash = hash * 31 + field;
    return hash;
}

int AvatarItemCategoryData::CompareTo(const AvatarItemCategoryData* other) const {
    // Orders 3 and 5 give 0 - 1 = -1. Subtracting the orders themselves could overflow.
    return other ? (Order > other->Order) - (Order < other->Order) : 1;
}

} // namespace velmora
