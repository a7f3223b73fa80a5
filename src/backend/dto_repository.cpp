/*
 * Reads the catalogue, the player's sneakers and pictures through the REST service and keeps many
 * of the replies for the visit. A cached read looks in `_cached`, takes `CurrentVisit()` before it
 * sends, awaits the reply under `ForVisit`, and tests the visit again before it stores. Taking the
 * visit first ties a reply to the visit and account that asked for it. Leaving the gallery or
 * changing the account replaces `_cached` as a whole.
 */
#include "backend/dto_repository.h"

#include "backend/api_config.h"
#include "backend/backpack_sneakers_data.h"
#include "backend/rest_service.h"
#include "bridge/gallery_scene_state_controller.h"
#include "core/game/game_controller.h"
#include "core/settings/settings_service.h"
#include "engine/base/errors.h"
#include "engine/log/log.h"
#include "model/wire/gallery_instance_dto.h"
#include "pictures/sprite_cache.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

using engine::Task;
template <class T>
using Reply = IDtoRepository::Reply<T>;

constexpr std::string_view InGalleryStatus = "IN_GALLERY";

/// The reply's list without its null entries. A reply that has no list counts as a failed request.
template <class Dto, class List>
auto& ListOf(const std::shared_ptr<Dto>& reply, List Dto::*member) {
    if (!reply || !((*reply).*member))
        throw engine::JsonError("the reply lacks its list");
    auto& list = *((*reply).*member);
    // Edits the reply itself, so the object that is cached and handed out has no null entries and
    // the loops over it can read `record->Id` unchecked.
    std::erase(list, nullptr);
    return list;
}

// `GetList` answers a failure with null instead of throwing, so a lookup by id learns of it from
// the missing index and turns it into an exception.
template <class T>
T& Loaded(std::optional<T>& index, const char* what) {
    if (!index)
        throw engine::InvalidOperation(fmt::format("The {} could not be loaded.", what));
    return *index;
}

} // namespace

DtoRepository::DtoRepository(IRestService& restService, const ApiConfig& apiConfig, GameController& gameController,
                             ISettingsService& settingsService,
                             IGallerySceneStateController& gallerySceneStateController, ISpriteCache& spriteCache,
                             BackpackSneakersData& backpackSneakersData)
    : _restService(restService), _apiConfig(apiConfig), _settingsService(settingsService),
      _gallerySceneStateController(gallerySceneStateController), _spriteCache(spriteCache),
      _backpackSneakersData(backpackSneakersData) {
    gameController.AddOwnership(this);
    _gallerySceneStateController.ExitGallery.Add(this, &DtoRepository::OnExitGallery);
    _restService.AccountChangedEvent.Add(this, &DtoRepository::OnAccountChanged);
}

void DtoRepository::OnDispose() {
    _gallerySceneStateController.ExitGallery.Remove(this, &DtoRepository::OnExitGallery);
    _restService.AccountChangedEvent.Remove(this, &DtoRepository::OnAccountChanged);
    _account.Cancel();
}

void DtoRepository::OnAccountChanged() {
    // The new source is in place before the old one is cancelled, so whatever asks for
    // `CurrentVisit()` in response is tied to the new account.
    std::exchange(_account, engine::CancellationSource()).Cancel();
    _cached = {};
    _cachedTextures.clear();
}

auto DtoRepository::CurrentVisit() const -> Token {
    // Bound to the account source of this moment: a token taken after an await could belong to the
    // next account and would let an old reply through.
    return engine::CancellationSource::Linked({_gallerySceneStateController.VisitToken(), _account.Token()}).Token();
}

void DtoRepository::ClearCache() {
    _cached = {};
    _spriteCache.ClearCache();
}

auto DtoRepository::ForVisit(const Token& token, const Token& visit) const -> Token {
    return engine::CancellationSource::Linked({token, visit, DisposableToken()}).Token();
}

// The four catalogue lists share this; the member pointers choose the cache slot, the list inside
// the reply and the index to fill. A load under way is not recorded, so two calls before the first
// reply send two requests, and the later reply is the one that stays cached.
template <class Dto, class List, class Record>
Reply<Dto> DtoRepository::GetList(std::string endpoint, std::shared_ptr<Dto> Caches::*cache, List Dto::*list,
                                  std::optional<Index<Record>> Caches::*index, Token token) {
    // A hit leaves the index as it is. After `GetAvatarItemCategories` and then
    // `GetAvatarMeItemCategories` have fetched, the shared `CategoriesMap` holds the second list,
    // and a further cached call of the first does not bring its own back.
    if (_cached.*cache)
        co_return _cached.*cache;
    const Token visit = CurrentVisit();
    try {
        const std::shared_ptr<Dto> reply = co_await _restService.GetAsync<Dto>(endpoint, {}, ForVisit(token, visit));
        visit.ThrowIfCanceled();
        Index<Record> byId;
        for (const auto& record : ListOf(reply, list))
            byId[record->Id] = record;
        // Index and list are set with no suspension between them, so a cached list has its index,
        // which `GetAvatarItemById` relies on.
        _cached.*index = std::move(byId);
        co_return _cached.*cache = reply;
    } catch (const std::exception& error) {
        // Tests the visit and not the linked token: a visit that has ended is silent, while a
        // cancellation by the caller's own token is logged.
        if (!visit.IsCanceled())
            engine::LogException(error);
    }
    co_return nullptr;
}

Reply<AvatarItemsDto> DtoRepository::GetAvatarItems(Token token) {
    return GetList(_apiConfig.AvatarItemsEndpoint, &Caches::Items, &AvatarItemsDto::Items, &Caches::ItemsMap, token);
}

Reply<AvatarItemCategoriesDto> DtoRepository::GetAvatarMeItemCategories(Token token) {
    return GetList(_apiConfig.AvatarMeItemCategoriesEndpoint, &Caches::MeCategories,
                   &AvatarItemCategoriesDto::AvatarItemCategories, &Caches::CategoriesMap, token);
}

Reply<AvatarItemCategoriesDto> DtoRepository::GetAvatarItemCategories(Token token) {
    return GetList(_apiConfig.AvatarItemCategoriesEndpoint, &Caches::Categories,
                   &AvatarItemCategoriesDto::AvatarItemCategories, &Caches::CategoriesMap, token);
}

Reply<AvatarItemTemplatesDto> DtoRepository::GetAvatarItemTemplates(Token token) {
    return GetList(_apiConfig.AvatarItemTemplatesEndpoint, &Caches::Templates, &AvatarItemTemplatesDto::Templates,
                   &Caches::TemplatesMap, token);
}

Reply<AvatarItemDto> DtoRepository::GetAvatarItemById(std::string id, Token) {
    // The index counts only when the whole list is cached; until then it may hold just single
    // items that were read below, and each of those is requested again.
    if (_cached.Items && _cached.ItemsMap->contains(id))
        co_return _cached.ItemsMap->at(id);
    const Token visit = CurrentVisit();
    const auto item = co_await _restService.GetAsync<AvatarItemDto>(EndpointFor(_apiConfig.AvatarItemEndpoint, id), {},
                                                                    ForVisit({}, visit));
    visit.ThrowIfCanceled();
    // Adds to the index under the id that was asked for, creating it when no list has been
    // fetched. A later `GetList` replaces the whole index.
    if (item)
        (_cached.ItemsMap ? *_cached.ItemsMap : _cached.ItemsMap.emplace())[id] = item;
    co_return item;
}

Reply<AvatarItemCategoryDto> DtoRepository::GetAvatarItemCategoryById(std::string id, Token token) {
    co_await GetAvatarItemCategories(token);
    const auto& categories = Loaded(_cached.CategoriesMap, "categories");
    co_return categories.contains(id) ? categories.at(id) : nullptr;
}

Reply<AvatarItemTemplateDto> DtoRepository::GetAvatarItemTemplateById(std::string id, Token token) {
    co_await GetAvatarItemTemplates(token);
    const auto& templates = Loaded(_cached.TemplatesMap, "templates");
    if (!templates.contains(id))
        throw std::out_of_range(fmt::format("There is no template \"{}\".", id));
    co_return templates.at(id);
}

Reply<UserSneakerDto> DtoRepository::GetMySneakerById(std::string id, Token token) {
    try {
        if (!_cached.SneakersById.contains(id)) {
            const Token visit = CurrentVisit();
            const auto sneaker = co_await _restService.GetAsync<UserSneakerDto>(
                EndpointFor(_apiConfig.MySneakerByIdEndpoint, id), {}, ForVisit(token, visit));
            visit.ThrowIfCanceled();
            if (sneaker)
                _cached.SneakersById[sneaker->Id] = sneaker;
            // The reply is stored under its own id before this test. If "a" is asked for and "b"
            // comes back, "b" is cached, the mismatch is logged and the caller gets null. Once
            // past the test, `at(id)` finds its entry.
            if (!sneaker || sneaker->Id != id)
                throw engine::JsonError("the reply is not that sneaker");
        }
        co_return _cached.SneakersById.at(id);
    } catch (const engine::OperationCanceled&) {
        // The card that asked has closed.
    } catch (const std::exception& error) {
        engine::LogError("The sneaker {} could not be read: {}", id, error.what());
    }
    co_return nullptr;
}

Reply<UserSneakerDto> DtoRepository::GetUserSneakerById(std::string userId, std::string id, Token token) {
    try {
        const Token visit = CurrentVisit();
        auto sneaker = co_await _restService.GetAsync<UserSneakerDto>(
            EndpointFor(_apiConfig.UserSneakerByIdEndpoint, userId, id), {}, ForVisit(token, visit));
        visit.ThrowIfCanceled();
        co_return sneaker;
    } catch (const engine::OperationCanceled&) {
        // The card that asked has closed.
    } catch (const std::exception& error) {
        engine::LogError("The sneaker {} of {} could not be read: {}", id, userId, error.what());
    }
    co_return nullptr;
}

Reply<AvatarItemsDto> DtoRepository::PostAvatarItems(Token token, int page, int pageSize,
                                                     std::vector<std::string> categories,
                                                     std::vector<std::string> brands) {
    const auto& settings = _settingsService.Repository();
    // One key serves as cache key, request body and query. Sort and item type are read from the
    // settings before the first suspension, so the page is stored under the values it was
    // requested with.
    const PaginationItemKey key{page,
                                pageSize,
                                settings.ItemsSort,
                                {.Price = PriceRangeDto(),
                                 .Brands = std::move(brands),
                                 .Categories = std::move(categories),
                                 .AvatarItemType = settings.ItemsType,
                                 .ShowUnseen = true,
                                 .ShowWorn = true}};
    if (const auto cached = _cached.Pages.find(key); cached != _cached.Pages.end())
        co_return cached->second;
    const Token visit = CurrentVisit();
    try {
        const auto reply = co_await _restService.PostAsync<AvatarItemsDto>(
            _apiConfig.ShelfAvatarItemsEndpoint, key.AvatarItemsRequestDto, key.QueryParams(), ForVisit(token, visit));
        visit.ThrowIfCanceled();
        ListOf(reply, &AvatarItemsDto::Items);
        co_return _cached.Pages[key] = reply;
    } catch (const std::exception& error) {
        if (!visit.IsCanceled())
            engine::LogException(error);
    }
    co_return nullptr;
}

Reply<const UserSneakers> DtoRepository::GetUserSneakers(Token, int, std::string) {
    if (_cached.Sneakers)
        return engine::FromResult(_cached.Sneakers);
    // Callers join a load that is still running for a live visit. One whose visit has ended is not
    // joined, though it may not have finished: it becomes `before` of the new load, which waits
    // for it. A load that finished without filling the cache is tried again.
    if (_sneakersLoad.IsFinished() || _sneakersVisit.IsCanceled()) {
        _sneakersVisit = CurrentVisit();
        _sneakersLoad = LoadUserSneakers(std::exchange(_sneakersLoad, {}), _sneakersVisit);
    }
    return _sneakersLoad;
}

Reply<const UserSneakers> DtoRepository::LoadUserSneakers(Reply<const UserSneakers> before, Token visit) {
    // The asset loads one page at a time, and the load of a visit that has ended stops at its next step.
    co_await before;
    const auto sneakers = std::make_shared<UserSneakers>();
    try {
        co_await engine::WaitUntil(RestService::IsTokenReady, ForVisit({}, visit));
        // `page` grows only after a true answer. With two pages the calls are 0, 1 and 2, and the
        // last answers false. False alone does not prove that everything was read, hence the
        // `IsComplete()` test after the loop.
        for (int page = 0; co_await _backpackSneakersData.SetPage(page, ForVisit({}, visit));)
            ++page;
        if (!_backpackSneakersData.IsComplete())
            throw engine::JsonError("the reply lacks its list of sneakers");
        visit.ThrowIfCanceled();
        sneakers->IsComplete = true;
        // Cached while `ById` is still empty; the loop below fills the same object with no
        // suspension in between, so no other caller sees it unfilled.
        _cached.Sneakers = sneakers;
    } catch (const std::exception& error) {
        if (!visit.IsCanceled())
            engine::LogException(error);
    }
    // Also runs after a failure, so the pages read before it are handed out with `IsComplete`
    // false.
    for (const auto& sneaker : _backpackSneakersData.GetLoadedSneakers())
        sneakers->ById[sneaker->Id] = sneaker;
    co_return sneakers;
}

Reply<ItemsByCategories> DtoRepository::GetAvatarItemsByCategories(Token token,
                                                                   std::vector<std::string> inGalleryItems) {
    const auto isInGallery = [&](const std::string& id) { return std::ranges::count(inGalleryItems, id) > 0; };
    std::shared_ptr<ItemsByCategories> lists = _cached.ByCategories;
    if (!lists) {
        const Token visit = CurrentVisit();
        const auto items = co_await GetAvatarItems(token);
        const auto sneakers = co_await GetUserSneakers({}, 20, "UNBOXED, IN_GALLERY");
        // Both calls above swallow the end of the visit, so it is told apart here from a failed
        // load, which the next test reports.
        visit.ThrowIfCanceled();
        if (!items || !sneakers->IsComplete)
            throw engine::InvalidOperation("The player's items could not be loaded.");

        lists = _cached.ByCategories = std::make_shared<ItemsByCategories>();
        for (const auto& item : *items->Items) {
            if (item->Status != InGalleryStatus && !isInGallery(item->Id))
                (*lists)[item->CategoryId].push_back(item->Id);
        }
        for (const auto& [id, sneaker] : sneakers->ById) {
            if (sneaker->Status != InGalleryStatus)
                (*lists)[sneaker->IsNFT ? "NftSneakerCategory" : "SneakerCategory"].push_back(id);
        }
    }
    // Works on the cached lists themselves. With `[a, b]` cached, a call that names `a` leaves
    // `[b]`, and a later call that names nothing still gets `[b]`. A category that loses its last
    // id stays, with an empty list.
    for (auto& [category, ids] : *lists)
        std::erase_if(ids, isInGallery);
    co_return lists;
}

Reply<UnseenAvatarItems> DtoRepository::GetUnseenAvatarItems(Token token) {
    const Token visit = CurrentVisit();
    try {
        auto reply = co_await _restService.GetAsync<UnseenAvatarItems>(_apiConfig.UnseenAvatarItemsEndpoint, {},
                                                                       ForVisit(token, visit));
        visit.ThrowIfCanceled();
        if (!reply || !reply->AvatarItemIds)
            throw engine::JsonError("the reply lacks its list");
        co_return reply;
    } catch (const std::exception& error) {
        if (!visit.IsCanceled())
            engine::LogException(error);
    }
    co_return nullptr;
}

Task<> DtoRepository::PostSeenAvatarItems(SeenAvatarItems seenAvatarItems, Token token) {
    const Token visit = CurrentVisit();
    try {
        co_await _restService.SendAsync(engine::HttpMethod::Post, _apiConfig.SeenAvatarItemsEndpoint,
                                        engine::WriteJson(seenAvatarItems), {}, ForVisit(token, visit));
    } catch (const std::exception& error) {
        if (!visit.IsCanceled())
            engine::LogException(error);
    }
}

Task<PurchaseOutcome> DtoRepository::PostPurchaseAddSpace(int segment, std::string galleryId, Token token) {
    std::string endpoint;
    try {
        endpoint = EndpointFor(_apiConfig.GallerySpacePurchaseEndpoint, galleryId);
    } catch (const std::invalid_argument&) {
        // Nothing is sent for an id that cannot be part of an address.
        co_return PurchaseOutcome::Refused;
    }
    try {
        // Sent under the caller's `token` alone, so leaving the gallery or changing the account
        // does not cancel a purchase on its way.
        co_await _restService.SendAsync(engine::HttpMethod::Post, std::move(endpoint),
                                        engine::WriteJson(PurchaseAddSpaceDTO{segment}), {}, token);
        co_return PurchaseOutcome::Accepted;
    } catch (const std::exception& error) {
        co_return MayHaveLanded(error) ? PurchaseOutcome::Unknown : PurchaseOutcome::Refused;
    }
}

Task<engine::TexturePtr> DtoRepository::GetTexture2DByUrl(std::string url, Token token) {
    if (const auto cached = _cachedTextures.find(url); cached != _cachedTextures.end())
        co_return cached->second;
    const Token visit = CurrentVisit();
    const engine::TexturePtr texture = co_await _restService.GetTextureAsync(url, ForVisit(token, visit));
    // Although textures outlast a visit, one requested under the old account must not enter the
    // map that `OnAccountChanged` has cleared.
    visit.ThrowIfCanceled();
    co_return _cachedTextures[url] = texture;
}

Task<SpriteSequencePtr> DtoRepository::GetIconByUrl(std::string url, Token token) {
    // Linked to the visit without the account, matching the sprite cache, which a change of
    // account does not clear.
    return _spriteCache.GetSpriteSequence(std::move(url), ForVisit(token, _gallerySceneStateController.VisitToken()));
}

void DtoRepository::ReleaseIcon(const std::string& url) {
    _spriteCache.ReleaseSpriteSequence(url);
}

} // namespace velmora
