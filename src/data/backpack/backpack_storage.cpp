/*
 * Serves the player's categories, items, sneakers and templates from caches that last for one
 * visit. A typical read takes hold of the current caches, returns what they hold, or else asks the
 * DTO repository, has the converter turn the answer into view data and stores that. Because the
 * caches are replaced and not emptied when a visit ends, each read must take its pointer before
 * the first suspension and use that pointer to the end. Categories and items merge two sources,
 * the catalogue and the sneakers, into one result. Icons go straight to the sprite cache.
 */
#include "data/backpack/backpack_storage.h"

#include "backend/dto_repository.h"
#include "backend/rest_service.h"
#include "bridge/gallery_scene_state_controller.h"
#include "core/game/game_controller.h"
#include "core/settings/settings_service.h"
#include "data/backpack/backpack_converter.h"
#include "engine/async/when.h"
#include "engine/base/errors.h"
#include "model/gallery_backend_repository.h"
#include "pictures/sprite_cache.h"

#include <algorithm>

namespace velmora {
namespace {

using engine::Task;

/// Later items of a category cannot be reached.
constexpr int CataloguePageSize = 20;

// Makes a backend-like record for a category the backend does not list. Id and name are the same
// text, so placed sneakers are counted under that name too. The record passes the same type filter
// as the others, so it shows up only while the configured items type is "GALLERY".
std::shared_ptr<AvatarItemCategoryDto> SneakerCategory(const char* name, const char* title, int order, int count) {
    return std::make_shared<AvatarItemCategoryDto>(AvatarItemCategoryDto{.Id = name,
                                                                         .Name = name,
                                                                         .DisplayName = title,
                                                                         .Order = order,
                                                                         .Subtype = "SNEAKERS",
                                                                         .Type = "GALLERY",
                                                                         .MandatoryStrategy = "AlWAYS",
                                                                         .ItemsCount = count});
}

/// One stack for each template, in the order of their first items.
std::vector<BackpackItemData> StacksOf(const std::vector<BackpackItemPtr>& items) {
    // Items A1, B1, A2 of templates A and B give two stacks, A1 with A2 and then B1. A plain
    // sorted map would order the stacks by template id instead.
    engine::OrderedMap<std::string, std::vector<BackpackItemPtr>> byTemplate;
    for (const BackpackItemPtr& item : items)
        byTemplate[item->TemplateId()].push_back(item);
    std::vector<BackpackItemData> stacks;
    for (auto& [templateId, group] : byTemplate)
        stacks.emplace_back(std::move(group));
    return stacks;
}

} // namespace

// The game controller is used only here and not kept. The other services are held by reference and
// must outlive the storage.
BackpackStorage::BackpackStorage(IDtoRepository& dtoRepository, IBackpackConverter& backpackConverter,
                                 GameController& gameController, ISettingsService& settingsService,
                                 IGallerySceneStateController& gallerySceneStateController, ISpriteCache& spriteCache,
                                 IRestService& restService, IGalleryBackendRepository& galleries)
    : _backpackConverter(backpackConverter), _dtoRepository(dtoRepository), _settingsService(settingsService),
      _gallerySceneStateController(gallerySceneStateController), _spriteCache(spriteCache), _restService(restService),
      _galleries(galleries) {
    gameController.AddOwnership(this);
    // Both handlers replace the caches. Each subscription made here needs its counterpart in
    // OnDispose, or the event would call into a destroyed object.
    _gallerySceneStateController.ExitGallery.Add(this, &BackpackStorage::OnExitGallery);
    _restService.AccountChangedEvent.Add(this, &BackpackStorage::OnAccountChanged);
}

void BackpackStorage::OnDispose() {
    _gallerySceneStateController.ExitGallery.Remove(this, &BackpackStorage::OnExitGallery);
    _restService.AccountChangedEvent.Remove(this, &BackpackStorage::OnAccountChanged);
}

// Ends the read as a cancellation and not as an error. The coroutines call it first, before any
// request goes out.
void BackpackStorage::ThrowIfRoomOfAnotherPlayer() const {
    if (_galleries.IsCurrentGalleryAnotherPlayers())
        throw engine::OperationCanceled();
}

void BackpackStorage::ClearCache() {
    _spriteCache.ClearCache();
    // A new object, not a cleared one: reads under way still hold the old caches and go on writing
    // there, and Required tells by the changed pointer that their visit is over.
    _cached = std::make_shared<Caches>();
}

// The result is cancelled as soon as the caller, the disposal of this service or the end of the
// visit cancels. The visit's token is fetched at the moment of the call.
engine::CancellationToken BackpackStorage::Linked(const Token& token) const {
    // What the backpack asks for belongs to the visit under way, whoever asks.
    return engine::CancellationSource::Linked({token, DisposableToken(), _gallerySceneStateController.VisitToken()})
        .Token();
}

// Returns a reference into the object behind the pointer, so the caller must keep the answer alive
// for as long as it uses the result.
template <class T>
T& BackpackStorage::Required(const std::shared_ptr<T>& answer, const char* what,
                             const std::shared_ptr<Caches>& visit) const {
    // An answer that did arrive is handed out even if the visit has ended meanwhile; what the
    // caller then stores goes into the old caches.
    if (answer)
        return *answer;
    if (visit != _cached)
        throw engine::OperationCanceled();
    throw std::runtime_error(std::string(what) + " could not be loaded.");
}

const UserSneakers& BackpackStorage::AllOf(const std::shared_ptr<const UserSneakers>& sneakers,
                                           const std::shared_ptr<Caches>& visit) const {
    // An incomplete list is passed on as null and so fails or cancels exactly like a missing
    // answer. This keeps partial counts and partial stacks out of the caches.
    return Required(sneakers->IsComplete ? sneakers : nullptr, "The sneakers", visit);
}

// Categories

Task<AvatarItemCategoriesData> BackpackStorage::GetCategories(Token token, CategoryCounts inGalleryItems) {
    ThrowIfRoomOfAnotherPlayer();
    const std::shared_ptr<Caches> cached = _cached;
    const auto categoriesRead = _dtoRepository.GetAvatarMeItemCategories(Linked(token));
    const auto sneakersRead = _dtoRepository.GetUserSneakers(token, 10000, "UNBOXED, IN_GALLERY");
    // Waits for both requests together, so the results below are ready to be read without a
    // further wait.
    co_await engine::WhenAll(categoriesRead, sneakersRead);

    // A copy, because the two sneaker categories are added to it below and must not end up in the
    // repository's answer.
    AvatarItemCategoriesDto categories = Required(categoriesRead.Result(), "The categories", cached);
    int plain = 0, nft = 0;
    // The conditional picks the counter to raise: of 5 sneakers with 2 NFTs, plain ends at 3 and
    // nft at 2.
    for (const auto& [id, sneaker] : AllOf(sneakersRead.Result(), cached).ById)
        ++(sneaker->IsNFT ? nft : plain);
    categories.AvatarItemCategories->push_back(SneakerCategory(SneakerCategoryName, "Sneakers", 1, plain));
    categories.AvatarItemCategories->push_back(SneakerCategory(NftSneakerCategoryName, "NFT Sneakers", 2, nft));

    AvatarItemCategoriesData data =
        _backpackConverter.AvatarItemCategoriesToData(categories, Linked(token), inGalleryItems);
    // Stored for GetCategoryById, with the counts already lowered by what this call was told is
    // placed. A later call overwrites them with its own figures.
    for (const auto& [subtype, list] : data.Categories) {
        for (const AvatarItemCategoryData& category : list)
            cached->Categories[category.Id] = category;
    }
    co_return data;
}

Task<std::vector<BackpackSubtypeData>> BackpackStorage::GetSubTypes(Token token, CategoryCounts inGalleryItems) {
    const AvatarItemCategoriesData data = co_await GetCategories(token, std::move(inGalleryItems));
    std::vector<BackpackSubtypeData> subtypes;
    for (const auto& [name, categories] : data.Categories) {
        // The reference is valid only until the next emplace_back may move the vector, so it must
        // not be used beyond this pass of the loop.
        BackpackSubtypeData& subtype = subtypes.emplace_back(BackpackSubtypeData{.Id = name, .DisplayName = name});
        for (const AvatarItemCategoryData& category : categories) {
            subtype.Categories.push_back(category.Id);
            // Sums the lowered counts: categories with 4 and 7 items left give a subtype of 11.
            subtype.ItemsCount += category.ItemsCount;
        }
    }
    co_return subtypes;
}

Task<AvatarItemCategoriesData> BackpackStorage::GetCategoriesWithItems(Token) {
    // This method is no coroutine, so the exception leaves the call itself and not the task when
    // it is awaited.
    throw engine::NotImplemented();
}

Task<AvatarItemCategoryData> BackpackStorage::GetCategoryById(std::string id, Token token) {
    const std::shared_ptr<Caches> cached = _cached;
    // Needs no room check, since a category says nothing of what a player owns. After
    // GetCategories the entry is usually there and no request is made.
    if (!cached->Categories.contains(id)) {
        const auto record = co_await _dtoRepository.GetAvatarItemCategoryById(id, Linked(token));
        const AvatarItemCategoryData category =
            _backpackConverter.AvatarItemCategoryToData(Required(record, "The category", cached), Linked(token));
        // Stored under the id in the record, while the lookup below uses the id asked for; it
        // relies on the two being equal.
        cached->Categories[category.Id] = category;
    }
    co_return cached->Categories.at(id);
}

// Items

Task<std::vector<BackpackItemData>> BackpackStorage::GetItemsByCategory(std::string category, int, Token token,
                                                                        std::vector<std::string> inGalleryItems) {
    ThrowIfRoomOfAnotherPlayer();
    const std::shared_ptr<Caches> cached = _cached;
    // Asks whether there is an entry, not whether it has stacks, so a category found empty is
    // remembered too and not read again in this visit.
    if (!cached->Stacks.contains(category)) {
        std::vector<BackpackItemPtr> items;
        if (category == SneakerCategoryName || category == NftSneakerCategoryName) {
            items = co_await ReadSneakers(cached);
            // ReadSneakers returns both kinds, whichever was asked for; the other kind is dropped
            // here. The comparison works because the converter puts the category's name into a
            // sneaker's category id.
            std::erase_if(items, [&](const BackpackItemPtr& sneaker) { return sneaker->CategoryId() != category; });
        } else {
            items = co_await ReadCatalogueItems(category, token, cached);
        }
        // Of two reads that overlap, the first to finish counts.
        cached->Stacks.try_emplace(category, StacksOf(items));
    }
    // The cache keeps the full stacks and placed items are taken out for each call. An item taken
    // back from the gallery thus reappears without a new request.
    co_return StacksWithout(cached->Stacks.at(category), inGalleryItems);
}

Task<std::vector<BackpackItemPtr>> BackpackStorage::ReadSneakers(std::shared_ptr<Caches> visit) {
    const RepositorySettings& settings = _settingsService.Repository();
    // Uses only the token of this service, so a caller that gives up does not cancel the request.
    // If the visit ends first, a missing answer is turned into a cancellation by AllOf.
    const auto records =
        co_await _dtoRepository.GetUserSneakers(DisposableToken(), settings.PageSize, settings.SneakerStatuses);
    std::vector<BackpackItemPtr> sneakers;
    for (const auto& [id, record] : AllOf(records, visit).ById)
        sneakers.push_back(_backpackConverter.UserSneakerToData(*record, DisposableToken()));
    co_return sneakers;
}

Task<std::vector<BackpackItemPtr>> BackpackStorage::ReadCatalogueItems(std::string category, Token token,
                                                                       std::shared_ptr<Caches> visit) {
    const auto unseenRead = _dtoRepository.GetUnseenAvatarItems(token);
    const auto pageRead = _dtoRepository.PostAvatarItems(token, 0, CataloguePageSize, {category}, {});
    // The item records do not say whether they were seen, so the list of unseen ids is fetched
    // alongside the page.
    co_await engine::WhenAll(unseenRead, pageRead);

    const AvatarItemsDto page = Required(pageRead.Result(), "The items", visit);
    std::vector<BackpackItemPtr> items;
    for (const auto& record : *page.Items) {
        // Checked inside the loop, so an empty page succeeds even without the list of unseen
        // items; with at least one item the list is required.
        const auto& unseenIds = *Required(unseenRead.Result(), "The list of unseen items", visit).AvatarItemIds;
        // An item is seen when its id is not in the unseen list: with 7 and 9 unseen, item 8
        // counts as seen.
        const bool seen = std::ranges::find(unseenIds, record->Id) == unseenIds.end();
        // Items that cannot be placed come back null and are left out, so the stacks hold no null
        // items.
        if (BackpackItemPtr item = co_await _backpackConverter.AvatarItemToData(*record, token, seen))
            items.push_back(std::move(item));
    }
    co_return items;
}

Task<AvatarItemsData> BackpackStorage::GetItems(int page, Token token) {
    ThrowIfRoomOfAnotherPlayer();
    const std::shared_ptr<Caches> cached = _cached;
    // Once a page is stored it answers all further calls of the visit, whatever page they name.
    if (cached->FirstItemsPage)
        co_return *cached->FirstItemsPage;

    const auto records =
        co_await _dtoRepository.PostAvatarItems(Linked(token), page, _settingsService.Repository().PageSize, {}, {});
    AvatarItemsData data =
        co_await _backpackConverter.AvatarItemsToData(Required(records, "The items", cached), Linked(token));
    std::vector<BackpackItemPtr> sneakers = co_await ReadSneakers(cached);
    // Asked again because another call may have finished during the waits above. Its page then
    // stands, and this one's data is dropped before it touches the item and stack caches.
    if (cached->FirstItemsPage)
        co_return *cached->FirstItemsPage;
    // All sneakers go under the plain category's name here, NFT ones included. The stacks below go
    // by each item's category id and so keep the two kinds apart.
    data.Items[SneakerCategoryName] = std::move(sneakers);

    std::map<std::string, std::vector<BackpackItemData>> stacks;
    for (const auto& [category, items] : data.Items) {
        for (const BackpackItemPtr& item : items) {
            // Lets GetItemById and GetMySneakerById find these items without a request.
            cached->Items[item->Id()] = item;
            stacks[item->CategoryId()].emplace_back(item);
        }
    }
    // A category that was read before keeps its stacks, and does not get its items twice.
    cached->Stacks.merge(stacks);
    // Moves the data into the cache and returns a copy of it, so a caller can change its result
    // without changing the cached page.
    co_return *(cached->FirstItemsPage = std::move(data));
}

Task<BackpackItemPtr> BackpackStorage::GetItemById(std::string id, Token token) {
    const std::shared_ptr<Caches> cached = _cached;
    if (!cached->Items.contains(id)) {
        const auto record = co_await _dtoRepository.GetAvatarItemById(id, Linked(token));
        // The unseen list is not consulted for a single item; it is always marked as seen.
        const BackpackItemPtr item =
            co_await _backpackConverter.AvatarItemToData(Required(record, "The item", cached), Linked(token), true);
        // A null result for an item that cannot be placed is stored as well, so the same id is not
        // requested again in this visit.
        cached->Items[record->Id] = item;
    }
    co_return cached->Items.at(id);
}

Task<BackpackItemPtr> BackpackStorage::GetMySneakerById(std::string id, Token token) {
    if (_galleries.IsCurrentGalleryAnotherPlayers())
        co_return nullptr;
    // Sneakers share the item cache with catalogue items, so one already loaded by GetItems is
    // found here.
    const std::shared_ptr<Caches> cached = _cached;
    if (!cached->Items.contains(id)) {
        const auto record = co_await _dtoRepository.GetMySneakerById(id, Linked(token));
        // Leaves before anything is stored, so a failed request is not remembered and the next
        // call asks again. Required is not used, as it would throw.
        if (!record)
            co_return nullptr;
        cached->Items[record->Id] = _backpackConverter.UserSneakerToData(*record, Linked(token));
    }
    co_return cached->Items.at(id);
}

Task<BackpackItemPtr> BackpackStorage::GetUserSneakerById(std::string userId, std::string id, Token token) {
    // Neither checked against the loaded room nor cached: the sneaker may be another player's and
    // must not mix with the signed-in player's items.
    const auto record = co_await _dtoRepository.GetUserSneakerById(userId, id, Linked(token));
    co_return record ? _backpackConverter.UserSneakerToData(*record, Linked(token)) : nullptr;
}

// Templates

Task<AvatarItemTemplatesData> BackpackStorage::GetTemplates(Token token) {
    const std::shared_ptr<Caches> cached = _cached;
    if (!cached->AllTemplates) {
        const auto records = co_await _dtoRepository.GetAvatarItemTemplates(Linked(token));
        // Stored only once the whole list is converted, so a failure halfway leaves the cache
        // unset.
        cached->AllTemplates = co_await _backpackConverter.AvatarItemTemplatesToData(
            Required(records, "The templates", cached), Linked(token));
    }
    co_return *cached->AllTemplates;
}

Task<InventoryTemplatePtr> BackpackStorage::GetItemTemplateById(std::string id, Token token) {
    const std::shared_ptr<Caches> cached = _cached;
    if (!cached->Templates.contains(id)) {
        const auto record = co_await _dtoRepository.GetAvatarItemTemplateById(id, Linked(token));
        const InventoryTemplatePtr data = co_await _backpackConverter.AvatarItemTemplateToData(
            Required(record, "The template", cached), Linked(token));
        // If two calls for one id overlap, the first entry stays and both return the same
        // template. These entries are separate from the full list of GetTemplates, which does not
        // fill them.
        cached->Templates.try_emplace(id, data);
    }
    co_return cached->Templates.at(id);
}

// Icons and seen marks

Task<SpriteSequencePtr> BackpackStorage::GetIcon(std::string url, Token token) {
    // With the linked token, leaving the gallery also cancels an icon that is still loading.
    return _spriteCache.GetSpriteSequence(std::move(url), Linked(token));
}

void BackpackStorage::ReleaseIcon(const std::string& url) {
    _spriteCache.ReleaseSpriteSequence(url);
}

Task<> BackpackStorage::SeenItems(SeenAvatarItems seenItems, Token token) {
    // In another player's room nothing is sent, and the caller gets a finished task.
    if (_galleries.IsCurrentGalleryAnotherPlayers())
        return {};
    // Passes on the caller's token alone, so the end of the visit does not by itself cancel the
    // marking.
    return _dtoRepository.PostSeenAvatarItems(std::move(seenItems), token);
}

Task<bool> BackpackStorage::UnseenItems(Token token) {
    if (_galleries.IsCurrentGalleryAnotherPlayers())
        co_return false;
    const auto unseen = co_await _dtoRepository.GetUnseenAvatarItems(token);
    // A missing answer or a missing list counts as unseen items; only a list that arrived empty
    // gives false.
    co_return !unseen || !unseen->AvatarItemIds || !unseen->AvatarItemIds->empty();
}

} // namespace velmora
