#include "bridge/gallery_scene_state_controller.h"
#include "bridge/haptic_service.h"
#include "bridge/host_bridge_service.h"
#include "core/global_event_service.h"
#include "core/platform/lock_rotation_service.h"
#include "core/settings/settings_service.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "pictures/sprite_cache.h"
#include "pictures/sprite_decoder.h"
#include "ui/screen/screen_service.h"

namespace velmora {

/// Binds the services of the whole run, and the assets that they work from. Eager ones are made in this order.
class ServicesInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<SettingsData>().FromInstance(_settingsData);
        container.Bind<ISettingsService>().To<SettingsService>();
        container.Bind<GlobalEventService>().To<GlobalEventService>().Eager();

        // The host and the device.
        container.Bind<IHostBridgeService>().To<HostBridgeService>();
        container.Bind<IGallerySceneStateController>().To<GallerySceneStateController>();
        container.Bind<IHapticService>().To<HapticService>();
        container.Bind<IScreenService>().To<ScreenService>();
        container.Bind<ILockRotationService>().To<LockRotationService>();

        // Remote pictures.
        container.Bind<ISpriteDecoder>().To<SpriteDecoder>();
        container.Bind<ISpriteCache>().To<SpriteCache>();
    }

    void Describe(engine::Fields& f) override { f.Required("_settingsData", _settingsData); }

private:
    std::shared_ptr<SettingsData> _settingsData;
};

VELMORA_COMPONENT(ServicesInstaller);

} // namespace velmora
