/*
 * Maps the older template list to its JSON keys, from the list down to the attributes and variants
 * inside a template.
 */
#include "model/wire/avatar_template_dto.h"

namespace velmora::legacy {

void Attribute::Describe(engine::Fields& f) {
    f("attributeType", attributeType)("label", label)("imageUrl", imageUrl)("order", order);
    f("description", description);
}

// The `variant` value is raw JSON, so it need not be text as in the newer catalogue record.
void Variant::Describe(engine::Fields& f) {
    f("variant", variant)("imageUrl", imageUrl)("imageId", imageId)("thumbnailUrl", thumbnailUrl);
    f("thumbnailId", thumbnailId);
}

// The two dates are optional, so a template without them can be told from one with a real moment.
void Template::Describe(engine::Fields& f) {
    f("id", id)("identifier", identifier)("avatarItemGalleryProperties", avatarItemGalleryProperties);
    f("attributes", attributes)("versionId", versionId)("categoryId", categoryId)("createdAt", createdAt);
    f("createdBy", createdBy)("adminDescription", adminDescription)("nameLine1", nameLine1)("nameLine2", nameLine2);
    f("brand", brand)("story", story)("basePrice", basePrice)("currency", currency)("tier", tier);
    f("updatedAt", updatedAt)("updatedBy", updatedBy)("variants", variants);
}

void AvatarTemplateDto::Describe(engine::Fields& f) {
    f("templates", templates);
}

} // namespace velmora::legacy
