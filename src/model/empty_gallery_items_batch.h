#pragma once

#include "model/wire/vector_dto.h"

#include <string>
#include <vector>

namespace velmora {

/// A `Vector3Dto` as assets and local files spell it: "X", "Y" and "Z".
struct StoredVector3Dto : Vector3Dto {
    using Vector3Dto::Vector3Dto;

    void Describe(engine::Fields& f);
};

struct EmptyGalleryItem {
    StoredVector3Dto Position;

    void Describe(engine::Fields& f);
};

/// Items of one template with which a new player's gallery is furnished, one for each position.
struct EmptyGalleryItemsBatch {
    std::string CategoryName, TemplateIdentifier;
    std::vector<EmptyGalleryItem> Items;

    void Describe(engine::Fields& f);
};

} // namespace velmora
