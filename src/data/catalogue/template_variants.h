/*
 * Holds the looks a template can be shown in, as objects whose private fields have getters but no
 * setters and are handed to engine::Fields by name. The base answers the inventory interface for
 * id, texts and inventory sprite, and leaves the main asset to its subclasses. Wall styles add
 * four side references to that.
 */
#pragma once

#include "model/backpack_item.h"

#include <cstdint>

namespace velmora {

/// An authored look of a template. Its pictures are packed assets, so it has no addresses.
class StorageTemplateVariantBase : public IInventoryObjectTemplateVariant {
public:
    // Decimal text without leading zeros, so 7 gives "7"; FindById compares against this form.
    std::string Id() const final { return std::to_string(_id); }
    std::string Title() const final { return _title; }
    std::string TitleDescription() const final { return _description; }
    bool IsNft() const final { return _isNft; }
    std::string GallerySpriteLink() const final { return {}; }
    std::string InventorySpriteLink() const final { return {}; }
    std::string MainAssetLink() const final { return {}; }
    const AssetReference& InventorySpriteReference() const final { return _inventorySpriteReference; }

    // Not virtual: a subclass with fields of its own hides it, so it has to be called on the
    // concrete type to reach them all.
    void Describe(engine::Fields& f);

private:
    uint64_t _id = 0;
    bool _isNft = false;
    AssetReference _inventorySpriteReference;
    std::string _title, _description;
};

class StorageObjectTemplateVariant final : public StorageTemplateVariantBase {
public:
    uint64_t TemplateId() const { return _templateId; }
    const AssetReference& MainAssetReference() const override { return _assetReference; }

    void Describe(engine::Fields& f);

private:
    uint64_t _templateId = 0;
    AssetReference _assetReference;
};

/// A look that is one picture.
class StorageStyleTemplateVariant : public StorageTemplateVariantBase {
public:
    // Final here, so room, background and wall styles all answer with this one sprite.
    const AssetReference& MainAssetReference() const final { return _spriteReference; }

    void Describe(engine::Fields& f);

private:
    AssetReference _spriteReference;
};

// Adds no members, but as a separate type it lets a list of room styles hold wall styles and keeps
// backgrounds out.
class StorageRoomStyleTemplateVariant : public StorageStyleTemplateVariant {};

class StorageBackgroundStyleTemplateVariant final : public StorageStyleTemplateVariant {};

class StorageWallStyleTemplateVariant final : public StorageRoomStyleTemplateVariant {
public:
    const AssetReference& LeftSideWallAssetReference() const { return _leftSideWallSpriteReference; }
    const AssetReference& LeftSideFloorAssetReference() const { return _leftSideFloorSpriteReference; }
    const AssetReference& RightSideWallAssetReference() const { return _rightSideWallSpriteReference; }
    const AssetReference& RightSideFloorAssetReference() const { return _rightSideFloorSpriteReference; }

    void Describe(engine::Fields& f);

private:
    AssetReference _leftSideWallSpriteReference, _leftSideFloorSpriteReference;
    AssetReference _rightSideWallSpriteReference, _rightSideFloorSpriteReference;
};

} // namespace velmora
