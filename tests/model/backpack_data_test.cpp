/*
 * Builds a stack and a few category records by hand, without an engine, and checks what they
 * accept, how they compare and how they sort.
 */
#include "model/backend_backpack_items.h"
#include "model/backpack_data.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

TEST(BackpackRecords, AStackIsNeverEmptyAndKeepsItsOwnList) {
    EXPECT_THROW(BackpackItemData(std::vector<BackpackItemPtr>{}), std::invalid_argument);

    std::vector<BackpackItemPtr> items{std::make_shared<UserSneakerData>(), std::make_shared<AvatarItemData>()};
    const BackpackItemData stack(items);
    // Emptying the caller's vector shows that the stack holds its own list: it still counts two.
    items.clear();
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_TRUE(stack.FirstItem()->Seen()) << "A sneaker has been seen, a catalogue item not.";
    EXPECT_FALSE(stack.Items()[1]->Seen());
    EXPECT_THROW(stack.FirstItem()->Init().Forget(), engine::NotImplemented);
}

TEST(BackpackRecords, CategoriesAreEqualByEveryFieldAndSortByOrderAfterNone) {
    const AvatarItemCategoryData shoes{"c1", 3, "shoes", 2, "sneakers", "Shoes"};
    AvatarItemCategoryData same = shoes;
    EXPECT_TRUE(same == shoes && same.GetHashCode() == shoes.GetHashCode());
    same.ItemsCount = 4;
    EXPECT_FALSE(same == shoes);

    const AvatarItemCategoryData first{.Order = 1}, last{.Order = 5};
    std::vector<const AvatarItemCategoryData*> sorted{&last, nullptr, &shoes, &first};
    // A null pointer cannot be asked to compare itself, so the lambda settles that side: null
    // before a record is true, null before null is false. That keeps the ordering strict, as sort
    // requires.
    std::ranges::sort(sorted, [](const AvatarItemCategoryData* a, const AvatarItemCategoryData* b) {
        return a ? a->CompareTo(b) < 0 : b != nullptr;
    });
    EXPECT_EQ(sorted, (std::vector<const AvatarItemCategoryData*>{nullptr, &first, &shoes, &last}));
    EXPECT_EQ(shoes.CompareTo(&shoes), 0);
}

} // namespace
} // namespace velmora
