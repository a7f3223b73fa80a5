/*
 * Sets a decor item up like any other, then starts its picture at order 0 until SetupSortingOrder
 * assigns a number.
 */
#include "room/items/decor.h"

namespace velmora {

VELMORA_COMPONENT(GalleryDecorActor);

void GalleryDecorActor::Init(const GalleryItemFactoryConfig& galleryItemFactoryConfig,
                             const GalleryItemApiDto& galleryItemApiDto, const SpriteSequencePtr& spriteSequence) {
    GalleryItemBase::Init(galleryItemFactoryConfig, galleryItemApiDto, spriteSequence);
    _spriteRenderer->SetSortingOrder(0);
}

} // namespace velmora
