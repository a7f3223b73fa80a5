/*
 * Wires the data services to a running test backend and signs a user in, so that derived tests
 * start with a working client. The constructor binds configuration objects first, then assets and
 * services, and finally starts the data manager and posts the token message. Services reach the
 * backend with the address and token from that message, so SignIn can be called again to change
 * the user.
 */
#include "data_fixture.h"

#include "backend/backpack_sneakers_data.h"
#include "backend/dto_repository.h"
#include "backend/rest_service.h"
#include "bridge/flutter_dto.h"
#include "core/panel_lock.h"
#include "data/backpack/backpack_converter.h"
#include "data/backpack/backpack_storage.h"
#include "data/gallery/gallery_backend_repository.h"
#include "data/gallery/gallery_item_factory_service.h"
#include "data/storage/gallery_storage_service.h"
#include "pictures/sprite_cache.h"
#include "pictures/sprite_decoder.h"

namespace velmora::test {

using engine::LoadAsset;

// Config is a copy of the loaded asset, so a test may change it without touching the asset itself.
DataFixture::DataFixture(const Seed& seed) : Backend(seed), Config(*LoadAsset<GalleryConfig>("config/gallery")) {
    engine::Container& container = Container();
    // Api, Config and Templates are bound by address. Changes that a test makes later are
    // therefore visible to the services, and the members have to outlive their use.
    container.Bind<ApiConfig>().FromInstance(&Api);
    container.Bind<GalleryConfig>().FromInstance(&Config);
    container.Bind<GalleryItemFactoryConfig>().FromInstance(&Templates);
    // Both strings have the same type, so the id is what tells them apart.
    for (const auto& [id, key] : {std::pair("Token", "config/data/token"), {"BaseURL", "config/data/base_url"}})
        container.Bind<ScriptableString>().FromInstance(LoadAsset<ScriptableString>(key)).WithId(id);
    container.Bind<BackpackSneakersData>().FromInstance(
        LoadAsset<BackpackSneakersData>("config/data/backpack_sneakers"));
    container.Bind<ISpriteDecoder>().To<SpriteDecoder>();
    container.Bind<ISpriteCache>().To<SpriteCache>();
    container.Bind<IRestService>().To<RestService>();
    container.Bind<IDtoRepository>().To<DtoRepository>();
    container.Bind<PanelLockService>().To<PanelLockService>();
    container.Bind<IGalleryItemFactoryService>().To<GalleryItemFactoryService>();
    // Bound under the class as well as the interface, because tests resolve the class directly.
    container.Bind<GalleryBackendRepository, IGalleryBackendRepository>().To<GalleryBackendRepository>();
    container.Bind<GalleryStorageService>().To<GalleryStorageService>();
    container.Bind<IBackpackConverter>().To<BackpackConverter>();
    container.Bind<IBackpackStorage>().To<BackpackStorage>();

    // The result is dropped: the call is there to have the service in place before the token is
    // posted.
    Resolve<IRestService>();
    Spawn(R"({"use": "config/data/data_manager"})");
    SignIn("ann");
}

// The address travels with the token, so a backend restarted on another port needs a new sign-in.
void DataFixture::SignIn(const std::string& userId) {
    PostFromHost(engine::WriteJson(FlutterTokenData({Backend.Token(userId), userId, Backend.Url()})));
}

} // namespace velmora::test
