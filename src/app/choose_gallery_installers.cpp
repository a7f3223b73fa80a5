/*
 * Fills the dependency container for the gallery chooser through three installers. One publishes
 * the view templates and tooltip settings it holds in its fields, one binds the scene's
 * controller, and one binds the controllers of the screens. Describe pairs the fields with string
 * keys so that the engine can fill them, and InstallBindings then offers what they hold under the
 * types that consumers request. The two controller installers have no fields, because they name
 * types and leave construction to the container.
 */
#include "core/settings/tooltip_data.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "screens/chooser/choose_gallery_preferences_window_controller.h"
#include "screens/chooser/choose_gallery_preferences_window_view.h"
#include "screens/chooser/choose_gallery_scene_root.h"
#include "screens/chooser/choose_gallery_visibility_popup_controller.h"
#include "screens/chooser/choose_gallery_visibility_popup_variant.h"
#include "screens/chooser/choose_gallery_visibility_popup_view.h"
#include "screens/chooser/choose_gallery_window_controller.h"
#include "screens/chooser/choose_gallery_window_tile.h"
#include "screens/chooser/choose_gallery_window_view.h"
#include "screens/shop/shop_window.h"
#include "ui/tooltips/choose_gallery_tooltip.h"

// The gallery chooser's scene installs these; no visit loads that scene.

namespace velmora {

/// Binds the templates that the chooser's screens clone their views from, and the introduction's pages.
class ChooseGalleryAssetsInstaller final : public engine::Installer {
public:
    // Most bindings put an interface in front of an object held by this installer, so a consumer
    // need not name the concrete class. The tooltip settings are bound under their own type,
    // ChooseGalleryTooltipsConfig.
    void InstallBindings(engine::Container& container) override {
        container.Bind<IChooseGalleryVisibilityPopupView>().FromInstance(_chooseGalleryVisibilityPopupView);
        container.Bind<IChooseGalleryVisibilityPopupVariantActor>().FromInstance(
            _chooseGalleryVisibilityPopupVariantActor);
        container.Bind<IChooseGalleryPreferencesWindowView>().FromInstance(_chooseGalleryPreferencesWindowView);
        container.Bind<IChooseGalleryWindowView>().FromInstance(_chooseGalleryWindowView);
        container.Bind<IChooseGalleryWindowTileActor>().FromInstance(_chooseGalleryWindowWindowTile);
        container.Bind<IChooseGalleryTooltipView>().FromInstance(_chooseGalleryTooltipView);
        container.Bind<ChooseGalleryTooltipsConfig>().FromInstance(_chooseGalleryTooltipsConfig);
        // The shop window's templates belong with the chooser's because ChooseGalleryUIInstaller
        // binds the shop window's controller too.
        container.Bind<IGalleryShopWindowTileActor>().FromInstance(_galleryShopWindowTileActor);
        container.Bind<IGalleryShopWindowView>().FromInstance(_galleryShopWindowView);
    }

    // The keys are plain strings, so renaming a member does not change its key. Changing a key
    // would part the field from any data stored under the old one.
    void Describe(engine::Fields& f) override {
        f("_chooseGalleryWindowView", _chooseGalleryWindowView);
        f("_chooseGalleryWindowWindowTile", _chooseGalleryWindowWindowTile);
        // The settings go through Required, while the view templates use the plain call.
        f.Required("_chooseGalleryTooltipsConfig", _chooseGalleryTooltipsConfig);
        f("_chooseGalleryTooltipView", _chooseGalleryTooltipView);
        f("_chooseGalleryPreferencesWindowView", _chooseGalleryPreferencesWindowView);
        f("_chooseGalleryVisibilityPopupVariantActor", _chooseGalleryVisibilityPopupVariantActor);
        f("_chooseGalleryVisibilityPopupView", _chooseGalleryVisibilityPopupView);
        f("_galleryShopWindowTileActor", _galleryShopWindowTileActor);
        f("_galleryShopWindowView", _galleryShopWindowView);
    }

private:
    engine::Ref<ChooseGalleryWindowView> _chooseGalleryWindowView;
    engine::Ref<ChooseGalleryWindowWindowTileActor> _chooseGalleryWindowWindowTile;
    // Shared ownership keeps the settings alive while this installer or any other holder has a
    // copy. The templates are held by engine::Ref instead.
    std::shared_ptr<ChooseGalleryTooltipsConfig> _chooseGalleryTooltipsConfig;
    engine::Ref<ChooseGalleryTooltipView> _chooseGalleryTooltipView;
    engine::Ref<ChooseGalleryPreferencesWindowView> _chooseGalleryPreferencesWindowView;
    engine::Ref<ChooseGalleryVisibilityPopupVariantActor> _chooseGalleryVisibilityPopupVariantActor;
    engine::Ref<ChooseGalleryVisibilityPopupView> _chooseGalleryVisibilityPopupView;
    engine::Ref<GalleryShopWindowTileActor> _galleryShopWindowTileActor;
    engine::Ref<GalleryShopWindowView> _galleryShopWindowView;
};

/// Binds the controller of the chooser's scene.
class ChooseGalleryInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        // No interface stands in front of this controller, so whatever resolves it must ask for
        // the concrete class.
        container.Bind<ChooseGallerySceneController>().To<ChooseGallerySceneController>();
    }
};

/// Binds the controllers of the chooser's screens, each made when it is first asked for.
class ChooseGalleryUIInstaller final : public engine::Installer {
public:
    // A controller that takes a view can be built only if the bindings of
    // ChooseGalleryAssetsInstaller are within reach of the same container.
    void InstallBindings(engine::Container& container) override {
        container.Bind<IChooseGalleryWindowController>().To<ChooseGalleryWindowController>();
        container.Bind<IChooseGalleryPreferencesWindowController>().To<ChooseGalleryPreferencesWindowController>();
        container.Bind<IGalleryShopWindowController>().To<GalleryShopWindowController>();
        container.Bind<IChooseGalleryVisibilityPopupController>().To<ChooseGalleryVisibilityPopupController>();
        container.Bind<IChooseGalleryTooltipController>().To<ChooseGalleryTooltipController>();
    }
};

// The macro takes one class at a time, so a new installer needs a line of its own here.
VELMORA_COMPONENT(ChooseGalleryAssetsInstaller);
VELMORA_COMPONENT(ChooseGalleryInstaller);
VELMORA_COMPONENT(ChooseGalleryUIInstaller);

} // namespace velmora
