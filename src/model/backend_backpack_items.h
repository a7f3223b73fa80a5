/*
 * Keeps catalogue items, sneakers, templates and variants as plain values in memory. Whoever makes
 * an object fills its public Values, then passes it on as an interface pointer, through which
 * MaxCount is the one value that can be set. Nothing is checked or converted on the way out.
 * BackendBackpackItem implements the common item interface once for both kinds of item, and items
 * refer to their template and variant by shared pointer.
 */
#pragma once

#include "engine/base/ref.h"
#include "model/backpack_item.h"

// The backpack's items as they are made from the backend's records. Each class shows its `Values` through its
// interface.
namespace velmora {

class IGalleryItemForSlot;
class IInstantiateActorCommand;

class AvatarItemVariantData final : public IInventoryObjectTemplateVariant {
public:
    // The nested struct lets the fields bear the methods' names, since a C++ class can't have both
    // a field and a method called Id.
    struct {
        std::string Id, Title, TitleDescription;
        AssetReference MainAssetReference, InventorySpriteReference;
        std::string MainAssetLink, InventorySpriteLink, GallerySpriteLink;
        bool IsNft = false;
    } Values;

    std::string Id() const override { return Values.Id; }
    std::string Title() const override { return Values.Title; }
    std::string TitleDescription() const override { return Values.TitleDescription; }
    bool IsNft() const override { return Values.IsNft; }
    std::string GallerySpriteLink() const override { return Values.GallerySpriteLink; }
    std::string InventorySpriteLink() const override { return Values.InventorySpriteLink; }
    std::string MainAssetLink() const override { return Values.MainAssetLink; }
    // Returned by reference, so an asset stored in the reference's mutable Asset stays with this
    // variant. The reference is valid only while the variant lives.
    const AssetReference& InventorySpriteReference() const override { return Values.InventorySpriteReference; }
    const AssetReference& MainAssetReference() const override { return Values.MainAssetReference; }
};

class AvatarItemTemplateData final : public IInventoryObjectTemplate {
public:
    struct {
        // MaxBoostRate and Tier are text here but numbers on an item. Convert them explicitly:
        // assigning a number to a std::string compiles, yet stores a single character.
        std::string Id, Title, TitleDescription, Brand, MaxBoostRate, Tier;
        int Condition = 0;
        SneakerStats Stats;
    } Values;

    std::string Id() const override { return Values.Id; }
    std::string Title() const override { return Values.Title; }
    std::string TitleDescription() const override { return Values.TitleDescription; }
    std::string Brand() const override { return Values.Brand; }
    int Condition() const override { return Values.Condition; }
    std::string MaxBoostRate() const override { return Values.MaxBoostRate; }
    std::string Tier() const override { return Values.Tier; }
    const SneakerStats& Stats() const override { return Values.Stats; }
};

// The inheritance must stay virtual. UserSneakerData also reaches IBackpackItem through
// IBackpackGalleryItem, and the shared base lets the overrides here serve both paths. With two
// separate bases, the second would stay abstract.
class BackendBackpackItem : public virtual IBackpackItem {
public:
    struct {
        std::string Id, TemplateId, VariantId, CategoryId, Title, TitleDescription, Brand, Price;
        GalleryItemType Type{};
        GalleryItemConfigurationPtr GalleryItemProperties;
        InventoryTemplatePtr Template;
        InventoryVariantPtr Variant;
        engine::SpritePtr InventorySprite;
        engine::DateTime CreationDate{};
        // CountInBackpack, like IsVelmora below, has no accessor, so reading it takes the concrete
        // type.
        int Tier = 0, MaxCount = 0, CountInBackpack = 0;
        bool Seen = false, IsNft = false, IsNew = false, IsForSale = false, IsVelmora = false;
        bool IsInventorySpriteTilled = false;
    } Values;

    GalleryItemConfigurationPtr GalleryItemProperties() const final { return Values.GalleryItemProperties; }
    engine::DateTime CreationDate() const final { return Values.CreationDate; }
    int Tier() const final { return Values.Tier; }
    std::string Id() const final { return Values.Id; }
    bool Seen() const final { return Values.Seen; }
    // Null unless the sprite was put into Values, because CreateInventorySprite makes none here.
    engine::SpritePtr InventorySprite() const final { return Values.InventorySprite; }
    bool IsForSale() const final { return Values.IsForSale; }
    bool IsInventorySpriteTilled() const final { return Values.IsInventorySpriteTilled; }
    bool IsNew() const final { return Values.IsNew; }
    bool IsNft() const final { return Values.IsNft; }
    int MaxCount() const final { return Values.MaxCount; }
    void SetMaxCount(int count) final { Values.MaxCount = count; }
    std::string Price() const final { return Values.Price; }
    InventoryTemplatePtr Template() const final { return Values.Template; }
    std::string Brand() const final { return Values.Brand; }
    std::string TemplateId() const final { return Values.TemplateId; }
    std::string Title() const final { return Values.Title; }
    std::string TitleDescription() const final { return Values.TitleDescription; }
    GalleryItemType Type() const final { return Values.Type; }
    InventoryVariantPtr Variant() const final { return Values.Variant; }
    std::string VariantId() const final { return Values.VariantId; }
    std::string CategoryId() const final { return Values.CategoryId; }

    // Neither this nor the next method is a coroutine, so the exception leaves the call itself and
    // not the awaited task. A caller that handles it must have the call inside its try block.
    engine::Task<> Init() final { throw engine::NotImplemented(); }
    engine::Task<engine::SpritePtr> CreateInventorySprite() final { throw engine::NotImplemented(); }

protected:
    BackendBackpackItem() = default;
};

/// An item of the backend's catalogue.
class AvatarItemData final : public BackendBackpackItem {};

/// One of a player's sneakers.
class UserSneakerData final : public BackendBackpackItem, public IBackpackGalleryItem {
public:
    // Has its own name because a second Values would hide the one in the base class.
    struct {
        float Condition = 0, MaxBoostRate = 0;
        SneakerStats Stats;
    } SneakerValues;

    // The base has already set Seen to false when this body runs. Replacing Values as a whole
    // afterwards would lose the true again.
    UserSneakerData() { Values.Seen = true; }

    // Not clamped: whoever fills SneakerValues keeps the interface's range of 0 to 100.
    float Condition() const override { return SneakerValues.Condition; }
    float MaxBoostRate() const override { return SneakerValues.MaxBoostRate; }
    const SneakerStats& Stats() const override { return SneakerValues.Stats; }

    engine::Task<engine::Ref<IGalleryItemForSlot>> CreateGalleryItem(IInstantiateActorCommand&) {
        throw engine::NotImplemented();
    }
};

} // namespace velmora
