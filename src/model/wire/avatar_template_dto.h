/*
 * Declares plain records for a template list, nested as list, template, then attributes and
 * variants, where each level describes its own fields.
 */
#pragma once

#include "engine/serial/date_time.h"

#include <optional>
#include <string>
#include <vector>

// The older shape of the template list. Its members are named exactly like their keys.
namespace velmora::legacy {

struct Attribute {
    std::string attributeType, label, imageUrl;
    int order = 0;
    std::string description;

    void Describe(engine::Fields& f);
};

struct Variant {
    engine::Json variant;
    std::string imageUrl, imageId, thumbnailUrl, thumbnailId;

    void Describe(engine::Fields& f);
};

struct Template {
    std::string id, identifier;
    // A JSON value here, while the newer template record keeps its properties as text that still
    // has to be parsed.
    engine::Json avatarItemGalleryProperties;
    std::vector<Attribute> attributes;
    std::string versionId, categoryId;
    std::optional<engine::DateTime> createdAt;
    std::string createdBy, adminDescription, nameLine1, nameLine2, brand, story;
    // Double here but float in the newer record, so a price such as 19.99 does not compare equal
    // between the two.
    double basePrice = 0;
    std::string currency;
    int tier = 0;
    std::optional<engine::DateTime> updatedAt;
    std::string updatedBy;
    std::vector<Variant> variants;

    void Describe(engine::Fields& f);
};

struct AvatarTemplateDto {
    std::vector<Template> templates;

    void Describe(engine::Fields& f);
};

} // namespace velmora::legacy
