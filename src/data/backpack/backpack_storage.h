#pragma once

#include "core/ownership/base_service.h"
#include "model/backpack_data.h"
#include "model/wire/catalogue_dto.h"
#include "pictures/sprite_sequence.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class GameController;
class IBackpackConverter;
class IDtoRepository;
class IGalleryBackendRepository;
class IGallerySceneStateController;
class IRestService;
class ISettingsService;
class ISpriteCache;
struct UserSneakers;

/// The player's inventory, cached until the gallery is left or another player signs in. An operation whose request
/// fails, fails too, and the next call asks again; one that is still without its answer when the gallery is left or
/// another player signs in is cancelled.
class IBackpackStorage : public virtual IService {
public:
    using Token = engine::CancellationToken;

    virtual engine::Task<std::vector<BackpackSubtypeData>> GetSubTypes(Token token, CategoryCounts inGalleryItems) = 0;
    /// The backend's, and the two for sneakers.
    virtual engine::Task<AvatarItemCategoriesData> GetCategories(Token token, CategoryCounts inGalleryItems) = 0;
    /// Throws `NotImplemented`.
    virtual engine::Task<AvatarItemCategoriesData> GetCategoriesWithItems(Token token) = 0;
    virtual engine::Task<AvatarItemCategoryData> GetCategoryById(std::string id, Token token) = 0;
    /// The first page that was asked for in this visit, with all sneakers.
    virtual engine::Task<AvatarItemsData> GetItems(int page, Token token) = 0;
    /// The stacks of the category with that name, without the items whose ids are listed: all sneakers, or the first
    /// 20 items of the catalogue. `page` is not used.
    virtual engine::Task<std::vector<BackpackItemData>> GetItemsByCategory(std::string category, int page, Token token,
                                                                           std::vector<std::string> inGalleryItems) = 0;
    /// Null for an item that cannot be placed.
    virtual engine::Task<BackpackItemPtr> GetItemById(std::string id, Token token) = 0;
    /// These two answer null when the request fails.
    virtual engine::Task<BackpackItemPtr> GetMySneakerById(std::string id, Token token) = 0;
    virtual engine::Task<BackpackItemPtr> GetUserSneakerById(std::string userId, std::string id, Token token) = 0;
    virtual engine::Task<AvatarItemTemplatesData> GetTemplates(Token token) = 0;
    virtual engine::Task<InventoryTemplatePtr> GetItemTemplateById(std::string id, Token token) = 0;

    /// Release each icon once; see `ISpriteCache`.
    virtual engine::Task<SpriteSequencePtr> GetIcon(std::string url, Token token) = 0;
    virtual void ReleaseIcon(const std::string& url) = 0;

    /// A failure is only logged.
    virtual engine::Task<> SeenItems(SeenAvatarItems seenItems, Token token) = 0;
    /// True unless the backend says that there are none.
    virtual engine::Task<bool> UnseenItems(Token token) = 0;
};

class BackpackStorage final : public BaseService, public IBackpackStorage {
public:
    BackpackStorage(IDtoRepository& dtoRepository, IBackpackConverter& backpackConverter,
                    GameController& gameController, ISettingsService& settingsService,
                    IGallerySceneStateController& gallerySceneStateController, ISpriteCache& spriteCache,
                    IRestService& restService, IGalleryBackendRepository& galleries);

    engine::Task<std::vector<BackpackSubtypeData>> GetSubTypes(Token token, CategoryCounts inGalleryItems) override;
    engine::Task<AvatarItemCategoriesData> GetCategories(Token token, CategoryCounts inGalleryItems) override;
    engine::Task<AvatarItemCategoriesData> GetCategoriesWithItems(Token token) override;
    engine::Task<AvatarItemCategoryData> GetCategoryById(std::string id, Token token) override;
    engine::Task<AvatarItemsData> GetItems(int page, Token token) override;
    engine::Task<std::vector<BackpackItemData>> GetItemsByCategory(std::string category, int page, Token token,
                                                                   std::vector<std::string> inGalleryItems) override;
    engine::Task<BackpackItemPtr> GetItemById(std::string id, Token token) override;
    engine::Task<BackpackItemPtr> GetMySneakerById(std::string id, Token token) override;
    engine::Task<BackpackItemPtr> GetUserSneakerById(std::string userId, std::string id, Token token) override;
    engine::Task<AvatarItemTemplatesData> GetTemplates(Token token) override;
    engine::Task<InventoryTemplatePtr> GetItemTemplateById(std::string id, Token token) override;
    engine::Task<SpriteSequencePtr> GetIcon(std::string url, Token token) override;
    void ReleaseIcon(const std::string& url) override;
    engine::Task<> SeenItems(SeenAvatarItems seenItems, Token token) override;
    engine::Task<bool> UnseenItems(Token token) override;

    /// Also destroys every picture of the sprite cache.
    void ClearCache();

private:
    /// What lasts for one visit. A read holds on to the one it started with, so a late answer misses the next visit.
    struct Caches {
        std::map<std::string, AvatarItemCategoryData> Categories;
        std::map<std::string, BackpackItemPtr> Items;
        std::optional<AvatarItemsData> FirstItemsPage;
        std::map<std::string, InventoryTemplatePtr> Templates;
        std::optional<AvatarItemTemplatesData> AllTemplates;
        /// By the category's name, with the items that stand in the gallery.
        std::map<std::string, std::vector<BackpackItemData>> Stacks;
    };

    void OnDispose() override;
    void OnExitGallery() { ClearCache(); }
    /// Keeps the pictures, which a visit that is open may show; they go as it ends.
    void OnAccountChanged() { _cached = std::make_shared<Caches>(); }
    /// The backpack holds what the signed-in player has, and a room under edit takes only what its owner has. So while
    /// the loaded room is another player's (see `IGalleryBackendRepository::IsCurrentGalleryAnotherPlayers`), the
    /// backpack's reads are cut short, its card finds no sneaker, and it neither marks nor reports new items.
    void ThrowIfRoomOfAnotherPlayer() const;

    Token Linked(const Token& token) const;
    /// The repository's answer. The repository logs why it has none; but once `visit` is over nobody waits for one,
    /// and the read is cancelled instead of failing.
    template <class T>
    T& Required(const std::shared_ptr<T>& answer, const char* what, const std::shared_ptr<Caches>& visit) const;
    /// All of them, or the failure of an incomplete list.
    const UserSneakers& AllOf(const std::shared_ptr<const UserSneakers>& sneakers,
                              const std::shared_ptr<Caches>& visit) const;
    /// `visit` holds the caches of the visit that asks.
    engine::Task<std::vector<BackpackItemPtr>> ReadSneakers(std::shared_ptr<Caches> visit);
    engine::Task<std::vector<BackpackItemPtr>> ReadCatalogueItems(std::string category, Token token,
                                                                  std::shared_ptr<Caches> visit);

    IBackpackConverter& _backpackConverter;
    IDtoRepository& _dtoRepository;
    ISettingsService& _settingsService;
    IGallerySceneStateController& _gallerySceneStateController;
    ISpriteCache& _spriteCache;
    IRestService& _restService;
    IGalleryBackendRepository& _galleries;
    std::shared_ptr<Caches> _cached = std::make_shared<Caches>();
};

} // namespace velmora
