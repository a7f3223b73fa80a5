#pragma once

#include "engine/async/task.h"
#include "engine/render/sprite.h"
#include "engine/serial/date_time.h"
#include "model/asset_reference.h"
#include "model/wire/item_configuration_dto.h"

#include <memory>
#include <string>
#include <vector>

// What the backpack holds, whether it comes from the backend or from the authored catalogue. A text that has no value
// is empty.
namespace velmora {

/// One translation of a text.
struct KeyValuePairDto {
    std::string Language, Value;

    void Describe(engine::Fields& f) { f("language", Language)("value", Value); }
};

/// The figures that a sneaker and its template have in common.
struct SneakerStats {
    std::vector<KeyValuePairDto> Description;
    int Durability = 0, MaxRepairCount = 0, RepairCount = 0;
    /// The icon of a sneaker's cell.
    std::string SneakerImageUrl;
    std::string DonValue, LogoUrl, MarketValue, SneakerTemplateId, SubBrand, SubBrandLogoUrl, UnverifiedEarn;
    std::string Grip, Comfort, Protection, DefaultBonus, Velmora, Laces, Logo, Power, Upper, Story;
};

class IInventoryObjectTemplate : public virtual engine::Object {
public:
    virtual std::string Id() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string TitleDescription() const = 0;
    virtual std::string Brand() const = 0;
    // These three have other types on an item.
    virtual int Condition() const = 0;
    virtual std::string MaxBoostRate() const = 0;
    virtual std::string Tier() const = 0;
    virtual const SneakerStats& Stats() const = 0;
};

/// One look of a template.
class IInventoryObjectTemplateVariant : public virtual engine::Object {
public:
    virtual std::string Id() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string TitleDescription() const = 0;
    virtual bool IsNft() const = 0;
    /// The address of the picture that stands in the room.
    virtual std::string GallerySpriteLink() const = 0;
    /// The address of the backpack's icon.
    virtual std::string InventorySpriteLink() const = 0;
    virtual std::string MainAssetLink() const = 0;
    virtual const AssetReference& InventorySpriteReference() const = 0;
    virtual const AssetReference& MainAssetReference() const = 0;
};

using InventoryTemplatePtr = std::shared_ptr<IInventoryObjectTemplate>;
using InventoryVariantPtr = std::shared_ptr<IInventoryObjectTemplateVariant>;

/// Anything that can be put into a gallery.
class IBackpackItem : public virtual engine::Object {
public:
    /// Shared with the record and the scene item that are made from this item.
    virtual GalleryItemConfigurationPtr GalleryItemProperties() const = 0;
    virtual engine::DateTime CreationDate() const = 0;
    virtual int Tier() const = 0;
    virtual std::string Id() const = 0;
    virtual bool Seen() const = 0;
    /// Null until `CreateInventorySprite` has made it.
    virtual engine::SpritePtr InventorySprite() const = 0;
    virtual bool IsForSale() const = 0;
    virtual bool IsInventorySpriteTilled() const = 0;
    virtual bool IsNew() const = 0;
    virtual bool IsNft() const = 0;
    virtual int MaxCount() const = 0;
    virtual void SetMaxCount(int count) = 0;
    virtual std::string Price() const = 0;
    /// Null for the player's sneakers.
    virtual InventoryTemplatePtr Template() const = 0;
    virtual std::string Brand() const = 0;
    /// The items of one template form a stack.
    virtual std::string TemplateId() const = 0;
    virtual std::string Title() const = 0;
    /// The two lines of the name, joined by a line feed.
    virtual std::string TitleDescription() const = 0;
    virtual GalleryItemType Type() const = 0;
    /// May be null.
    virtual InventoryVariantPtr Variant() const = 0;
    virtual std::string VariantId() const = 0;
    virtual std::string CategoryId() const = 0;

    /// These two are for authored items; the backend's fail with `NotImplemented`.
    virtual engine::Task<> Init() = 0;
    virtual engine::Task<engine::SpritePtr> CreateInventorySprite() = 0;
};

/// An item with a sneaker's figures. Reach it with `std::dynamic_pointer_cast`.
class IBackpackGalleryItem : public virtual IBackpackItem {
public:
    /// 0 to 100.
    virtual float Condition() const = 0;
    virtual float MaxBoostRate() const = 0;
    virtual const SneakerStats& Stats() const = 0;
};

using BackpackItemPtr = std::shared_ptr<IBackpackItem>;

} // namespace velmora
