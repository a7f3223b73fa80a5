/*
 * Fills the containers at two levels: services for the whole module, and commands for each scene.
 * The scene's commands build on the module's services, as `InstantiateActorCommand` takes the
 * `IAssetLoader` that the project installer binds.
 */
#include "core/framework_installers.h"

#include "core/assets/asset_loader.h"
#include "core/commands/create_controller_command.h"
#include "core/commands/get_actor_command.h"
#include "core/commands/instantiate_actor_command.h"
#include "core/messages/data_bucket.h"
#include "core/messages/message_bus.h"
#include "core/platform/application_support.h"
#include "core/scenes/scene_commands.h"
#include "engine/inject/binder.h"

namespace velmora {

VELMORA_COMPONENT(AppFrameworkProjectInstaller);
VELMORA_COMPONENT(AppFrameworkSceneInstaller);

void AppFrameworkProjectInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IMessageBus>().To<MessageBus>();
    container.Bind<IDataBucket>().To<DataBucket>();
    container.Bind<ILoadSceneCommand>().To<LoadSceneCommand>().AsTransient();
    container.Bind<IUnloadSceneCommand>().To<UnloadSceneCommand>().AsTransient();
    container.Bind<IApplicationSupport, IApplicationObserver, IRoutineRunner>().FromNewComponent<ApplicationSupport>();
    // `Catalog` is the only enumerator, so this throws just for a stored value outside the enum.
    // By then the bindings above are made, but no asset loader is bound.
    if (_assetsControlSystem != RemoteAssetsSystem::Catalog)
        throw engine::InjectionError("Undefined assets control system: " + engine::EnumName(_assetsControlSystem));
    container.Bind<IAssetLoader>().To<AssetCatalogLoader>().AsTransient();
}

void AppFrameworkSceneInstaller::InstallBindings(engine::Container& container) {
    // These commands keep a reference to a container and resolve from it on each call, so they are
    // bound per scene to see that scene's bindings.
    container.Bind<ICreateControllerCommand>().To<CreateControllerCommand>().AsTransient();
    container.Bind<IInstantiateActorCommand>().To<InstantiateActorCommand>().AsTransient();
    container.Bind<IGetActorCommand>().To<GetActorCommand>().AsTransient();
}

} // namespace velmora
