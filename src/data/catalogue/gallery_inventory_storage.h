#pragma once

#include "data/catalogue/style_items.h"
#include "engine/base/ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace velmora {

/// The inventory catalogue, authored in config/catalogue/inventory.json. A lookup answers the first entry that matches,
/// or null.
class GalleryInventoryStorage final : public virtual engine::Object {
public:
    using Id = std::string_view;

    GalleryInventoryStorage();

    /// The catalogue that was made last; empty when there is none.
    static engine::Ref<GalleryInventoryStorage> Instance();

    /// Resolves every entry, once. The template catalogue must have been loaded.
    void Init() { ResolveEntries().Forget(); }

    /// An object, or else a floor, a wall or a background.
    BackpackItemPtr GetInventoryObject(Id id) const;
    std::shared_ptr<IBackpackGalleryItem> GetObject(Id id) const { return FindById(_extendedObjects, id); }
    std::shared_ptr<IInventoryFloorStyle> GetRoomStyle(Id id) const { return FindById(_roomStyles, id); }
    std::shared_ptr<IInventoryWallStyle> GetWallStyle(Id id) const { return FindById(_wallStyles, id); }
    std::shared_ptr<IInventoryBackgroundStyle> GetBackgroundStyle(Id id) const {
        return FindById(_backgroundStyles, id);
    }

    bool HasObjectsForTemplate(Id templateId, Id variantId) const;
    std::vector<std::shared_ptr<StorageBackpackItem>> GetObjectsForTemplate(Id templateId, Id variantId) const;
    std::shared_ptr<StorageInventoryRoomStyle> GetRoomStyleForTemplate(Id templateId, Id variantId) const;
    std::shared_ptr<StorageInventoryWallStyle> GetWallStyleForTemplate(Id templateId, Id variantId) const;
    std::shared_ptr<StorageInventoryBackgroundStyle> GetBackgroundStyleForTemplate(Id templateId, Id variantId) const;

    void Describe(engine::Fields& f);
    void OnLoaded();

private:
    engine::Task<> ResolveEntries();
    /// The objects, the floors, the walls and the backgrounds, in this order.
    std::vector<BackpackItemPtr> AllEntries() const;

    std::vector<std::shared_ptr<StorageBackpackItem>> _objects;
    std::vector<std::shared_ptr<StorageInventoryRoomStyle>> _roomStyles;
    std::vector<std::shared_ptr<StorageInventoryWallStyle>> _wallStyles;
    std::vector<std::shared_ptr<StorageInventoryBackgroundStyle>> _backgroundStyles;
    /// One for each of `_objects`.
    std::vector<std::shared_ptr<IBackpackGalleryItem>> _extendedObjects;
    bool _isInit = false;
};

} // namespace velmora
