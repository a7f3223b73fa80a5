/*
 * Names the stored fields of each variant class for engine::Fields. A derived Describe calls its
 * base's first, so a wall style passes its id and texts, then its main sprite, then its four side
 * sprites.
 */
#include "data/catalogue/template_variants.h"

namespace velmora {

void StorageTemplateVariantBase::Describe(engine::Fields& f) {
    f("_id", _id)("_isNft", _isNft)("_inventorySpriteReference", _inventorySpriteReference);
    f("_title", _title)("_description", _description);
}

void StorageObjectTemplateVariant::Describe(engine::Fields& f) {
    StorageTemplateVariantBase::Describe(f);
    f("_templateId", _templateId)("_assetReference", _assetReference);
}

void StorageStyleTemplateVariant::Describe(engine::Fields& f) {
    StorageTemplateVariantBase::Describe(f);
    f("_spriteReference", _spriteReference);
}

void StorageWallStyleTemplateVariant::Describe(engine::Fields& f) {
    // The room style declares no Describe of its own, so this call lands in
    // StorageStyleTemplateVariant::Describe.
    StorageRoomStyleTemplateVariant::Describe(f);
    f("_leftSideWallSpriteReference", _leftSideWallSpriteReference);
    f("_leftSideFloorSpriteReference", _leftSideFloorSpriteReference);
    f("_rightSideWallSpriteReference", _rightSideWallSpriteReference);
    f("_rightSideFloorSpriteReference", _rightSideFloorSpriteReference);
}

} // namespace velmora
