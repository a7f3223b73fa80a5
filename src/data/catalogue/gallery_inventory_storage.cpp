/*
 * Answers lookups over four authored lists, either by the entry's id or by its template and
 * variant. `OnLoaded` wraps the authored objects first; `ResolveEntries` then runs the `Init` of
 * each entry, which reaches an object through its wrapper. Lookups by id see the wrappers, while
 * lookups by template see the authored objects behind them, so both views share one resolved
 * entry.
 */
#include "data/catalogue/gallery_inventory_storage.h"

#include "engine/base/global.h"

namespace velmora {
namespace {

template <class Entry>
using Entries = std::vector<std::shared_ptr<Entry>>;

// The list is taken by value, so the erasing thins out a copy and leaves the catalogue's own list
// as it is.
template <class Entry>
Entries<Entry> AllFor(Entries<Entry> entries, std::string_view templateId, std::string_view variantId) {
    // The null test has to come first, as the ids are read through the entry. Ids are compared as
    // text, and an entry writes its number in plain decimal: template 7 matches "7" but not "007".
    std::erase_if(entries, [&](const auto& entry) {
        return !entry || entry->TemplateId() != templateId || entry->VariantId() != variantId;
    });
    return entries;
}

template <class Entry>
std::shared_ptr<Entry> FirstFor(const Entries<Entry>& entries, std::string_view templateId,
                                std::string_view variantId) {
    const Entries<Entry> matches = AllFor(entries, templateId, variantId);
    return matches.empty() ? nullptr : matches.front();
}

} // namespace

GalleryInventoryStorage::GalleryInventoryStorage() {
    engine::Global<engine::Ref<GalleryInventoryStorage>>() = this;
}

engine::Ref<GalleryInventoryStorage> GalleryInventoryStorage::Instance() {
    return engine::Global<engine::Ref<GalleryInventoryStorage>>();
}

engine::Task<> GalleryInventoryStorage::ResolveEntries() {
    // The flag is set before the first wait, so a second call returns at once, even while the
    // first is still resolving entries.
    if (std::exchange(_isInit, true))
        co_return;
    for (const BackpackItemPtr& entry : AllEntries())
        co_await entry->Init();
}

// Takes the wrappers in place of `_objects`; a wrapper's `Init` resolves the object that it wraps.
// Null entries of the style lists are dropped at the end, so callers may dereference what they
// get.
std::vector<BackpackItemPtr> GalleryInventoryStorage::AllEntries() const {
    std::vector<BackpackItemPtr> entries(_extendedObjects.begin(), _extendedObjects.end());
    entries.insert(entries.end(), _roomStyles.begin(), _roomStyles.end());
    entries.insert(entries.end(), _wallStyles.begin(), _wallStyles.end());
    entries.insert(entries.end(), _backgroundStyles.begin(), _backgroundStyles.end());
    std::erase(entries, nullptr);
    return entries;
}

// The order of `AllEntries` decides between equal ids: an object with id 5 wins over a floor with
// id 5.
BackpackItemPtr GalleryInventoryStorage::GetInventoryObject(Id id) const {
    return FindById(AllEntries(), id);
}

bool GalleryInventoryStorage::HasObjectsForTemplate(Id templateId, Id variantId) const {
    return FirstFor(_objects, templateId, variantId) != nullptr;
}

Entries<StorageBackpackItem> GalleryInventoryStorage::GetObjectsForTemplate(Id templateId, Id variantId) const {
    return AllFor(_objects, templateId, variantId);
}

std::shared_ptr<StorageInventoryRoomStyle> GalleryInventoryStorage::GetRoomStyleForTemplate(Id templateId,
                                                                                            Id variantId) const {
    return FirstFor(_roomStyles, templateId, variantId);
}

std::shared_ptr<StorageInventoryWallStyle> GalleryInventoryStorage::GetWallStyleForTemplate(Id templateId,
                                                                                            Id variantId) const {
    return FirstFor(_wallStyles, templateId, variantId);
}

std::shared_ptr<StorageInventoryBackgroundStyle>
GalleryInventoryStorage::GetBackgroundStyleForTemplate(Id templateId, Id variantId) const {
    return FirstFor(_backgroundStyles, templateId, variantId);
}

void GalleryInventoryStorage::Describe(engine::Fields& f) {
    f("_objects", _objects)("_roomStyles", _roomStyles)("_wallStyles", _wallStyles);
    f("_backgroundStyles", _backgroundStyles);
}

void GalleryInventoryStorage::OnLoaded() {
    // Clearing first keeps a repeated call from adding a second set of wrappers.
    _extendedObjects.clear();
    for (const auto& object : _objects) {
        // A wrapper dereferences its object in nearly all of its getters, so a null object gets
        // none: three objects with one null among them make two wrappers.
        if (object)
            _extendedObjects.push_back(std::make_shared<BackpackItemFromStorage>(object));
    }
}

} // namespace velmora
