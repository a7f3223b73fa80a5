/*
 * Stands in for the gallery when loading and saving are tested. The room subscribes to the
 * repository's events: a starting load empties it, then data, items and styles fill it, and the
 * contents can be read back through the gallery interfaces. Items lie on the floor or in the
 * single slot of an object, and objects that fit no slot stand free. Follow has to run before the
 * room is used, and a parent has to arrive before the item placed in it.
 */
#pragma once

#include "model/built_gallery.h"
#include "model/gallery_backend_repository.h"

#include <algorithm>

// A room without geometry or pictures, which a test can make misbehave. It holds only what loading and saving read.
namespace velmora {

// A plain list of items that refuses nothing; the limit of one item per container is kept by
// BareRoom. An entry turns null when its item is destroyed, so readers must expect gaps.
class BareSlot final : public BaseActor, public IGalleryItemSlotFloor {
public:
    // Public, so a test can change the contents without telling the items.
    GalleryItemForSlotList Held;

    const GalleryItemForSlotList& Items() const override { return Held; }
    bool HasItem(engine::Ref<IGalleryItemForSlot> item) const override { return std::ranges::count(Held, item) > 0; }
    // Lists the item and tells it its slot, so both sides agree. Duplicates are not checked: an
    // item added twice is listed twice, and one RemoveItem erases both entries.
    void AddItem(engine::Ref<IGalleryItemForSlot> item) override { Held.push_back(item), item->SetSlot(this, {}); }
    // The item is not told, so its Slot still points here afterwards.
    void RemoveItem(engine::Ref<IGalleryItemForSlot> item) override { std::erase(Held, item); }
    int Id() const override { return 0; }

    // clang-format off
    engine::Bounds Bounds() const override { return {}; }
    bool CanAddItem() const override { return true; }
    engine::Ref<IGalleryContainer> Container() const override { return {}; }
    void SetContainer(engine::Ref<IGalleryContainer>) override {}
    // It must return a reference, and the slot keeps no container id to refer to, so it throws.
    const std::string& ContainerId() const override { throw engine::NotImplemented(); }
    // Entries are counted, so a slot whose item was destroyed is not empty until the entry is
    // erased.
    bool IsEmpty() const override { return Held.empty(); }
    bool IsHeightLimit() const override { return false; }
    GalleryItemType Mask() const override { return {}; }
    GalleryItemSlotType SlotType() const override { return {}; }
    GallerySortingLayer SortingLayer() const override { return {}; }
    void Init(const SlotDto&) override {}
    void PlaceItem(engine::Ref<IGalleryItemForSlot>) override {}
    engine::Vector3 GetItemPosition(engine::Ref<IGalleryItemForSlot>) const override { return {}; }
    void SetupSortingLayer(std::string_view, engine::Ref<IEditableTarget>) override {}
    int SetupSortingOrder(int order) override { return order; }
    void ResetSortingLayer(engine::Ref<IEditableTarget>) override {}
    bool CanItemPlace(engine::Ref<IGalleryItemForSlot>) const override { return true; }
    engine::Ref<IGalleryItemForSlot> ExistItemToReplace(engine::Vector3) const override { return {}; }
    void Clear() override {}
    void CollectWorldBounds(Bound2List&) override {}
    void CollectWorldBounds(Bound2List&, engine::Bounds&) override {}
    bool ValidateObjectPlacementNonAlloc(engine::Ref<IGalleryItemForSlot>, EditableTargetList&, engine::Ref<IEditableTarget>) override { return false; }
    void SetupWidth(float) override {}
    // clang-format on
};

/// Has one slot, and refuses a record without a position.
class BareObject : public BaseActor, public virtual IGalleryWindow {
public:
    engine::SpritePtr Mask;

    void Init(const GalleryItemFactoryConfig&, const GalleryItemApiDto& record,
              const std::shared_ptr<SpriteSequence>&) override {
        // Stored before the position is checked, so after a refusal the object has its record but
        // no slot.
        _record = record;
        Transform().SetPosition(record.Position.value().ToVector3());
        // The list is empty until this line, so Slots()[0] may be read only after Init has
        // finished.
        _slots = {Owner().AddComponent<BareSlot>()};
    }
    // Writes the order into the record's properties, where SortingOrder reads it back, and returns
    // the next one: 5 is stored and 6 returned.
    int SetupSortingOrder(int order) override { return Properties()->SortingOrder = order, order + 1; }

    // clang-format off
    void SetupMaskSprite(engine::SpritePtr sprite) override { Mask = sprite; }
    // This getter and the four below dereference fields of the record without a test, so a record
    // given to Init must have all five.
    const std::string& Id() const override { return *_record.ItemId; }
    const std::string& ParentId() const override { return *_record.ParentId; }
    const std::string& ImageUrl() const override { return *_record.ImageUrl; }
    const std::string& CategoryId() const override { return *_record.CategoryId; }
    const std::string& TemplateId() const override { return *_record.TemplateId; }
    bool IsNft() const override { return _record.IsNft; }
    const GalleryItemConfigurationPtr& Properties() const override { return _record.GalleryItemProperties; }
    GalleryItemType ItemType() const override { return Properties()->Type; }
    int SortingOrder() const override { return Properties()->SortingOrder; }
    const GalleryItemSlotList& Slots() const override { return _slots; }
    // Position, scale and rotation come from the live transform, so a move shows here while the
    // stored record stays as it was.
    engine::Vector3 Position() const override { return Transform().Position(); }
    engine::Vector3 Scale() const override { return Transform().LocalScale(); }
    engine::Quaternion Rotation() const override { return Transform().Rotation(); }

    engine::Ref<engine::SceneObject> AnimatedRoot() const override { return {}; }
    engine::Vector3 Pivot() const override { return {}; }
    engine::Ref<IGalleryLayer> GalleryLayer() const override { return {}; }
    // There are no bounds to return a reference to, so this throws, as WorldBounds does.
    const Bound2List& Bounds() const override { throw engine::NotImplemented(); }
    const Bound2List& WorldBounds() const override { throw engine::NotImplemented(); }
    engine::Bounds ColliderBound() const override { return {}; }
    engine::Bounds OuterBound() const override { return {}; }
    bool IsEditable() const override { return true; }
    EditableTargetType EditableType() const override { return {}; }
    // The type needs its namespace, because inside the class the plain name means this method.
    velmora::PlacementType PlacementType() const override { return {}; }
    TargetAnimationType AnimationType() const override { return {}; }
    void SetAnimationType(TargetAnimationType) override {}
    GallerySortingLayer SortingLayer() const override { return {}; }
    void SetupSortingLayer(std::string_view, engine::Ref<IEditableTarget>) override {}
    void ResetSortingLayer(engine::Ref<IEditableTarget>) override {}
    void RecalculateWorldBounds() override {}
    // The setters for position, scale and rotation do nothing; moving the object takes a call on
    // its transform.
    void SetPosition(engine::Vector3, bool) override {}
    void SetLossyScale(engine::Vector3) override {}
    void SetLossyScale(float) override {}
    void SetRotation(engine::Quaternion) override {}
    void SetParentId(std::string) override {}
    engine::Ref<engine::SpriteRenderer> SpriteRenderer() const override { return {}; }
    void GetEmptySlotsNonAlloc(GalleryItemType, GalleryItemSlotList&) const override {}
    bool HasEmptySlots(GalleryItemType) const override { return false; }
    engine::Ref<IGalleryItemSlot> GetSlotForItemPlace(engine::Ref<IGalleryItemForSlot>, const Bound2&) const override { return {}; }
    void Rotate(float) override {}
    void ApplyScale(float) override {}
    void MultipliedScale(float) override {}
    engine::Ref<IGalleryItemSlot> GetSlot(int) const override { return {}; }
    engine::Ref<IGalleryItemSlot> GetSlot(engine::Vector3) const override { return {}; }
    void SetupGalleryLayer(engine::Ref<IGalleryLayer>) override {}
    void SetupColliderBound(engine::Vector3, engine::Vector3) override {}
    // clang-format on

private:
    GalleryItemApiDto _record;
    GalleryItemSlotList _slots;
};

// An object that can also lie in a slot. The extra interface decides where BareRoom puts it, since
// Place asks for IGalleryItemForSlot.
class BareSlotItem final : public BareObject, public IGalleryItemForSlot {
public:
    // clang-format off
    engine::Ref<IGalleryItemSlot> Slot() const override { return _slot; }
    // Keeps the slot and ignores the position. The slot's own list is not touched, so linking both
    // sides takes the slot's AddItem.
    void SetSlot(engine::Ref<IGalleryItemSlot> slot, engine::Vector3) override { _slot = slot; }
    const Bound2& SlotWorldBound() const override { throw engine::NotImplemented(); }
    void Resize(engine::Vector3) override {}
    void SetLocalPosition(engine::Vector3, bool) override {}
    void CollectWorldBounds(Bound2List&) override {}
    // clang-format on

private:
    engine::Ref<IGalleryItemSlot> _slot;
};

/// A container holds one item, and silently pushes out the one before.
class BareRoom final : public BaseActor, public IGallery, public IBuiltGallery {
public:
    // The getters below read these fields directly, so a test changes what callers see by writing
    // here.
    StorageGalleryData Data;
    // Objects that fit no slot. Entries may be null once their object is destroyed.
    GalleryItemList Placed;
    std::optional<GalleryWallStyle> Wall;

    // Call it once and before anything else. It creates the floor slot that GetAllGalleryItems and
    // FloorItems dereference, and a second call would put an empty floor in its place.
    void Follow(IGalleryBackendRepository& repository) {
        _floor = Owner().AddComponent<BareSlot>();
        repository.GalleryStartLoadEvent.Add(this, &BareRoom::Clear);
        // Assigns the data by value, so the room keeps its own StorageGalleryData rather than the
        // pointer.
        repository.GalleryDataLoadedEvent.Add(this, [this](const StorageGalleryDataPtr& data) { Data = *data; });
        repository.ItemLoadedEvent.Add(this, [this](const engine::Ref<IGalleryItem>& item, auto&) { Place(item); });
        // Whatever style arrives becomes the wall style and replaces the one before; the floor
        // style and the background stay unset.
        repository.StyleLoadedEvent.Add(this,
                                        [this](const GalleryItemApiDtoPtr& style, auto&) { Wall.emplace(*style); });
    }
    // Searches what GetAllGalleryItems lists and returns null when no id matches.
    engine::Ref<IGalleryItem> Find(const std::string& id) const {
        const GalleryItemList items = GetAllGalleryItems();
        const auto found = std::ranges::find(items, id, [](const auto& item) { return item->Id(); });
        return found == items.end() ? nullptr : *found;
    }
    // Lists the floor items first, then each object followed by what its slot holds. With F on the
    // floor, P holding X, and an empty Q, the result is F, P, X, Q, so a container precedes its
    // content. One level is walked: slots of items that themselves lie on the floor or in a slot
    // are not looked into.
    GalleryItemList GetAllGalleryItems() const override {
        GalleryItemList items(_floor->Held.begin(), _floor->Held.end());
        for (const auto& object : Placed) {
            // A destroyed object has turned null and must be skipped before its slot is read.
            if (!object)
                continue;
            items.push_back(object);
            // Items is called once for either end. The iterators match because it returns a
            // reference to one list, not a copy.
            items.insert(items.end(), object->Slots()[0]->Items().begin(), object->Slots()[0]->Items().end());
        }
        // Removes destroyed items that came from the floor or from a slot.
        std::erase(items, nullptr);
        return items;
    }

    // clang-format off
    engine::Ref<IGallery> Gallery() const override { return const_cast<BareRoom*>(this); }
    const std::optional<GalleryWallStyle>& CurrentWallStyle() const override { return Wall; }
    const std::optional<GalleryFloorStyle>& CurrentFloorStyle() const override { return _floorStyle; }
    const std::optional<GalleryBackground>& CurrentBackground() const override { return _background; }
    const std::string& Id() const override { return Data.Id; }
    const std::string& OwnerId() const override { return Data.OwnerId; }
    const std::string& TemplateId() const override { return Data.TemplateId; }
    bool IsEmpty() const override { return Data.IsEmpty; }
    int SectionsCount() const override { return Data.SectionsCount; }
    float SnapshotAvatarPivot() const override { return Data.SnapshotAvatarPivot; }
    float AvatarPosition() const override { return Data.AvatarPosition; }
    GalleryVisibilityType Visibility() const override { return Data.Visibility; }
    engine::Ref<IGalleryItemSlotFloor> FloorSlot() const override { return _floor; }
    // Returns the list as it is, null entries included, unlike GetAllGalleryItems.
    const GalleryItemList& Objects() const override { return Placed; }
    const GalleryItemForSlotList& FloorItems() const override { return _floor->Held; }
    const GalleryNicheList& Niches() const override { return _niches; }
    const GalleryGraffitiList& Graffities() const override { return _graffities; }

    const GalleryItemForSlotList& Items() const override { throw engine::NotImplemented(); }
    engine::Ref<engine::Transform> ItemsRoot() const override { return {}; }
    engine::Ref<engine::SceneObject> Background() const override { return {}; }
    std::shared_ptr<IInventoryFloorStyle> FloorStyle() const override { return {}; }
    engine::Ref<IGalleryLayer> LayerFloorNearWall() const override { return {}; }
    engine::Ref<IGalleryAvatar> Avatar() const override { return {}; }
    int GridWidth() const override { return 0; }
    float WorldWidth() const override { return 0; }
    // Does nothing: items come in through the load event or through the public fields.
    void AddItem(engine::Ref<IGalleryItemForSlot>) override {}
    void RemoveItem(engine::Ref<IGalleryItemForSlot>) override {}
    GalleryItemSlotList GetSlotsForType(GalleryItemType) const override { return {}; }
    void SetupSnapshotAvatarPivot(float) override {}
    void SetupIsEmpty(bool) override {}
    bool HasAnyObjects() const override { return false; }
    void AddGraffiti(engine::Ref<IGalleryGraffitiActor>, engine::Vector3) override {}
    void AddNiche(engine::Ref<IGalleryNicheActor>, engine::Vector3) override {}
    // clang-format on

private:
    // The items are destroyed first, because the lists are what leads to them. Emptying the lists
    // right after keeps old items out of the next load even if their destruction takes effect
    // later. Data stays as it was until the next data event.
    void Clear() {
        for (const auto& item : GetAllGalleryItems())
            item->Destroy();
        Placed.clear();
        _floor->Held.clear();
        Wall.reset();
    }
    // An item that fits no slot goes to Placed, whatever its parent id says. One that fits a slot
    // goes to the floor if its parent id is empty, and otherwise into its parent's slot.
    void Place(const engine::Ref<IGalleryItem>& item) {
        const auto forSlot = item.As<IGalleryItemForSlot>();
        if (!forSlot) {
            Placed.push_back(item);
        } else if (item->ParentId().empty()) {
            _floor->AddItem(forSlot);
        } else {
            // The parent must have been placed earlier, since the result of Find is used without a
            // test.
            const engine::Ref<BareSlot> slot = Find(item->ParentId())->Slots()[0].As<BareSlot>();
            // The item held before is no longer listed, but it is not destroyed and still names
            // this slot as its own.
            slot->Held.clear();
            slot->AddItem(forSlot);
        }
    }

    // Null until Follow runs.
    engine::Ref<BareSlot> _floor;
    // This field and the three below are not written by the room; they give the getters something
    // to return a reference to.
    std::optional<GalleryFloorStyle> _floorStyle;
    std::optional<GalleryBackground> _background;
    GalleryNicheList _niches;
    GalleryGraffitiList _graffities;
};

} // namespace velmora
