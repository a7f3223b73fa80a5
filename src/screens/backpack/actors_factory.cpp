/*
 * Lends out the backpack window's tabs and cells from five pools, one for each kind of actor, so
 * that changing a tab or a page can reuse them. Creating takes an actor from its pool, which
 * activates it, and fills it with data; releasing deactivates it and parks it under a common
 * parent. The constructor fills the pools in steps whose number and size come from the settings,
 * and disposal clears them.
 */
#include "screens/backpack/actors_factory.h"

#include "core/commands/instantiate_actor_command.h"
#include "core/game/game_controller.h"
#include "core/settings/settings_service.h"

namespace velmora {

template <class Actor>
BackpackWindowActorsFactory::Pool<Actor> BackpackWindowActorsFactory::MakePool() {
    // The callback holds a reference to the command itself, so the command has to outlive the
    // pools.
    const auto create = [&command = _instantiateActorCommand] { return command.template Execute<Actor>(); };
    const auto lend = [](const engine::Ref<Actor>& actor) { actor->SetActive(true); };
    // The parent is copied into the callback while the pool is being built. `_poolsParent` must
    // therefore stay declared above the pools, since members are initialized in the order of their
    // declaration.
    const auto putAway = [parent = _poolsParent](const engine::Ref<Actor>& actor) {
        actor->SetActive(false);
        actor->SetParent(parent.Get(), false);
    };
    return Pool<Actor>(create, lend, putAway, /*concurrent=*/true);
}

BackpackWindowActorsFactory::BackpackWindowActorsFactory(IInstantiateActorCommand& instantiateActorCommand,
                                                         ISettingsService& settingsService,
                                                         GameController& gameController)
    : _instantiateActorCommand(instantiateActorCommand), _settingsService(settingsService),
      _poolsParent(engine::SceneObject::Create("Backpack items Pool").Transform()),
      _subtypesPool(MakePool<IBackpackSubtypeActor>()), _categoriesPool(MakePool<IBackpackWindowCategoryActor>()),
      _itemsPool(MakePool<IBackpackWindowItemActor>()), _sneakersPool(MakePool<IBackpackWindowSneakerItemActor>()),
      _nftSneakersPool(MakePool<IBackpackWindowSneakerNftItemActor>()) {
    gameController.AddOwnership(this);
    // With 4 steps of 5, each pool is asked for 5 objects four times over. A count of zero leaves
    // the pools empty, to be filled on demand.
    for (int step = 0; step < _settingsService.Gallery().Backpack.PrewarmItemsStepsCount; ++step)
        PrewarmStep();
}

void BackpackWindowActorsFactory::PrewarmStep() {
    const int count = _settingsService.Gallery().Backpack.PrewarmItemsStep;
    _subtypesPool.PreWarm(count);
    _categoriesPool.PreWarm(count);
    _itemsPool.PreWarm(count);
    _sneakersPool.PreWarm(count);
    _nftSneakersPool.PreWarm(count);
}

void BackpackWindowActorsFactory::OnDispose() {
    _subtypesPool.Clear();
    _categoriesPool.Clear();
    _itemsPool.Clear();
    _sneakersPool.Clear();
    _nftSneakersPool.Clear();
}

engine::Ref<IBackpackSubtypeActor>
BackpackWindowActorsFactory::CreateBackpackSubtypeActor(BackpackSubtypeData subtypeData) {
    auto tab = _subtypesPool.Get();
    // A pooled tab may have served another subtype before, so it gets its data on each loan.
    tab->SetData(std::move(subtypeData));
    return tab;
}

void BackpackWindowActorsFactory::ReleaseBackpackSubtypeActor(engine::Ref<IBackpackSubtypeActor> windowItem) {
    _subtypesPool.Release(std::move(windowItem));
}

engine::Ref<IBackpackWindowCategoryActor>
BackpackWindowActorsFactory::CreateBackpackCategoryActor(AvatarItemCategoryData categoryData,
                                                         engine::Ref<engine::ToggleGroup> toggleGroup) {
    auto tab = _categoriesPool.Get();
    tab->SetData(std::move(categoryData), std::move(toggleGroup));
    return tab;
}

void BackpackWindowActorsFactory::ReleaseBackpackCategoryActor(
    engine::Ref<IBackpackWindowCategoryActor> windowCategory) {
    _categoriesPool.Release(std::move(windowCategory));
}

engine::Ref<IBackpackWindowItemActor>
BackpackWindowActorsFactory::CreateBackpackItemActor(const BackpackItemData* itemData, bool showCounter,
                                                     bool setScale) {
    if (!itemData)
        return nullptr;
    // An item without a template counts as a sneaker. The stack must hold at least one item, as
    // its first one decides the kind of cell.
    const bool isSneaker = !itemData->FirstItem()->Template();
    engine::Ref<IBackpackWindowItemActor> cell;
    if (!isSneaker)
        cell = _itemsPool.Get();
    else if (itemData->FirstItem()->IsNft())
        cell = _nftSneakersPool.Get();
    else
        cell = _sneakersPool.Get();
    // Set ahead of `SetData`, so the cell already knows about its counter when it is filled.
    cell->ShowCounter = showCounter;
    cell->SetData(*itemData, _settingsService, setScale && isSneaker);
    return cell;
}

void BackpackWindowActorsFactory::ReleaseBackpackItemActor(engine::Ref<IBackpackWindowItemActor> item) {
    item->ReleaseIcon();
    // The cell's own type decides, as its data is not passed in. The NFT kind is asked for first,
    // so such a cell returns to its pool even if it also answers to the plain sneaker type.
    if (const auto nft = item.As<IBackpackWindowSneakerNftItemActor>())
        _nftSneakersPool.Release(nft);
    else if (const auto sneaker = item.As<IBackpackWindowSneakerItemActor>())
        _sneakersPool.Release(sneaker);
    else
        _itemsPool.Release(item);
}

} // namespace velmora
