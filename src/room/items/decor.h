#pragma once

#include "room/items/gallery_item_base.h"

namespace velmora {

/// An object on the floor or the wall that holds nothing.
class GalleryDecorActor final : public GalleryGridItemActor {
public:
    void Init(const GalleryItemFactoryConfig& galleryItemFactoryConfig, const GalleryItemApiDto& galleryItemApiDto,
              const SpriteSequencePtr& spriteSequence) override;
};

} // namespace velmora
