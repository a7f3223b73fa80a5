/*
 * Brings the gallery's guides popup and its tooltips into the container from a single installer.
 * Controllers are bound by type and built on demand, while templates and texts come from fields
 * that the engine fills by the keys in Describe. Keeping both halves in one class means that a
 * scene with this installer has the templates wherever it has the controllers.
 */
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "model/gallery_backend_repository.h"
#include "ui/dialogs/gallery_guides_popup.h"
#include "ui/screen/screen_service.h"
#include "ui/tooltips/gallery_introduce_tooltip.h"
#include "ui/tooltips/tutorial_tooltips.h"

namespace velmora {

/// Binds the gallery's guides and tooltips, with their templates.
class GalleryHelpInstaller final : public engine::Installer {
public:
    // The order of these calls carries no dependency: a controller bound by type needs its view
    // when it is built, not when it is bound. That is why the controllers may come before the
    // templates.
    void InstallBindings(engine::Container& container) override {
        container.Bind<IGalleryGuidesPopupController>().To<GalleryGuidesPopupController>();
        container.Bind<IGalleryIntroduceTooltipController>().To<GalleryIntroduceTooltipController>();
        container.Bind<IGraffitiTooltipController>().To<GraffitiTooltipController>();
        container.Bind<INicheStretchTooltipController>().To<NicheStretchTooltipController>();
        container.Bind<IScaleRoomTooltipController>().To<ScaleRoomTooltipController>();
        container.Bind<ISwitchingGalleriesTooltipController>().To<SwitchingGalleriesTooltipController>();
        container.Bind<ISnapshotTooltipController>().To<SnapshotTooltipController>();

        // Each of the seven controllers above has one view here. For example,
        // GraffitiTooltipController goes with the template that is read under the key
        // _graffitiTooltipView and offered as IGraffitiTooltipView.
        container.Bind<IGalleryGuidesPopupView>().FromInstance(_galleryGuidesPopupView);
        container.Bind<IGalleryIntroduceTooltipView>().FromInstance(_galleryIntroduceTooltipView);
        container.Bind<IGraffitiTooltipView>().FromInstance(_graffitiTooltipView);
        container.Bind<INicheStretchTooltipView>().FromInstance(_nicheStretchTooltipView);
        container.Bind<IScaleRoomTooltipView>().FromInstance(_scaleRoomTooltipView);
        container.Bind<ISwitchingGalleriesTooltipView>().FromInstance(_switchingGalleriesTooltipView);
        container.Bind<ISnapshotTooltipView>().FromInstance(_snapshotTooltipView);
        // Two settings objects serve the guides popup and the introduction tooltips. They are
        // bound under their concrete types, with no interface.
        container.Bind<GalleryGuidesPopupConfig>().FromInstance(_galleryGuidesPopupConfig);
        container.Bind<GalleryIntroduceTooltipsConfig>().FromInstance(_galleryIntroduceTooltipsConfig);
    }

    void Describe(engine::Fields& f) override {
        f("_galleryGuidesPopupView", _galleryGuidesPopupView);
        f("_galleryIntroduceTooltipView", _galleryIntroduceTooltipView);
        f("_graffitiTooltipView", _graffitiTooltipView);
        f("_nicheStretchTooltipView", _nicheStretchTooltipView);
        f("_scaleRoomTooltipView", _scaleRoomTooltipView);
        f("_switchingGalleriesTooltipView", _switchingGalleriesTooltipView);
        f("_snapshotTooltipView", _snapshotTooltipView);
        // Only the two settings objects are marked as required. The seven views above use the
        // plain call.
        f.Required("_galleryGuidesPopupConfig", _galleryGuidesPopupConfig);
        f.Required("_galleryIntroduceTooltipsConfig", _galleryIntroduceTooltipsConfig);
    }

private:
    engine::Ref<GalleryGuidesPopupView> _galleryGuidesPopupView;
    engine::Ref<GalleryIntroduceTooltipView> _galleryIntroduceTooltipView;
    engine::Ref<GraffitiTooltipView> _graffitiTooltipView;
    engine::Ref<NicheStretchTooltipView> _nicheStretchTooltipView;
    engine::Ref<ScaleRoomTooltipView> _scaleRoomTooltipView;
    engine::Ref<SwitchingGalleriesTooltipView> _switchingGalleriesTooltipView;
    engine::Ref<SnapshotTooltipView> _snapshotTooltipView;
    // The settings are shared objects, so a consumer that keeps a copy of the pointer can outlast
    // this installer.
    std::shared_ptr<GalleryGuidesPopupConfig> _galleryGuidesPopupConfig;
    std::shared_ptr<GalleryIntroduceTooltipsConfig> _galleryIntroduceTooltipsConfig;
};

VELMORA_COMPONENT(GalleryHelpInstaller);

} // namespace velmora
