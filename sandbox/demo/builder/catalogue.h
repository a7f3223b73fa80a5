#pragma once

#include "product.h"
#include "studio.h"

namespace velmora::demo {

struct Category {
    /// Also its id.
    std::string Name;
    std::string Title;
    std::string Subtype;
};

/// Everything that a player of the demo can own.
struct Catalogue {
    std::map<std::string, Palette> Palettes;
    std::vector<Category> Categories;
    std::vector<Product> Products;

    /// Reads palettes.json and catalogue.json, and adds the products' pictures to the studio.
    static Catalogue Read(const Path& folder, Studio& studio);

    /// Finds a product by "<drawing>/<finish>"; throws when there is none.
    const Product& Find(const std::string& reference) const;
    const Palette& Colours(const std::string& palette) const;
};

} // namespace velmora::demo
