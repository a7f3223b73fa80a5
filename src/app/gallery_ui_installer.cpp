/*
 * Provides the on-screen interface of the gallery: panels, windows, the debug overlay and sharing.
 * One installer binds fourteen controllers by type, and the other publishes fourteen templates
 * from its fields, one for each controller. The engine fills those fields by the keys in Describe,
 * and a controller then obtains its template through the container by interface. Neither installer
 * refers to the other, so a scene needs both.
 */
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "screens/hud/add_wall_panel.h"
#include "screens/hud/backpack_drop_panel.h"
#include "screens/hud/debug_overlay.h"
#include "screens/hud/editor_panel.h"
#include "screens/hud/error_window.h"
#include "screens/hud/jump_back_panel.h"
#include "screens/hud/placing_item_panel.h"
#include "screens/hud/preview_panel.h"
#include "screens/hud/progress_bar_panel.h"
#include "screens/hud/snapshot_panel.h"
#include "screens/shop/shop_info_panel.h"
#include "screens/shop/shop_info_window.h"
#include "screens/shop/shop_preview_panel.h"
#include "visit/sharing_controller.h"

namespace velmora {

/// Binds the controllers of the gallery's panels, windows and tooltips.
class GalleryUIInstaller final : public engine::Installer {
public:
    // All of these bindings except the last are lazy, so a panel that is never requested costs
    // nothing beyond its entry in the container.
    void InstallBindings(engine::Container& container) override {
        container.Bind<IGalleryPreviewPanelController>().To<GalleryPreviewPanelController>();
        container.Bind<IGalleryEditorPanelController>().To<GalleryEditorPanelController>();
        container.Bind<IGalleryProgressBarPanelController>().To<GalleryProgressBarPanelController>();
        container.Bind<IGalleryPlacingItemPanelController>().To<GalleryPlacingItemPanelController>();
        container.Bind<IGalleryBackpackPanelController>().To<GalleryBackpackPanelController>();
        container.Bind<IGalleryJumpBackPanelController>().To<GalleryJumpBackPanelController>();
        container.Bind<IGalleryAddWallPanelController>().To<GalleryAddWallPanelController>();
        container.Bind<IGalleryShopInfoPanelController>().To<GalleryShopInfoPanelController>();
        container.Bind<IGalleryShopPreviewPanelController>().To<GalleryShopPreviewPanelController>();
        container.Bind<IGalleryShopInfoWindowController>().To<GalleryShopInfoWindowController>();
        container.Bind<IGallerySnapshotPanelController>().To<GallerySnapshotPanelController>();
        // This is a different interface from the IErrorWindowController of the common dialogs, so
        // both can be bound without one replacing the other.
        container.Bind<IGalleryErrorWindowController>().To<GalleryErrorWindowController>();
        container.Bind<IDebugController>().To<DebugController>();
        // Eager creates the sharing controller without a request, so it is present even if no
        // other object depends on it.
        container.Bind<ISharingController>().To<SharingController>().Eager();
    }
};

/// Binds the templates that those controllers clone their views from.
class GalleryUIAssetsInstaller final : public engine::Installer {
public:
    // A new panel needs four entries in this class and one in the installer above: its binding,
    // its key in Describe and its field here, with the header included at the top, and its
    // controller there.
    void InstallBindings(engine::Container& container) override {
        // Some templates are bound as actors and others as views. The suffix is part of the
        // interface's name, so a consumer must ask for IGalleryProgressBarPanelActor and not for a
        // view.
        container.Bind<IGalleryProgressBarPanelActor>().FromInstance(_galleryProgressBarPanelActor);
        container.Bind<IDebugActor>().FromInstance(_debugActor);
        container.Bind<IGalleryPreviewPanelView>().FromInstance(_galleryPreviewPanelView);
        container.Bind<IGalleryEditorPanelView>().FromInstance(_galleryEditorPanelView);
        container.Bind<IGalleryPlacingItemPanelView>().FromInstance(_galleryPlacingItemPanelView);
        container.Bind<IGalleryBackpackPanelView>().FromInstance(_galleryBackpackPanelView);
        container.Bind<IGalleryJumpBackPanelView>().FromInstance(_galleryJumpBackPanelView);
        container.Bind<IGalleryAddWallPanelActor>().FromInstance(_galleryAddWallPanelActor);
        container.Bind<IGalleryShopPreviewPanelView>().FromInstance(_galleryShopPreviewPanelView);
        // The field and its key leave out the word Shop, but the interface and the class have it.
        // A search for the full name will find the type and miss the key.
        container.Bind<IGalleryShopInfoPanelView>().FromInstance(_galleryInfoPanelView);
        container.Bind<IGalleryShopInfoWindowView>().FromInstance(_galleryShopInfoWindowView);
        container.Bind<IGallerySnapshotPanelView>().FromInstance(_gallerySnapshotPanelView);
        // Here the field and its key lack the ending View that the interface carries.
        container.Bind<IGalleryErrorWindowView>().FromInstance(_galleryErrorWindow);
        container.Bind<ISharingWindowView>().FromInstance(_sharingWindowView);
    }

    // None of these fields is marked as required, unlike the settings objects in the other
    // installers. The order of the calls differs from no other list here: bindings, keys and
    // fields run in step, which makes a missing entry easy to spot.
    void Describe(engine::Fields& f) override {
        f("_galleryProgressBarPanelActor", _galleryProgressBarPanelActor);
        f("_debugActor", _debugActor);
        f("_galleryPreviewPanelView", _galleryPreviewPanelView);
        f("_galleryEditorPanelView", _galleryEditorPanelView);
        f("_galleryPlacingItemPanelView", _galleryPlacingItemPanelView);
        f("_galleryBackpackPanelView", _galleryBackpackPanelView);
        f("_galleryJumpBackPanelView", _galleryJumpBackPanelView);
        f("_galleryAddWallPanelActor", _galleryAddWallPanelActor);
        f("_galleryShopPreviewPanelView", _galleryShopPreviewPanelView);
        f("_galleryInfoPanelView", _galleryInfoPanelView);
        f("_galleryShopInfoWindowView", _galleryShopInfoWindowView);
        f("_gallerySnapshotPanelView", _gallerySnapshotPanelView);
        // The key repeats the member's name exactly, as the others do, and not the name of the
        // class, GalleryErrorWindowView.
        f("_galleryErrorWindow", _galleryErrorWindow);
        f("_sharingWindowView", _sharingWindowView);
    }

private:
    // Fields are typed by concrete class, while the bindings above expose interfaces. A
    // replacement class must implement the interface under which its field is bound.
    engine::Ref<GalleryProgressBarPanelActor> _galleryProgressBarPanelActor;
    engine::Ref<DebugActor> _debugActor;
    engine::Ref<GalleryPreviewPanelView> _galleryPreviewPanelView;
    engine::Ref<GalleryEditorPanelView> _galleryEditorPanelView;
    engine::Ref<GalleryPlacingItemPanelView> _galleryPlacingItemPanelView;
    engine::Ref<GalleryBackpackPanelView> _galleryBackpackPanelView;
    engine::Ref<GalleryJumpBackPanelView> _galleryJumpBackPanelView;
    engine::Ref<GalleryAddWallPanelActor> _galleryAddWallPanelActor;
    engine::Ref<GalleryShopPreviewPanelView> _galleryShopPreviewPanelView;
    engine::Ref<GalleryShopInfoPanelView> _galleryInfoPanelView;
    engine::Ref<GalleryShopInfoWindowView> _galleryShopInfoWindowView;
    engine::Ref<GallerySnapshotPanelView> _gallerySnapshotPanelView;
    engine::Ref<GalleryErrorWindowView> _galleryErrorWindow;
    engine::Ref<SharingWindowView> _sharingWindowView;
};

// Both classes are registered, though only the second has fields to fill: the first must also be a
// component to be installed in a scene.
VELMORA_COMPONENT(GalleryUIInstaller);
VELMORA_COMPONENT(GalleryUIAssetsInstaller);

} // namespace velmora
