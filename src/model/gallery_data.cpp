/*
 * Keeps a gallery's visibility as text and as an enum; `Init` parses the text and hands the result
 * to the setter, which rewrites the text as the enum's name.
 */
#include "model/gallery_data.h"

#include "engine/text/parse.h"

namespace velmora {

void GalleryInfoDto::SetVisibilityType(GalleryVisibilityType type) {
    _visibilityType = type;
    Visibility = engine::EnumName(type);
}

void GalleryInfoDto::Init() {
    // Only a fallback: a name wins over this number, and unparsable text counts as 0.
    const auto numbered = static_cast<GalleryVisibilityType>(engine::ParseInteger<int>(Visibility).value_or(0));
    SetVisibilityType(engine::ParseEnum<GalleryVisibilityType>(Visibility).value_or(numbered));
}

} // namespace velmora
