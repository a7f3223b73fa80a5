/*
 * Translates a category name into an item kind by scanning a fixed table from the top; a name that
 * is not in the table ends in an exception.
 */
#include "data/backpack/category_mapper.h"

#include <stdexcept>

namespace velmora::CategoryMapper {

GalleryItemType GetTypeByName(std::string_view name) {
    using enum GalleryItemType;
    // Several names share a kind, as "TABLES", "SOFAS" and "CHAIRS" all give `ContainerFurniture`,
    // so a kind does not lead back to one name.
    static constexpr std::pair<std::string_view, GalleryItemType> kinds[] = {
        {"PAITING_ON_THE_WALL", ContainerFrames},
        {"SZAFKA", ContainerFurniture},
        {"LIGHTS", Decor},
        {"CLOCKS", Decor},
        {"ELECTRONICS", Decor},
        {"PAINTINGS", Picture},
        {"SPORTS_&_TOYS", DecorItem},
        {"BOOKS_&_MUSIC", DecorItem},
        {"GRAFFITI", Graffiti},
        {"SCULPTURES", Decor},
        {"PLANTS", Decor},
        {"SHELVES", ContainerShelves},
        {"TABLES", ContainerFurniture},
        {"SOFAS", ContainerFurniture},
        {"CHAIRS", ContainerFurniture},
        {"WINDOWS", Window},
        {"DOORS", WallStyle},
        {"NICHES", Niche},
        {"FLOOR", FloorStyle},
        {"WALLS", WallStyle},
    };
    for (const auto& [category, kind] : kinds) {
        // The match is exact, case included: "SOFAS" is found, while "Sofas" runs through the
        // whole table and reaches the throw.
        if (category == name)
            return kind;
    }
    throw std::out_of_range("There is no category \"" + std::string(name) + "\".");
}

} // namespace velmora::CategoryMapper
