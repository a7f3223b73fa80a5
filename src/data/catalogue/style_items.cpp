/*
 * Resolves styles against the template catalogue and loads the pictures that they need. `Init` has
 * to come first, as `PrepareStyle` takes its asset references from the variant that `Init` finds.
 * Each `PrepareStyle` loads what its getters do not yet show, then asks the getters again and
 * answers whether the pictures are there.
 */
#include "data/catalogue/style_items.h"

#include "data/catalogue/asset_provider.h"
#include "data/catalogue/gallery_object_storage.h"

namespace velmora {

using engine::Task;

Task<> StorageInventoryRoomStyle::Init() {
    Resolve(co_await GalleryObjectStorage::Instance()->GetRoomStyleTemplate(TemplateId()));
}

Task<bool> StorageInventoryRoomStyle::PrepareStyle() {
    // The inventory sprite is loaded on the way, but whether that worked has no influence on the
    // answer.
    co_await CreateInventorySprite();
    if (!FloorTexture2D() && _variant)
        _floorTexture = co_await AssetProvider::LoadTexture2D(_variant->MainAssetReference());
    // Asks the virtual getter and not `_floorTexture`, so a default style is judged by its
    // authored texture.
    co_return FloorTexture2D() != nullptr;
}

Task<> StorageInventoryWallStyle::Init() {
    Resolve(co_await GalleryObjectStorage::Instance()->GetWallStyleTemplate(TemplateId()));
}

Task<bool> StorageInventoryWallStyle::PrepareStyle() {
    using Variant = StorageWallStyleTemplateVariant;
    // Pairs a picture's field with the variant's getter for its reference, so one loop can serve
    // all four sprites.
    struct Side {
        engine::SpritePtr WallStylePictures::*Sprite;
        const AssetReference& (Variant::*Reference)() const;
    };
    static constexpr Side sides[] = {
        {&WallStylePictures::RightSideWall, &Variant::RightSideWallAssetReference},
        {&WallStylePictures::RightSideFloor, &Variant::RightSideFloorAssetReference},
        {&WallStylePictures::LeftSideWall, &Variant::LeftSideWallAssetReference},
        {&WallStylePictures::LeftSideFloor, &Variant::LeftSideFloorAssetReference},
    };

    if (!WallTexture() && _variant)
        _loaded.Wall = co_await AssetProvider::LoadTexture2D(_variant->MainAssetReference());
    // Without the wall texture no sprite is tried.
    if (!WallTexture())
        co_return false;
    for (const Side& side : sides) {
        // Pictures already present are skipped and loaded ones stay in `_loaded`. If the left wall
        // fails, both right-hand sprites are kept, and the next call starts loading at the left
        // wall.
        if (!(Pictures().*side.Sprite) && _variant)
            _loaded.*side.Sprite = co_await AssetProvider::LoadSprite((*_variant.*side.Reference)());
        if (!(Pictures().*side.Sprite))
            co_return false;
    }
    co_return true;
}

Task<> StorageInventoryBackgroundStyle::Init() {
    Resolve(co_await GalleryObjectStorage::Instance()->GetBackgroundStyleTemplate(TemplateId()));
}

Task<bool> StorageInventoryBackgroundStyle::PrepareStyle() {
    // As for a floor, the inventory sprite does not affect the answer.
    co_await CreateInventorySprite();
    if (!BackgroundSprite() && _variant)
        _sprite = co_await AssetProvider::LoadSprite(_variant->MainAssetReference());
    co_return BackgroundSprite() != nullptr;
}

void StorageInventoryFloorStyleDefault::Describe(engine::Fields& f) {
    // The base lists the entry's common fields, such as `_id` and `_templateId`; without this call
    // a default style would have neither id nor template.
    StorageInventoryRoomStyle::Describe(f);
    f("_floorSprite", _floorSprite);
}

void StorageInventoryWallStyleDefault::Describe(engine::Fields& f) {
    StorageInventoryWallStyle::Describe(f);
    // The five authored names are spread over the fields of one `WallStylePictures`, which
    // `Pictures` then hands out whole.
    f("_wallSprite", _authored.Wall);
    f("_rightSideWallSprite", _authored.RightSideWall)("_rightSideFloorSprite", _authored.RightSideFloor);
    f("_leftSideWallSprite", _authored.LeftSideWall)("_leftSideFloorSprite", _authored.LeftSideFloor);
}

void StorageInventoryBackgroundStyleDefault::Describe(engine::Fields& f) {
    StorageInventoryBackgroundStyle::Describe(f);
    f("_backgroundSprite", _backgroundSprite);
}

} // namespace velmora
