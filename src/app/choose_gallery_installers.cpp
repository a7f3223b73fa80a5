#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "screens/shop/shop_window.h"

namespace velmora {

/// Binds the controllers of the chooser's screens.
class ChooseGalleryUIInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<IGalleryShopWindowController>().To<GalleryShopWindowController>();
    }
};

/// Binds the templates that the chooser's screens clone their views from.
class ChooseGalleryAssetsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<IGalleryShopWindowView>().FromInstance(_galleryShopWindowView);
        container.Bind<IGalleryShopWindowTileActor>().FromInstance(_galleryShopWindowTileActor);
    }

    void Describe(engine::Fields& f) override {
        f("_galleryShopWindowView", _galleryShopWindowView);
        f("_galleryShopWindowTileActor", _galleryShopWindowTileActor);
    }

private:
    engine::Ref<GalleryShopWindowView> _galleryShopWindowView;
    engine::Ref<GalleryShopWindowTileActor> _galleryShopWindowTileActor;
};

VELMORA_COMPONENT(ChooseGalleryUIInstaller);
VELMORA_COMPONENT(ChooseGalleryAssetsInstaller);

} // namespace velmora
