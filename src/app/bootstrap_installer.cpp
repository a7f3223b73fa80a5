#include "app/bootstrap_scene_root.h"
#include "core/game/game_controller.h"
#include "core/game/game_scenes_coordinator.h"
#include "core/gestures/gesture_hub.h"
#include "core/logging/log_service.h"
#include "core/platform/application_support.h"
#include "core/states/states_controller.h"
#include "data/catalogue/gallery_inventory_storage.h"
#include "data/catalogue/gallery_object_storage.h"
#include "data/storage/gallery_storage_service.h"
#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "model/gallery_config.h"
#include "purchase/add_space.h"
#include "purchase/wallet_controller.h"
#include "room/camera/gallery_camera_actor.h"
#include "room/items/slot_items.h"
#include "visit/entry_states.h"
#include "visit/snapshot_service.h"

namespace velmora {

/// Binds the top controllers and the objects of the start-up scene. Eager ones are made in this order.
class BootstrapInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        _galleryInventoryStorage->Init();
        container.Bind<GalleryConfig>().FromInstance(_galleryConfig);
        container.Bind<IGalleryStorageService>().To<GalleryStorageService>();
        container.Bind<IVelmoraGestureRecognizer>().To<VelmoraGestureRecognizerMobile>();
        container.Bind<ILogService>().To<LogService>().OnCreated(&LogService::Initialize).Eager();

        // The game and its states.
        container.Bind<BootstrapSceneController, IBootstrapSceneController>().To<BootstrapSceneController>().Eager();
        container.Bind<IGameScenesCoordinator>().To<GameScenesCoordinator>();
        container.Bind<GameController>().To<GameController>();
        container.Bind<IStatesController>().To<StatesController>();
        container.Bind<StateServices>().To<StateServices>();
        container.Bind<IBootstrapEntryPointState>().To<BootstrapEntryPointState>().Eager();
        container.Bind<IGalleryEntryPointState>().To<GalleryEntryPointState>().Eager();
        container.Bind<GallerySnapshotService>().To<GallerySnapshotService>();

        // The scene's objects. Its application support takes the place of the framework's.
        container.Rebind<IApplicationSupport>().FromInstance(_applicationSupport);
        container.Bind<IGalleryCameraActor, ICameraActor, IRoomEndCamera>().FromInstance(_galleryCamera);
        // The editor state and the gallery's camera listen to the purchase; the popup reads the gold.
        container.Bind<AddSpace>().FromInstance(_addSpace);
        container.Bind<WalletController>().FromInstance(_walletController);
        // Items are made by the factory, from its own templates: nothing asks for this one.
        container.Bind<GalleryItemForSlotSneakers, IGalleryItemForSlot>()
            .FromInstance(_galleryItemForSlotSneakers)
            .AsTransient();
    }

    void Describe(engine::Fields& f) override {
        f.Required("_galleryConfig", _galleryConfig);
        f.Required("_galleryObjectStorage", _galleryObjectStorage);
        f.Required("_galleryInventoryStorage", _galleryInventoryStorage);
        f("_applicationSupport", _applicationSupport)("_galleryCamera", _galleryCamera);
        f("_galleryItemForSlotSneakers", _galleryItemForSlotSneakers);
        f("_addSpace", _addSpace)("_walletController", _walletController);
    }

private:
    std::shared_ptr<GalleryConfig> _galleryConfig;
    /// Held only to have it loaded: the inventory finds it through its `Instance`.
    std::shared_ptr<GalleryObjectStorage> _galleryObjectStorage;
    std::shared_ptr<GalleryInventoryStorage> _galleryInventoryStorage;
    engine::Ref<ApplicationSupport> _applicationSupport;
    engine::Ref<GalleryCameraActor> _galleryCamera;
    engine::Ref<GalleryItemForSlotSneakers> _galleryItemForSlotSneakers;
    engine::Ref<AddSpace> _addSpace;
    engine::Ref<WalletController> _walletController;
};

VELMORA_COMPONENT(BootstrapInstaller);

} // namespace velmora
