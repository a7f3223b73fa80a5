/*
 * Sets up the backpack in three parts: the factory that pools tabs and cells, the controllers of
 * the two screens, and the assets from which both are made. The factory is created ahead of any
 * request, while the screens wait until they are asked for. All three parts meet through
 * interfaces in the container, so the assets must be bound by the time the factory is built.
 */
#include "core/game/game_controller.h"
#include "core/settings/settings_service.h"
#include "data/backpack/backpack_storage.h"
#include "data/backpack/backpack_subtypes_asset_provider.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "screens/backpack/actors_factory.h"
#include "screens/backpack/backpack_window_controller.h"
#include "screens/backpack/item_info_card_controller.h"
#include "ui/screen/screen_service.h"

namespace velmora {

/// Binds the pools of tabs and cells, which are filled while the gallery loads.
class GalleryBackpackInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        // Eager is what lets the pools fill during loading. A factory made on demand would move
        // that work to the moment when the first screen asks for it.
        container.Bind<IBackpackWindowActorsFactory>().To<BackpackWindowActorsFactory>().Eager();
    }
};

/// Binds the two screens that borrow from those pools.
class GalleryBackpackWindowInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<IBackpackWindowController>().To<BackpackWindowController>();
        // The interface speaks of a window and the class of a card window. The matching template
        // is bound below as IGalleryItemInfoCardView.
        container.Bind<IGalleryItemInfoWindowController>().To<GalleryItemInfoCardWindowController>();
    }
};

/// Binds the subtypes' icons, and the templates of the window, its tabs and cells, and the card.
class GalleryBackpackUIAssetsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        // GallerySceneController takes this same interface and calls Init on it in its
        // constructor, so the binding has to be in place before that controller is made.
        container.Bind<IBackpackSubtypesAssetProvider>().FromInstance(_backpackSubtypesAssetProvider);
        container.Bind<IBackpackSubtypeActor>().FromInstance(_backpackSubtypeActor);
        container.Bind<IBackpackWindowCategoryActor>().FromInstance(_backpackWindowCategoryActor);
        container.Bind<IBackpackWindowView>().FromInstance(_backpackWindowView);
        // The three kinds of item cell have an interface each, because the container tells
        // bindings apart by type. Under one common interface, a request could not say which cell
        // it wants.
        container.Bind<IBackpackWindowSneakerItemActor>().FromInstance(_backpackWindowSneakerItemActor);
        container.Bind<IBackpackWindowSneakerNftItemActor>().FromInstance(_backpackWindowSneakerNftItemActor);
        container.Bind<IBackpackWindowItemActor>().FromInstance(_backpackWindowItemActor);
        container.Bind<IGalleryItemInfoCardView>().FromInstance(_galleryItemInfoCardView);
    }

    void Describe(engine::Fields& f) override {
        // The icons are marked as required. The templates after them are not.
        f.Required("_backpackSubtypesAssetProvider", _backpackSubtypesAssetProvider);
        f("_backpackSubtypeActor", _backpackSubtypeActor);
        f("_backpackWindowCategoryActor", _backpackWindowCategoryActor);
        f("_backpackWindowView", _backpackWindowView);
        f("_backpackWindowSneakerItemActor", _backpackWindowSneakerItemActor);
        f("_backpackWindowSneakerNftItemActor", _backpackWindowSneakerNftItemActor);
        f("_backpackWindowItemActor", _backpackWindowItemActor);
        f("_galleryItemInfoCardView", _galleryItemInfoCardView);
    }

private:
    // Held by shared_ptr, as the settings in the other installers are, and not by engine::Ref like
    // the templates.
    std::shared_ptr<BackpackSubtypesAssetProvider> _backpackSubtypesAssetProvider;
    engine::Ref<BackpackSubtypeActor> _backpackSubtypeActor;
    engine::Ref<BackpackWindowCategoryActor> _backpackWindowCategoryActor;
    engine::Ref<BackpackWindowView> _backpackWindowView;
    engine::Ref<BackpackWindowSneakerItemActor> _backpackWindowSneakerItemActor;
    engine::Ref<BackpackWindowSneakerNftItemActor> _backpackWindowSneakerNftItemActor;
    engine::Ref<BackpackWindowItemActor> _backpackWindowItemActor;
    engine::Ref<GalleryItemInfoCardView> _galleryItemInfoCardView;
};

VELMORA_COMPONENT(GalleryBackpackInstaller);
VELMORA_COMPONENT(GalleryBackpackWindowInstaller);
VELMORA_COMPONENT(GalleryBackpackUIAssetsInstaller);

} // namespace velmora
