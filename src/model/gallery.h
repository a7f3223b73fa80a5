#pragma once

#include "model/gallery_item_slot.h"
#include "model/gallery_layer.h"

namespace velmora::engine {
class Transform;
}

namespace velmora {

class IInventoryFloorStyle;

/// The room that is shown. It outlives the galleries that are loaded into it.
class IGallery : public virtual IActor {
public:
    virtual const std::string& Id() const = 0;
    virtual const std::string& OwnerId() const = 0;
    virtual const std::string& TemplateId() const = 0;
    /// The stored flag; see `HasAnyObjects` for what stands in the room.
    virtual bool IsEmpty() const = 0;
    /// The parent of `Items`.
    virtual engine::Ref<engine::Transform> ItemsRoot() const = 0;
    virtual engine::Ref<IGalleryItemSlotFloor> FloorSlot() const = 0;
    virtual int SectionsCount() const = 0;
    /// Where the avatar stands in the snapshot, as a fraction of its width.
    virtual float SnapshotAvatarPivot() const = 0;
    virtual engine::Ref<engine::SceneObject> Background() const = 0;
    virtual std::shared_ptr<IInventoryFloorStyle> FloorStyle() const = 0;
    virtual GalleryVisibilityType Visibility() const = 0;
    /// The main layer, whose objects, niches and graffiti these are.
    virtual engine::Ref<IGalleryLayer> LayerFloorNearWall() const = 0;
    virtual float AvatarPosition() const = 0;
    virtual const GalleryItemList& Objects() const = 0;
    /// The slot items that stand in no slot at the moment.
    virtual const GalleryItemForSlotList& Items() const = 0;
    virtual const GalleryItemForSlotList& FloorItems() const = 0;
    virtual const GalleryNicheList& Niches() const = 0;
    virtual const GalleryGraffitiList& Graffities() const = 0;
    virtual engine::Ref<IGalleryAvatar> Avatar() const = 0;
    virtual int GridWidth() const = 0;
    virtual float WorldWidth() const = 0;

    /// These two keep `Items`.
    virtual void AddItem(engine::Ref<IGalleryItemForSlot> itemForSlot) = 0;
    virtual void RemoveItem(engine::Ref<IGalleryItemForSlot> itemForSlot) = 0;
    /// The containers' slots that accept the kind; never the floor slot.
    virtual GalleryItemSlotList GetSlotsForType(GalleryItemType type) const = 0;
    virtual void SetupSnapshotAvatarPivot(float pivot) = 0;
    virtual void SetupIsEmpty(bool isEmpty) = 0;
    virtual bool HasAnyObjects() const = 0;
    virtual void AddGraffiti(engine::Ref<IGalleryGraffitiActor> graffiti, engine::Vector3 position) = 0;
    virtual void AddNiche(engine::Ref<IGalleryNicheActor> niche, engine::Vector3 position) = 0;
};

} // namespace velmora
