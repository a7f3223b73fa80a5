/*
 * Makes the gallery's room and the controllers that work on it available to the scene. The room is
 * an object that already exists and arrives through a described field, while the controllers are
 * built by the container when they are requested. The room and the scene's controller are each
 * published under two types, so that code can depend on the class or on the interface.
 */
#include "analytics/flutter_events_service.h"
#include "app/gallery_scene_root.h"
#include "backend/dto_repository.h"
#include "backend/record_data.h"
#include "bridge/haptic_service.h"
#include "core/commands/get_actor_command.h"
#include "core/game/game_controller.h"
#include "core/gestures/gesture_hub.h"
#include "core/platform/application_support.h"
#include "core/settings/settings_service.h"
#include "data/backpack/backpack_subtypes_asset_provider.h"
#include "editor/animation/animator_config.h"
#include "editor/gallery_editor_controller.h"
#include "editor/gallery_snapshot_editor_controller.h"
#include "editor/highlighting/highlight_controller.h"
#include "editor/highlighting/slot_highlight_controller.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "model/gallery_backend_repository.h"
#include "model/gallery_config.h"
#include "model/gallery_storage_service.h"
#include "pictures/sprite_cache.h"
#include "room/camera/gallery_camera_controller.h"
#include "room/gallery.h"
#include "room/gallery_controller.h"
#include "room/gallery_item_info_controller.h"
#include "ui/screen/screen_service.h"

namespace velmora {

/// Binds the room and its controllers. The camera is the start-up scene's.
class GalleryInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        // Both types are named in one binding, so a request for Gallery and a request for IGallery
        // reach the same room.
        container.Bind<Gallery, IGallery>().FromInstance(_gallery);
        // GallerySceneRoot names the concrete controller as its template argument, while other
        // code can keep to the interface. One binding for both prevents a second controller, which
        // would attach its own pause handler and save the gallery twice.
        container.Bind<GallerySceneController, IGallerySceneController>().To<GallerySceneController>();
        container.Bind<IGalleryItemInfoController>().To<GalleryItemInfoController>();
        container.Bind<IGalleryCameraController>().To<GalleryCameraController>();
        container.Bind<IGalleryController>().To<GalleryController>();
        container.Bind<IGalleryEditorController>().To<GalleryEditorController>();
        container.Bind<IGallerySnapshotEditorController>().To<GallerySnapshotEditorController>();
    }

    void Describe(engine::Fields& f) override { f("_gallery", _gallery); }

private:
    engine::Ref<Gallery> _gallery;
};

VELMORA_COMPONENT(GalleryInstaller);

} // namespace velmora
