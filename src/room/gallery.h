#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "model/gallery.h"
#include "room/gallery_layers.h"
#include "room/gallery_room_section.h"
#include "room/items/avatar.h"
#include "room/items/containers.h"

namespace velmora {

struct StorageGalleryData;

/// The room, authored in views/room/room.json. It stays for as long as its scene; galleries are built into it.
class Gallery final : public BaseActor, public virtual IGallery {
public:
    const std::string& Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    const std::string& OwnerId() const override { return _ownerId; }
    void SetOwnerId(std::string ownerId) { _ownerId = std::move(ownerId); }
    const std::string& TemplateId() const override { return _templateId; }
    void SetTemplateId(std::string templateId) { _templateId = std::move(templateId); }
    bool IsEmpty() const override { return _isEmpty; }
    void SetupIsEmpty(bool isEmpty) override { _isEmpty = isEmpty; }
    GalleryVisibilityType Visibility() const override { return _visibility; }
    void SetVisibility(GalleryVisibilityType visibility) { _visibility = visibility; }
    float SnapshotAvatarPivot() const override { return _snapshotAvatarPivot; }
    void SetupSnapshotAvatarPivot(float pivot) override { _snapshotAvatarPivot = pivot; }
    float AvatarPosition() const override { return _avatarPosition; }
    void SetAvatarPosition(float position) { _avatarPosition = position; }
    std::shared_ptr<IInventoryFloorStyle> FloorStyle() const override { return _floorStyle; }
    void SetFloorStyle(std::shared_ptr<IInventoryFloorStyle> style) { _floorStyle = std::move(style); }

    /// Prepares an empty room in the default styles.
    void Init();
    /// Takes over the record's values, and moves the avatar to its place.
    void Init(const StorageGalleryData& data);
    /// Destroys all that was placed. The width, the record's values and the styles stay.
    void Clear();

    // The size. Fractions of a grid cell are dropped.
    int SectionsCount() const override { return _sectionsCount; }
    int GridWidth() const override { return _gridWidth; }
    float WorldWidth() const override;
    void SetupGallerySize(float size);
    void SetupSectionCount(int sectionsCount);
    void AddSpace(float additionalWidth, bool animate);
    void SetupRoom(float worldWidth);
    /// Celebrates new space at the room's right end.
    engine::Task<> StartParticles();
    /// Ends the celebration, and removes its sparks at once, as the visit ends.
    void EndParticles();

    // The look. Without a texture, the default picture is shown.
    void SetupDefaultStyles();
    void SetupWallStyle(engine::TexturePtr texture, engine::Color color);
    void SetupFloorStyle(engine::TexturePtr texture);
    void SetupBackgroundStyle(engine::TexturePtr texture);
    engine::Ref<engine::SceneObject> Background() const override { return _backgroundRenderer->Owner(); }
    engine::SpritePtr BackgroundSprite() const { return _backgroundRenderer->Sprite(); }
    /// Hangs the background on the camera, in the wall's plane. It still goes with the room.
    void SetupBackground(engine::Transform& cameraTransform, float cameraPositionZ);
    /// Scales the background to cover a view of that half size.
    void UpdateBackground(engine::Vector2 frustumHalfSize);
    engine::Ref<IGalleryAvatar> Avatar() const override { return _avatar; }
    void SetupAvatarSprite(engine::SpritePtr avatarSprite, float height) {
        _avatar->SetupSprite(std::move(avatarSprite), height);
    }

    // What stands in it.
    engine::Ref<IGalleryLayer> LayerFloorNearWall() const override { return _layerFloorNearWall; }
    engine::Ref<engine::Transform> ItemsRoot() const override { return _itemsRoot; }
    engine::Ref<IGalleryItemSlotFloor> FloorSlot() const override { return _containerFloor->Slot(); }
    engine::Plane FloorPlane() const { return engine::Plane::Through({}, {0, 1, 0}); }
    const GalleryItemList& Objects() const override { return _layerFloorNearWall->Objects(); }
    const GalleryItemForSlotList& Items() const override { return _items.All(); }
    const GalleryItemForSlotList& FloorItems() const override { return _containerFloor->Items(); }
    const GalleryItemForSlotList& FloorSlotItems() const { return FloorItems(); }
    const GalleryNicheList& Niches() const override { return _layerFloorNearWall->Niches(); }
    const GalleryGraffitiList& Graffities() const override { return _layerFloorNearWall->Graffities(); }
    bool HasAnyObjects() const override;
    GalleryItemSlotList GetSlotsForType(GalleryItemType type) const override;
    void AddItem(engine::Ref<IGalleryItemForSlot> itemForSlot) override { _items.Add(itemForSlot); }
    void RemoveItem(engine::Ref<IGalleryItemForSlot> itemForSlot) override { _items.Remove(itemForSlot); }
    void AddGraffiti(engine::Ref<IGalleryGraffitiActor> graffiti, engine::Vector3 position) override;
    void AddNiche(engine::Ref<IGalleryNicheActor> niche, engine::Vector3 position) override;

    void Describe(engine::Fields& f) override;

private:
    void OnDestroy() override;
    void SetGridWidth(double cells);

    engine::Ref<engine::SpriteRenderer> _backgroundRenderer;
    engine::Ref<GalleryAvatarActor> _avatar;
    engine::Ref<GalleryContainerFloorActor> _containerFloor;
    engine::TexturePtr _defaultBackgroundTexture, _defaultFloorTexture, _defaultWallTexture;
    engine::Color _defaultWallColor;
    engine::Ref<engine::Transform> _itemsRoot;
    engine::Ref<GalleryLayerActorFloorNearWall> _layerFloorNearWall;
    engine::Ref<GalleryRoomSection> _room;
    engine::Ref<engine::SceneObject> _addSpaceParticles;
    /// Ends the wait of the sparks that fly.
    engine::CancellationSource _sparks;

    LiveList<IGalleryItemForSlot> _items;
    float _cameraPositionZ = 0;
    engine::Vector2 _frustumHalfSize{};
    std::string _id, _ownerId, _templateId;
    bool _isEmpty = false;
    GalleryVisibilityType _visibility{};
    float _avatarPosition = 0, _snapshotAvatarPivot = 0;
    std::shared_ptr<IInventoryFloorStyle> _floorStyle;
    int _gridWidth = 0, _sectionsCount = 0;
};

} // namespace velmora
