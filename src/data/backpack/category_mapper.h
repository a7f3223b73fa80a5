#pragma once

#include "model/gallery_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The kind of item that each of the catalogue's categories holds.
namespace velmora::CategoryMapper {

/// Throws `std::out_of_range` for an unknown name.
GalleryItemType GetTypeByName(std::string_view name);
/// There is no mapping in this direction.
inline std::optional<std::vector<std::string>> GetCategoriesByType(GalleryItemType) {
    return std::nullopt;
}

} // namespace velmora::CategoryMapper
