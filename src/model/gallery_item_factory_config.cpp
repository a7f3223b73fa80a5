/*
 * Chooses the template key for an item kind and binds the keys to the authored asset. The slot
 * templates are bound here too, but `TemplateFor` does not hand them out.
 */
#include "model/gallery_item_factory_config.h"

#include "engine/base/errors.h"
#include "engine/serial/fields.h"

namespace velmora {

// The result refers to a member, so it must not outlive this config.
const std::string& GalleryItemFactoryConfig::TemplateFor(GalleryItemType type) const {
    switch (type) {
    case GalleryItemType::Sneakers: return Sneaker;
    case GalleryItemType::Picture: return Picture;
    case GalleryItemType::DecorItem: return DecorItem;
    // The three container kinds share one template, so the key alone does not tell them apart.
    case GalleryItemType::ContainerShelves:
    case GalleryItemType::ContainerFurniture:
    case GalleryItemType::ContainerFrames: return Container;
    case GalleryItemType::Decor: return Decor;
    case GalleryItemType::Graffiti: return Graffiti;
    case GalleryItemType::Niche: return Niche;
    case GalleryItemType::NicheDynamic: return NicheDynamic;
    case GalleryItemType::Window: return Window;
    // A new kind without a case of its own ends here at run time, and the default keeps compilers
    // from giving their usual warning about it.
    default: throw engine::NotImplemented("There is no template for the item kind " + engine::EnumName(type) + ".");
    }
}

void GalleryItemFactoryConfig::Describe(engine::Fields& f) {
    f.Required("_container", Container).Required("_decor", Decor).Required("_graffiti", Graffiti);
    f.Required("_niche", Niche).Required("_nicheDynamic", NicheDynamic).Required("_window", Window);
    f.Required("_decorItem", DecorItem).Required("_sneaker", Sneaker).Required("_picture", Picture);
    f.Required("_slotTemplateSimple", SlotTemplateSimple).Required("_slotTemplateMultiple", SlotTemplateMultiple);
    f.Required("_slotTemplatePicture", SlotTemplatePicture);
}

} // namespace velmora
