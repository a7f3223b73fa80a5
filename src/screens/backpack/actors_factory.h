#pragma once

#include "core/ownership/base_controller.h"
#include "core/pools/object_pool.h"
#include "screens/backpack/category_tab.h"
#include "screens/backpack/sneaker_cell.h"
#include "screens/backpack/subtype_tab.h"

namespace velmora {

class GameController;
class IInstantiateActorCommand;

/// Lends out the backpack's tabs and cells. They come active; the borrower gives each a parent, and removes its own
/// handlers before giving it back.
class IBackpackWindowActorsFactory : public virtual engine::Object {
public:
    /// Adds one step's worth of idle objects to every pool.
    virtual void PrewarmStep() = 0;

    virtual engine::Ref<IBackpackSubtypeActor> CreateBackpackSubtypeActor(BackpackSubtypeData subtypeData) = 0;
    virtual void ReleaseBackpackSubtypeActor(engine::Ref<IBackpackSubtypeActor> windowItem) = 0;
    virtual engine::Ref<IBackpackWindowCategoryActor>
    CreateBackpackCategoryActor(AvatarItemCategoryData categoryData, engine::Ref<engine::ToggleGroup> toggleGroup) = 0;
    virtual void ReleaseBackpackCategoryActor(engine::Ref<IBackpackWindowCategoryActor> windowCategory) = 0;

    /// A filled cell of the kind that fits the stack, or none for null. Only sneakers can be shown large.
    virtual engine::Ref<IBackpackWindowItemActor> CreateBackpackItemActor(const BackpackItemData* itemData,
                                                                          bool showCounter, bool setScale) = 0;
    /// The cell lets go of its picture.
    virtual void ReleaseBackpackItemActor(engine::Ref<IBackpackWindowItemActor> item) = 0;
};

class BackpackWindowActorsFactory final : public BaseController, public IBackpackWindowActorsFactory {
public:
    BackpackWindowActorsFactory(IInstantiateActorCommand& instantiateActorCommand, ISettingsService& settingsService,
                                GameController& gameController);

    void PrewarmStep() override;
    engine::Ref<IBackpackSubtypeActor> CreateBackpackSubtypeActor(BackpackSubtypeData subtypeData) override;
    void ReleaseBackpackSubtypeActor(engine::Ref<IBackpackSubtypeActor> windowItem) override;
    engine::Ref<IBackpackWindowCategoryActor>
    CreateBackpackCategoryActor(AvatarItemCategoryData categoryData,
                                engine::Ref<engine::ToggleGroup> toggleGroup) override;
    void ReleaseBackpackCategoryActor(engine::Ref<IBackpackWindowCategoryActor> windowCategory) override;
    engine::Ref<IBackpackWindowItemActor> CreateBackpackItemActor(const BackpackItemData* itemData, bool showCounter,
                                                                  bool setScale) override;
    void ReleaseBackpackItemActor(engine::Ref<IBackpackWindowItemActor> item) override;

private:
    template <class Actor>
    using Pool = ObjectPool<engine::Ref<Actor>>;

    template <class Actor>
    Pool<Actor> MakePool();
    void OnDispose() override;

    IInstantiateActorCommand& _instantiateActorCommand;
    ISettingsService& _settingsService;
    engine::Ref<engine::Transform> _poolsParent;
    Pool<IBackpackSubtypeActor> _subtypesPool;
    Pool<IBackpackWindowCategoryActor> _categoriesPool;
    Pool<IBackpackWindowItemActor> _itemsPool;
    Pool<IBackpackWindowSneakerItemActor> _sneakersPool;
    Pool<IBackpackWindowSneakerNftItemActor> _nftSneakersPool;
};

} // namespace velmora
