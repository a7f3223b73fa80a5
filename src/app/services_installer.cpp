/*
 * Fills the container with the services and assets that the rest of the program has injected.
 * Describe reads the assets into the fields, and InstallBindings then binds those as ready
 * instances, while services are bound by type for the container to make. Three services are eager:
 * the global events, the panel lock and the REST client, in that order. The fields must therefore
 * be filled before the bindings are installed.
 */
#include "analytics/flutter_events_service.h"
#include "backend/api_config.h"
#include "backend/backpack_sneakers_data.h"
#include "backend/dto_repository.h"
#include "backend/record_data.h"
#include "backend/rest_service.h"
#include "bridge/gallery_scene_state_controller.h"
#include "bridge/haptic_service.h"
#include "bridge/host_bridge_service.h"
#include "chat/chat_repository.h"
#include "chat/client/http_chat_client_factory.h"
#include "core/global_event_service.h"
#include "core/panel_lock.h"
#include "core/platform/lock_rotation_service.h"
#include "core/settings/settings_service.h"
#include "data/backpack/backpack_converter.h"
#include "data/backpack/backpack_storage.h"
#include "data/gallery/gallery_backend_repository.h"
#include "data/gallery/gallery_item_factory_service.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "model/gallery_item_factory_config.h"
#include "pictures/sprite_cache.h"
#include "pictures/sprite_decoder.h"
#include "ui/screen/screen_service.h"

namespace velmora {

/// Binds the services of the whole run, and the assets that they work from. Eager ones are made in this order.
class ServicesInstaller final : public engine::Installer {
public:
    // Passes the fields on as they stand, with no null check of its own; it relies on Describe
    // having marked them as required.
    void InstallBindings(engine::Container& container) override {
        container.Bind<SettingsData>().FromInstance(_settingsData);
        container.Bind<ISettingsService>().To<SettingsService>();
        // Bound to itself, without an interface, so users ask for the concrete class. As the first
        // eager binding it exists before the panel lock and the REST client.
        container.Bind<GlobalEventService>().To<GlobalEventService>().Eager();
        container.Bind<PanelLockService>().To<PanelLockService>().Eager();

        // The host and the device.
        container.Bind<IHostBridgeService>().To<HostBridgeService>();
        // This group has no eager binding, so the order of its lines does not set an order of
        // creation.
        container.Bind<IGallerySceneStateController>().To<GallerySceneStateController>();
        container.Bind<IFlutterEventsService>().To<FlutterEventsService>();
        container.Bind<IHapticService>().To<HapticService>();
        container.Bind<IScreenService>().To<ScreenService>();
        container.Bind<ILockRotationService>().To<LockRotationService>();

        // Remote pictures.
        container.Bind<ISpriteDecoder>().To<SpriteDecoder>();
        // Users depend on the interfaces of the cache and the decoder, so either can be replaced
        // here without touching them.
        container.Bind<ISpriteCache>().To<SpriteCache>();

        // The backend. Its client is eager because a token message that nobody hears is lost.
        container.Bind<ApiConfig>().FromInstance(_apiConfig);
        // The token and the base URL have the same type, and the id is what tells them apart. A
        // user must ask with exactly this id; without it the two bindings would be ambiguous.
        container.Bind<ScriptableString>().FromInstance(_token).WithId("Token");
        container.Bind<ScriptableString>().FromInstance(_baseURL).WithId("BaseURL");
        // This instance carries state as well as settings: the sneakers loaded so far, the current
        // page and the account they belong to. Binding the instance lets its users share one list
        // instead of each paging through the backend again.
        container.Bind<BackpackSneakersData>().FromInstance(_backpackSneakersData);
        container.Bind<GalleryInstancesData>().FromInstance(_galleryInstancesData);
        // Stands after the two eager services above, so they already exist when the client is
        // made.
        container.Bind<IRestService>().To<RestService>().Eager();
        container.Bind<IDtoRepository>().To<DtoRepository>();

        // Galleries and the backpack.
        container.Bind<GalleryItemFactoryConfig>().FromInstance(_galleryItemFactoryConfig);
        // Takes its place beside the configuration bound above; the configuration is an asset, the
        // service is made by the container.
        container.Bind<IGalleryItemFactoryService>().To<GalleryItemFactoryService>();
        container.Bind<IGalleryBackendRepository>().To<GalleryBackendRepository>();
        container.Bind<IBackpackConverter>().To<BackpackConverter>();
        container.Bind<IBackpackStorage>().To<BackpackStorage>();

        // The chat service, at the address that the host configured.
        container.Bind<IChatClientFactory>().To<HttpChatClientFactory>();

        // The chat's one repository, shared by the chat's views and the scene's disconnection handler.
        container.Bind<ChatRepository>().FromInstance(_chatRepository);
    }

    // The strings are the names under which the assets are stored, so renaming a member must leave
    // them alone. Each field is required because InstallBindings binds every one of them; a new
    // asset needs a field, a line here and a binding.
    void Describe(engine::Fields& f) override {
        f.Required("_settingsData", _settingsData);
        f.Required("_apiConfig", _apiConfig).Required("_token", _token).Required("_baseURL", _baseURL);
        f.Required("_backpackSneakersData", _backpackSneakersData);
        f.Required("_galleryInstancesData", _galleryInstancesData);
        f.Required("_galleryItemFactoryConfig", _galleryItemFactoryConfig);
        f.Required("_chatRepository", _chatRepository);
    }

private:
    // Shared ownership: the installer holds its own reference to each asset, so the assets last at
    // least as long as it does.
    std::shared_ptr<SettingsData> _settingsData;
    std::shared_ptr<ApiConfig> _apiConfig;
    // Both have the same type, so the compiler would not notice if they were swapped in Describe
    // or in the bindings.
    std::shared_ptr<ScriptableString> _token, _baseURL;
    std::shared_ptr<BackpackSneakersData> _backpackSneakersData;
    std::shared_ptr<GalleryInstancesData> _galleryInstancesData;
    std::shared_ptr<GalleryItemFactoryConfig> _galleryItemFactoryConfig;
    std::shared_ptr<ChatRepository> _chatRepository;
};

VELMORA_COMPONENT(ServicesInstaller);

} // namespace velmora
