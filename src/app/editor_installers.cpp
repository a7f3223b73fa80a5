/*
 * Equips the gallery editor with its highlights, gizmos and animation settings. The highlight
 * installer binds two templates to be cloned on each request, next to the controllers that use the
 * clones. The other installer clones the gizmos and publishes the animation settings as they are.
 */
#include "editor/animation/animator_config.h"
#include "editor/highlighting/gizmos_actor.h"
#include "editor/highlighting/highlight_controller.h"
#include "editor/highlighting/slot_highlight_controller.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "engine/serial/assets.h"
#include "room/gallery_scene_controller.h"

namespace velmora {

/// Binds the frames and the slot marks, and the controllers that pool them.
class GalleryEditorHighlightInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        // AsTransient gives each request a new clone, so three requests yield three separate
        // frames. A pool needs this: without it, its entries would all be the same object.
        container.Bind<IObjectHighlighter>().FromClone(_objectHighlighter).AsTransient();
        container.Bind<ISlotHighlighter>().FromClone(_slotHighlighter).AsTransient();
        // The controllers are not transient, so their users share one controller and with it one
        // pool.
        container.Bind<IGalleryEditorHighlightController>().To<GalleryEditorHighlightController>();
        container.Bind<IGalleryEditorSlotHighlightController>().To<GalleryEditorSlotHighlightController>();
    }

    void Describe(engine::Fields& f) override {
        f("_objectHighlighter", _objectHighlighter)("_slotHighlighter", _slotHighlighter);
    }

private:
    engine::Ref<ObjectHighlighter> _objectHighlighter;
    engine::Ref<SlotHighlighter> _slotHighlighter;
};

/// Binds the gizmos and the animation settings.
class GalleryEditorInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        // A clone leaves the template itself untouched. With no AsTransient, one copy of the
        // gizmos serves all requests.
        container.Bind<IGalleryEditorGizmosActor>().FromClone(_galleryEditorGizmosActor);
        container.Bind<AnimatorConfig>().FromInstance(_animatorConfig);
    }

    void Describe(engine::Fields& f) override {
        // The animation settings are marked as required, and the gizmos template is not.
        f("_galleryEditorGizmosActor", _galleryEditorGizmosActor).Required("_animatorConfig", _animatorConfig);
    }

private:
    engine::Ref<GalleryEditorGizmosActor> _galleryEditorGizmosActor;
    std::shared_ptr<AnimatorConfig> _animatorConfig;
};

VELMORA_COMPONENT(GalleryEditorHighlightInstaller);
VELMORA_COMPONENT(GalleryEditorInstaller);

} // namespace velmora
