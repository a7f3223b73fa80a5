/*
 * Renumbers a list of items in their present drawing order, optionally putting each back on its
 * own layer first. The caller's list itself is purged and sorted.
 */
#include "model/gallery_item.h"
#include "model/gallery_utility.h"

#include <algorithm>

namespace velmora::GalleryUtility {
namespace {

int Renumber(GalleryItemList& items, int sortingOrder, bool resetLayers) {
    // The comparison dereferences both handles, so empty ones must go before the sort.
    std::erase_if(items, [](const auto& item) { return !item; });
    // Stable, so items with equal orders keep their relative places.
    std::ranges::stable_sort(items, [](const auto& x, const auto& y) { return SortItemsBySortingOrder(*x, *y) < 0; });
    for (const auto& item : items) {
        if (resetLayers)
            item->SetupSortingLayer(engine::EnumName(item->SortingLayer()), nullptr);
        // Each item starts where the last one ended: one that takes 10 to 12 answers 13.
        sortingOrder = item->SetupSortingOrder(sortingOrder);
    }
    return sortingOrder;
}

} // namespace

int SetupSortingOrders(GalleryItemList& items, int sortingOrder) {
    return Renumber(items, sortingOrder, false);
}

int SetupSortingLayer(GalleryItemList& items, int sortingOrder) {
    return Renumber(items, sortingOrder, true);
}

int SortItemsBySortingOrder(const IGalleryItem& x, const IGalleryItem& y) {
    // Yields -1, 0 or 1 without subtracting the orders, which could overflow.
    return (x.SortingOrder() > y.SortingOrder()) - (x.SortingOrder() < y.SortingOrder());
}

} // namespace velmora::GalleryUtility
