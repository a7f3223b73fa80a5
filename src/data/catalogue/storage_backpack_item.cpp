/*
 * Works out what an item shows from its variant and its template, with a plain default while
 * either is absent. An entry gets both from the template catalogue in `Init`; a wrapper reads them
 * through its entry and turns the template's texts into numbers.
 */
#include "data/catalogue/storage_backpack_item.h"

#include "data/catalogue/asset_provider.h"
#include "data/catalogue/gallery_object_storage.h"
#include "engine/text/parse.h"

#include <stdexcept>

namespace velmora {
namespace {

// Being `[[noreturn]]`, it lets `Tier` and `MaxBoostRate` end in a call of it without a return
// value.
[[noreturn]] void ThrowNoNumber(const std::string& text) {
    throw std::invalid_argument("\"" + text + "\" is not a number.");
}

} // namespace

bool AuthoredBackpackItem::IsNft() const {
    return Variant() && Variant()->IsNft();
}

std::string AuthoredBackpackItem::Title() const {
    const std::string title = Variant() ? Variant()->Title() : "";
    // An empty title counts as a missing one, so a variant with the title "" also shows the
    // template's.
    return title.empty() && Template() ? Template()->Title() : title;
}

std::string AuthoredBackpackItem::TitleDescription() const {
    const std::string description = Variant() ? Variant()->TitleDescription() : "";
    return description.empty() && Template() ? Template()->TitleDescription() : description;
}

engine::Task<engine::SpritePtr> AuthoredBackpackItem::CreateInventorySprite() {
    // Loads at most until it succeeds: a sprite that is present is kept, while a failed load
    // leaves null and the next call tries again. The local `variant` holds the variant alive
    // during the load.
    if (const InventoryVariantPtr variant = Variant(); variant && !_inventorySprite)
        _inventorySprite = co_await AssetProvider::LoadSprite(variant->InventorySpriteReference());
    co_return _inventorySprite;
}

void StorageBackpackItemBase::Describe(engine::Fields& f) {
    f("_creationDate", _creationDate)("_id", _id)("_isForSale", _isForSale)("_isHotInInventory", _isHotInInventory);
    f("_isNew", _isNew)("_price", _price)("_templateId", _templateId)("_type", _type)("_variantId", _variantId);
}

// Needs a living template catalogue, as `Instance` is dereferenced unchecked.
engine::Task<> StorageBackpackItem::Init() {
    Resolve(co_await GalleryObjectStorage::Instance()->GetTemplate(Type(), TemplateId()));
}

BackpackItemFromStorageBase::BackpackItemFromStorageBase() {
    // A wrapper counts as one piece of one, where a bare entry starts with both counts at 0.
    SetMaxCount(1);
    SetCountInBackpack(1);
}

std::string BackpackItemFromStorageBase::Brand() const {
    return Template() ? Template()->Brand() : "";
}

float BackpackItemFromStorageBase::Condition() const {
    return Template() ? static_cast<float>(Template()->Condition()) : 0;
}

const SneakerStats& BackpackItemFromStorageBase::Stats() const {
    static const SneakerStats none;
    return Template() ? Template()->Stats() : none;
}

int BackpackItemFromStorageBase::Tier() const {
    // Without a template the text "0" is parsed like any other and gives tier 0, so an unresolved
    // item does not throw.
    const std::string text = Template() ? Template()->Tier() : "0";
    if (const auto tier = engine::ParseInteger<int>(text))
        return *tier;
    ThrowNoNumber(text);
}

float BackpackItemFromStorageBase::MaxBoostRate() const {
    const std::string text = Template() ? Template()->MaxBoostRate() : "0";
    try {
        // The text is read as a JSON number, so "1.5" gives 1.5; the parser's own error is
        // replaced to give callers the same exception type as `Tier`.
        return engine::Json(text).AsFloat();
    } catch (const engine::JsonError&) {
        ThrowNoNumber(text);
    }
}

} // namespace velmora
