#pragma once

#include <string_view>

// The members of `GallerySortingLayer` on which the editor puts things for a while.
namespace velmora {

/// The object in hand.
inline constexpr std::string_view EditableSortingLayerName = "Editable";
/// Whatever overlaps something else.
inline constexpr std::string_view IntersectionSortingLayerName = "Intersection";

} // namespace velmora
