#pragma once

#include "core/ownership/base_controller.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "model/built_gallery.h"
#include "model/storage_gallery_data.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

class Gallery;
class GalleryInstancesData;
class GameController;
class IDtoRepository;
class IGalleryBackendRepository;
class IGalleryCameraController;
class IGallerySceneStateController;
class IGallerySceneController;
class IGalleryStorageService;
class IGetActorCommand;
struct GalleryConfig;
struct MetadataDto;

/// Turns the repository's load events into a room, and answers what stands in it. Its lists are the room's own.
class IGalleryController : public IBuiltGallery {
public:
    /// The room's width in world units.
    engine::Event<float> WidthChangedEvent;
    /// An item has been placed. A slot item that the editor created is left for the editor to place.
    engine::Event<engine::Ref<IGalleryItem>, GalleryItemApiDtoPtr> ItemLoadedEvent;
    engine::Event<GalleryItemApiDtoPtr> StyleLoadedEvent;
    /// Everything has been numbered; the argument is the next free sorting order.
    engine::Event<int> GalleryReadyEvent;

    engine::Ref<IGalleryAvatar> Avatar() const { return Gallery()->Avatar(); }
    float AvatarPosition() const { return Gallery()->AvatarPosition(); }
    /// Records where the avatar stands, without moving it.
    virtual void SetAvatarPosition(float position) = 0;
    const GalleryItemForSlotList& FloorItems() const { return Gallery()->FloorItems(); }
    const GalleryGraffitiList& Graffities() const { return Gallery()->Graffities(); }
    /// The slot items that stand in no slot at the moment.
    const GalleryItemForSlotList& Items() const { return Gallery()->Items(); }
    engine::Ref<engine::Transform> ItemsRoot() const { return Gallery()->ItemsRoot(); }
    const GalleryNicheList& Niches() const { return Gallery()->Niches(); }
    /// Containers, decor, windows and dynamic niches.
    const GalleryItemList& Objects() const { return Gallery()->Objects(); }
    float WorldWidth() const { return Gallery()->WorldWidth(); }
    virtual const std::string& WornSneakerId() const = 0;
    const std::string& GetWornSneaker() const { return WornSneakerId(); }

    /// Sorts and numbers everything, once a load has ended.
    virtual void GalleryReady() = 0;
    /// Without a texture, these three show the default picture.
    virtual void SetupWallStyle(GalleryWallStyle style, engine::TexturePtr texture) = 0;
    virtual void SetupFloorStyle(GalleryFloorStyle style, engine::TexturePtr texture) = 0;
    virtual void SetupBackgroundStyle(GalleryBackground inventoryRoomStyle, engine::TexturePtr texture) = 0;
    virtual void AddSpace(float additionalWidth, bool animate) = 0;

    /// Of all placed items, and then of the styles.
    virtual std::vector<std::string> GetAllGalleryItemsId() const = 0;
    /// Each once. These two leave out the graffiti and the background.
    virtual std::vector<std::string> GetAllGalleryItemsTemplatesId() const = 0;
    virtual std::map<std::string, int> GetGalleryItemsForCategories() const = 0;
    /// The slot that the record names; empty when its container is missing or has no slot there.
    virtual engine::Ref<IGalleryItemSlot> GetSlotForItem(engine::Ref<IGalleryItem> galleryItem,
                                                         const GalleryItemApiDto& itemDto) const = 0;
};

class GalleryController final : public BaseController, public IGalleryController {
public:
    GalleryController(IGetActorCommand& getActorCommand, IGalleryCameraController& galleryCameraController,
                      IGallerySceneController& sceneController, IGalleryStorageService& galleryStorageService,
                      IGalleryBackendRepository& backendRepository, IDtoRepository& dtoRepository,
                      const GalleryConfig& galleryConfig, GameController& mainGameController,
                      GalleryInstancesData& galleryInstancesData, IGallerySceneStateController& sceneState);

    engine::Ref<IGallery> Gallery() const override;
    void SetAvatarPosition(float position) override;
    const std::optional<GalleryWallStyle>& CurrentWallStyle() const override { return _wallStyle; }
    const std::optional<GalleryFloorStyle>& CurrentFloorStyle() const override { return _floorStyle; }
    const std::optional<GalleryBackground>& CurrentBackground() const override { return _background; }
    const std::string& WornSneakerId() const override;

    void GalleryReady() override;
    void SetupWallStyle(GalleryWallStyle style, engine::TexturePtr texture) override;
    void SetupFloorStyle(GalleryFloorStyle style, engine::TexturePtr texture) override;
    void SetupBackgroundStyle(GalleryBackground inventoryRoomStyle, engine::TexturePtr texture) override;
    void AddSpace(float additionalWidth, bool animate) override;

    GalleryItemList GetAllGalleryItems() const override;
    std::vector<std::string> GetAllGalleryItemsId() const override;
    std::vector<std::string> GetAllGalleryItemsTemplatesId() const override;
    std::map<std::string, int> GetGalleryItemsForCategories() const override;
    engine::Ref<IGalleryItemSlot> GetSlotForItem(engine::Ref<IGalleryItem> galleryItem,
                                                 const GalleryItemApiDto& itemDto) const override;

private:
    void OnDispose() override;
    void OnGalleryStartLoad();
    void OnVisitEnded();
    engine::Task<> OnGalleryDataLoaded(StorageGalleryDataPtr data);
    void OnItemLoaded(engine::Ref<IGalleryItem> item, GalleryItemApiDtoPtr dto);
    void OnStyleLoaded(GalleryItemApiDtoPtr dto, engine::TexturePtr texture);
    void OnFrustumUpdated(engine::Vector2 halfSize);

    void SetupRoom(const MetadataDto* metadata, int spaceCount);
    /// Nothing of it happens once the visit of `visit` has ended: no picture is read and no file is written.
    engine::Task<> SetupAvatar(StorageGalleryDataPtr data, engine::CancellationToken visit);
    /// Answers whether it found a place.
    bool PlaceInSlot(engine::Ref<IGalleryItemForSlot> item, const GalleryItemApiDto& dto);
    void PublishWidth();

    engine::Ref<velmora::Gallery> _gallery;
    IGalleryStorageService& _galleryStorageService;
    IGalleryBackendRepository& _backendRepository;
    IGalleryCameraController& _galleryCameraController;
    IDtoRepository& _dtoRepository;
    const GalleryConfig& _galleryConfig;
    GameController& _mainGameController;
    GalleryInstancesData& _galleryInstancesData;
    IGallerySceneStateController& _sceneState;

    std::optional<GalleryWallStyle> _wallStyle;
    std::optional<GalleryFloorStyle> _floorStyle;
    std::optional<GalleryBackground> _background;
    /// Counts the loads of the room. The end of a visit is told by its token; this tells a load that failed from the
    /// one that tries again in the same visit, so that an answer for the first cannot set up the room of the second.
    unsigned _load = 0;
    /// Whether the backend has told how wide this gallery is.
    bool _isWidthKnown = false;
};

} // namespace velmora
