/*
 * Builds the authored items in layers. `AuthoredBackpackItem` keeps the state that lives in memory
 * and derives titles and the sprite from whatever `Template` and `Variant` answer.
 * `StorageBackpackItemBase` adds the authored fields, and `StorageEntryOf` adds the typed pointers
 * that a subclass's `Init` fills through `Resolve`. `BackpackItemFromStorageBase` stands beside
 * them as a wrapper: it forwards identity and template to an entry but has in-memory state of its
 * own. Before `Init`, template and variant are null and the values derived from them are defaults.
 */
#pragma once

#include "data/catalogue/templates.h"
#include "model/backpack_item.h"
#include "model/date_time_dto.h"

#include <cstdint>
#include <memory>

namespace velmora {

/// What every authored item holds in memory only. Whatever comes from a template or a variant is empty without one.
class AuthoredBackpackItem : public virtual IBackpackItem {
public:
    GalleryItemConfigurationPtr GalleryItemProperties() const final { return _properties; }
    void SetGalleryItemProperties(GalleryItemConfigurationPtr properties) { _properties = std::move(properties); }
    // Null until a sprite is set or `CreateInventorySprite` has loaded one; reading it starts no
    // load.
    engine::SpritePtr InventorySprite() const final { return _inventorySprite; }
    // A sprite set here keeps `CreateInventorySprite` from loading the variant's; setting null
    // lets it load again.
    void SetInventorySprite(engine::SpritePtr sprite) { _inventorySprite = std::move(sprite); }
    bool IsInventorySpriteTilled() const final { return _isInventorySpriteTilled; }
    void SetIsInventorySpriteTilled(bool tilled) { _isInventorySpriteTilled = tilled; }
    int MaxCount() const final { return _maxCount; }
    void SetMaxCount(int count) final { _maxCount = count; }
    int CountInBackpack() const { return _countInBackpack; }
    void SetCountInBackpack(int count) { _countInBackpack = count; }
    // Constant for authored items, as is the empty category below; neither is stored.
    bool Seen() const final { return false; }
    std::string CategoryId() const final { return {}; }

    bool IsNft() const final;
    /// These two are the variant's, or else the template's.
    std::string Title() const final;
    std::string TitleDescription() const final;
    engine::Task<engine::SpritePtr> CreateInventorySprite() final;

private:
    GalleryItemConfigurationPtr _properties;
    engine::SpritePtr _inventorySprite;
    bool _isInventorySpriteTilled = false;
    // A wrapper and its entry each have their own pair: `SetMaxCount(5)` on the wrapper leaves the
    // entry's count at 0. The same goes for the sprite and the properties above.
    int _maxCount = 0, _countInBackpack = 0;
};

/// An entry of the inventory catalogue. `Init` looks its template and its variant up in the template catalogue.
class StorageBackpackItemBase : public AuthoredBackpackItem {
public:
    engine::DateTime CreationDate() const final { return _creationDate.DateTime; }
    // Not among the fields that `Describe` lists, so it stays 0 until `SetTier` is called. The
    // wrapper's `Tier` does not read it but parses the template's text.
    int Tier() const final { return _tier; }
    void SetTier(int tier) { _tier = tier; }
    // Ids are held as numbers and handed out as decimal text without leading zeros. An id that was
    // not authored reads "0", not an empty string.
    std::string Id() const final { return std::to_string(_id); }
    bool IsForSale() const final { return _isForSale; }
    bool IsHotInInventory() const { return _isHotInInventory; }
    bool IsNew() const final { return _isNew; }
    std::string Price() const final { return _price; }
    // An entry has no brand of its own; the wrapper answers the template's.
    std::string Brand() const final { return {}; }
    std::string TemplateId() const final { return std::to_string(_templateId); }
    GalleryItemType Type() const final { return _type; }
    std::string VariantId() const final { return std::to_string(_variantId); }

    void Describe(engine::Fields& f);

private:
    DateTimeDto _creationDate;
    uint64_t _id = 0, _templateId = 0, _variantId = 0;
    bool _isForSale = false, _isHotInInventory = false, _isNew = false;
    std::string _price;
    GalleryItemType _type{};
    int _tier = 0;
};

/// An entry that knows the classes of its template and its variant.
template <class TTemplate, class TVariant>
class StorageEntryOf : public StorageBackpackItemBase {
public:
    InventoryTemplatePtr Template() const final { return _template; }
    InventoryVariantPtr Variant() const final { return _variant; }

protected:
    // To be called from `Init` with the template found, or null. The variant is looked up inside
    // that template, so an entry has no variant without a template, and resolving to null clears
    // both.
    void Resolve(std::shared_ptr<TTemplate> found) {
        _template = std::move(found);
        // Reads `_template`, since `found` has been moved from by now. A template that lacks this
        // variant stays set, with `_variant` null.
        _variant = _template ? _template->GetVariant(VariantId()) : nullptr;
    }

    // Typed and protected, so that subclasses reach members that the interface pointers of
    // `Template` and `Variant` may not offer, such as the asset references of a style.
    std::shared_ptr<TTemplate> _template;
    std::shared_ptr<TVariant> _variant;
};

/// The entry of an object or a slot item.
class StorageBackpackItem final : public StorageEntryOf<StorageObjectTemplate, StorageObjectTemplateVariant> {
public:
    engine::Task<> Init() override;
    // Null until `Init` has found the template.
    std::shared_ptr<IGalleryObjectTemplate> GalleryObjectTemplate() const { return _template; }
};

/// An entry seen with the sneaker figures of its template.
class BackpackItemFromStorageBase : public AuthoredBackpackItem, public IBackpackGalleryItem {
public:
    // The entry behind the wrapper. It is returned by reference, so an implementation must have
    // one for as long as the wrapper is used.
    virtual StorageBackpackItemBase& BackpackItem() const = 0;

    // These getters ask the entry on each call and keep no copy, so a change to the entry shows at
    // once.
    engine::DateTime CreationDate() const final { return BackpackItem().CreationDate(); }
    std::string Id() const final { return BackpackItem().Id(); }
    bool IsForSale() const final { return BackpackItem().IsForSale(); }
    bool IsNew() const final { return BackpackItem().IsNew(); }
    std::string Price() const final { return BackpackItem().Price(); }
    InventoryTemplatePtr Template() const final { return BackpackItem().Template(); }
    std::string TemplateId() const final { return BackpackItem().TemplateId(); }
    GalleryItemType Type() const final { return BackpackItem().Type(); }
    InventoryVariantPtr Variant() const final { return BackpackItem().Variant(); }
    std::string VariantId() const final { return BackpackItem().VariantId(); }
    // Resolves the entry itself, so whoever holds the entry directly sees the same template and
    // variant.
    engine::Task<> Init() final { return BackpackItem().Init(); }

    // From here on the answers come from the template and not from the entry, whose brand is empty
    // and whose tier is a separate number.
    std::string Brand() const final;
    float Condition() const final;
    const SneakerStats& Stats() const final;
    /// These two throw `std::invalid_argument` for a template whose text is no number, as that of any but a sneaker.
    int Tier() const final;
    float MaxBoostRate() const final;

protected:
    BackpackItemFromStorageBase();
};

class BackpackItemFromStorage final : public BackpackItemFromStorageBase {
public:
    // The item must not be null, as the getters dereference it unchecked;
    // `GalleryInventoryStorage::OnLoaded` skips null objects for this reason.
    explicit BackpackItemFromStorage(std::shared_ptr<StorageBackpackItem> backpackItem)
        : _backpackItem(std::move(backpackItem)) {}

    StorageBackpackItemBase& BackpackItem() const override { return *_backpackItem; }
    // Goes to the item directly because `BackpackItem` returns the base class, which has no such
    // getter.
    std::shared_ptr<IGalleryObjectTemplate> GalleryObjectTemplate() const {
        return _backpackItem->GalleryObjectTemplate();
    }

private:
    // Shared with the catalogue's list, so the entry lives at least as long as its wrapper.
    std::shared_ptr<StorageBackpackItem> _backpackItem;
};

} // namespace velmora
