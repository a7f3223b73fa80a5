#pragma once

#include "model/gallery_types.h"

#include <string>

namespace velmora::engine {
class Fields;
}

namespace velmora {

/// The keys of the templates from which items and slots are cloned, authored in config/gallery_item_factory.json.
struct GalleryItemFactoryConfig {
    /// Each has an `IGalleryItem` on its root, and the window's is an `IGalleryWindow`.
    std::string Container, Decor, Graffiti, Niche, NicheDynamic, Window, DecorItem, Sneaker, Picture;
    std::string SlotTemplateSimple, SlotTemplateMultiple, SlotTemplatePicture;

    /// Throws `NotImplemented` for a kind that is no scene item.
    const std::string& TemplateFor(GalleryItemType type) const;

    void Describe(engine::Fields& f);
};

} // namespace velmora
