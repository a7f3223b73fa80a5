#pragma once

#include "core/ownership/base_service.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/ordered_map.h"
#include "model/wire/catalogue_dto.h"
#include "model/wire/shelf_request.h"
#include "model/wire/sneaker_dto.h"
#include "pictures/sprite_sequence.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

class BackpackSneakersData;
class GameController;
class IGallerySceneStateController;
class IRestService;
class ISettingsService;
class ISpriteCache;
struct ApiConfig;

/// The player's sneakers, in the backend's order.
struct UserSneakers {
    engine::OrderedMap<std::string, std::shared_ptr<UserSneakerDto>> ById;
    /// False when a page failed: these are then only the ones before it, and nothing made of them should be cached.
    bool IsComplete = false;
};

/// How a purchase went. `Unknown` when it failed in a way that may still have been carried out (see `MayHaveLanded`).
enum class PurchaseOutcome { Accepted, Refused, Unknown };

/// Item and sneaker ids by category id.
using ItemsByCategories = engine::OrderedMap<std::string, std::vector<std::string>>;

/// The catalogue and the player's sneakers, cached until the gallery is left; textures stay for the whole run. All of
/// it is the signed-in player's, and is forgotten, pictures aside, when another one signs in or another backend is
/// named. Records are the cached objects themselves. A request belongs to the visit under way and to the account when
/// it is made: the end of either cancels it, and its reply is neither cached nor handed out. A list reply that is
/// handed out always has its list, without null entries.
class IDtoRepository : public virtual IService {
public:
    template <class T>
    using Reply = engine::Task<std::shared_ptr<T>>;
    using Token = engine::CancellationToken;

    // These log a failure, a cancellation too (but by the end of the visit), and answer null; the next call asks
    // again.
    virtual Reply<AvatarItemsDto> GetAvatarItems(Token token) = 0;
    virtual Reply<AvatarItemCategoriesDto> GetAvatarMeItemCategories(Token token) = 0;
    virtual Reply<AvatarItemCategoriesDto> GetAvatarItemCategories(Token token) = 0;
    virtual Reply<AvatarItemTemplatesDto> GetAvatarItemTemplates(Token token) = 0;
    /// Unlike the others, the two reads of one sneaker answer null without a word when they are cancelled, also by
    /// the end of their visit.
    virtual Reply<UserSneakerDto> GetMySneakerById(std::string id, Token token) = 0;
    /// Never cached.
    virtual Reply<UserSneakerDto> GetUserSneakerById(std::string userId, std::string id, Token token) = 0;
    /// One page of the player's items. `categories` are names; an empty list does not filter. A reply that outlives
    /// its visit gives null without a word.
    virtual Reply<AvatarItemsDto> PostAvatarItems(Token token, int page, int pageSize,
                                                  std::vector<std::string> categories,
                                                  std::vector<std::string> brands) = 0;
    /// Never cached.
    virtual Reply<UnseenAvatarItems> GetUnseenAvatarItems(Token token) = 0;

    /// All of them, whatever the arguments say, and never null: a failure is logged and gives an incomplete list, and
    /// so does, without a word, the end of the visit or the account that the load began for.
    virtual Reply<const UserSneakers> GetUserSneakers(Token token, int pageSize, std::string statuses) = 0;
    /// A failure is only logged.
    virtual engine::Task<> PostSeenAvatarItems(SeenAvatarItems seenAvatarItems, Token token) = 0;
    /// Whether the backend agreed, refused, or may have sold the space without an answer.
    virtual engine::Task<PurchaseOutcome> PostPurchaseAddSpace(int segment, std::string galleryId, Token token) = 0;

    // These pass a failure on.
    virtual Reply<AvatarItemDto> GetAvatarItemById(std::string id, Token token) = 0;
    /// From whichever category list was fetched last; null for an id that it lacks.
    virtual Reply<AvatarItemCategoryDto> GetAvatarItemCategoryById(std::string id, Token token) = 0;
    /// An unknown id fails with `std::out_of_range`.
    virtual Reply<AvatarItemTemplateDto> GetAvatarItemTemplateById(std::string id, Token token) = 0;
    /// What stands in no gallery. `inGalleryItems` are removed from the cached lists for the rest of the visit.
    virtual Reply<ItemsByCategories> GetAvatarItemsByCategories(Token token,
                                                                std::vector<std::string> inGalleryItems) = 0;
    virtual engine::Task<engine::TexturePtr> GetTexture2DByUrl(std::string url, Token token) = 0;
    /// See `ISpriteCache`.
    virtual engine::Task<SpriteSequencePtr> GetIconByUrl(std::string url, Token token) = 0;
    virtual void ReleaseIcon(const std::string& url) = 0;
};

class DtoRepository final : public BaseService, public IDtoRepository {
public:
    DtoRepository(IRestService& restService, const ApiConfig& apiConfig, GameController& gameController,
                  ISettingsService& settingsService, IGallerySceneStateController& gallerySceneStateController,
                  ISpriteCache& spriteCache, BackpackSneakersData& backpackSneakersData);

    Reply<AvatarItemsDto> GetAvatarItems(Token token) override;
    Reply<AvatarItemCategoriesDto> GetAvatarMeItemCategories(Token token) override;
    Reply<AvatarItemCategoriesDto> GetAvatarItemCategories(Token token) override;
    Reply<AvatarItemTemplatesDto> GetAvatarItemTemplates(Token token) override;
    Reply<UserSneakerDto> GetMySneakerById(std::string id, Token token) override;
    Reply<UserSneakerDto> GetUserSneakerById(std::string userId, std::string id, Token token) override;
    Reply<AvatarItemsDto> PostAvatarItems(Token token, int page, int pageSize, std::vector<std::string> categories,
                                          std::vector<std::string> brands) override;
    Reply<UnseenAvatarItems> GetUnseenAvatarItems(Token token) override;
    Reply<const UserSneakers> GetUserSneakers(Token token, int pageSize, std::string statuses) override;
    engine::Task<> PostSeenAvatarItems(SeenAvatarItems seenAvatarItems, Token token) override;
    engine::Task<PurchaseOutcome> PostPurchaseAddSpace(int segment, std::string galleryId, Token token) override;
    Reply<AvatarItemDto> GetAvatarItemById(std::string id, Token token) override;
    Reply<AvatarItemCategoryDto> GetAvatarItemCategoryById(std::string id, Token token) override;
    Reply<AvatarItemTemplateDto> GetAvatarItemTemplateById(std::string id, Token token) override;
    Reply<ItemsByCategories> GetAvatarItemsByCategories(Token token, std::vector<std::string> inGalleryItems) override;
    engine::Task<engine::TexturePtr> GetTexture2DByUrl(std::string url, Token token) override;
    engine::Task<SpriteSequencePtr> GetIconByUrl(std::string url, Token token) override;
    void ReleaseIcon(const std::string& url) override;

    /// Also destroys every picture of the sprite cache. Requests under way go on.
    void ClearCache();

private:
    template <class Record>
    using Index = std::unordered_map<std::string, std::shared_ptr<Record>>;

    /// What lasts for one visit.
    struct Caches {
        std::shared_ptr<AvatarItemCategoriesDto> Categories, MeCategories;
        std::shared_ptr<AvatarItemsDto> Items;
        std::shared_ptr<AvatarItemTemplatesDto> Templates;
        std::optional<Index<AvatarItemCategoryDto>> CategoriesMap;
        std::optional<Index<AvatarItemDto>> ItemsMap;
        std::optional<Index<AvatarItemTemplateDto>> TemplatesMap;
        std::unordered_map<PaginationItemKey, std::shared_ptr<AvatarItemsDto>> Pages;
        std::shared_ptr<ItemsByCategories> ByCategories;
        std::shared_ptr<const UserSneakers> Sneakers;
        Index<UserSneakerDto> SneakersById;
    };

    void OnDispose() override;
    void OnExitGallery() { ClearCache(); }
    /// A visit that is open goes on; what it reads from now on is the new player's, and the sprite cache, which holds
    /// its pictures, is cleared as it ends.
    void OnAccountChanged();
    /// The visit under way, which also ends, for the requests made so far, when the account changes.
    Token CurrentVisit() const;

    template <class Dto, class List, class Record>
    Reply<Dto> GetList(std::string endpoint, std::shared_ptr<Dto> Caches::*cache, List Dto::*list,
                       std::optional<Index<Record>> Caches::*index, Token token);
    /// Once `before` has ended. Nothing of it goes on once `visit` is cancelled: no further page is asked for, and what
    /// it read is handed to whoever waits as an incomplete list.
    Reply<const UserSneakers> LoadUserSneakers(Reply<const UserSneakers> before, Token visit);
    /// The visit under way linked with `token` and with this service's lifetime, for a request that starts now. Nobody
    /// wants a reply to a visit that has ended, and it must not stand in the next one's cache: the visit's end
    /// cancels the request, and a reply is kept only while `visit` is not cancelled.
    Token ForVisit(const Token& token, const Token& visit) const;

    IRestService& _restService;
    const ApiConfig& _apiConfig;
    ISettingsService& _settingsService;
    IGallerySceneStateController& _gallerySceneStateController;
    ISpriteCache& _spriteCache;
    BackpackSneakersData& _backpackSneakersData;
    Caches _cached;
    engine::CancellationSource _account;
    std::unordered_map<std::string, engine::TexturePtr> _cachedTextures;
    /// Belongs to the visit and the account of `_sneakersVisit`, and ends with either. The sneakers' asset cannot load
    /// two pages at once, so the next load waits until this one has ended.
    Reply<const UserSneakers> _sneakersLoad;
    Token _sneakersVisit;
};

} // namespace velmora
