#pragma once

#include "engine/render/sprite.h"
#include "model/date_time_dto.h"
#include "model/empty_gallery_items_batch.h"
#include "model/gallery_types.h"
#include "model/wire/player_dto.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class IBackpackGalleryItem;

struct QuaternionDto {
    float X = 0, Y = 0, Z = 0, W = 0;

    void Describe(engine::Fields& f);
};

/// A placed object in a gallery's local file.
struct StorageGalleryObject {
    std::string ObjectId, InventoryObjectId;
    Vector3Dto Position;

    // These two are never written.
    std::shared_ptr<IBackpackGalleryItem> BackpackItem;
    bool IsCreated = false;

    void Describe(engine::Fields& f);
};

struct StorageGalleryNiche : StorageGalleryObject {
    float Width = 0;

    void Describe(engine::Fields& f);
};

/// A graffiti.
struct StorageGalleryFlexibleObject : StorageGalleryObject {
    QuaternionDto Rotation;
    Vector3Dto Scale;

    void Describe(engine::Fields& f);
};

/// Something that stands in a slot.
struct StorageGalleryItem : StorageGalleryObject {
    /// Empty on the floor.
    std::string ParentId;
    int SlotId = 0;

    void Describe(engine::Fields& f);
};

/// A gallery's local file, and the state of the gallery that is shown: the local storage reads or makes the record, a
/// load completes it from the backend, and the room is built from it.
struct StorageGalleryData {
    std::string Id, OwnerId;
    /// Readers use `Id` when it is empty.
    std::string TemplateId;
    std::string Name;
    /// Of the application that wrote the file.
    std::string Version;
    bool IsEmpty = false;
    int SectionsCount = 1;
    float AvatarPosition = 0;
    /// Where the avatar stands in the snapshot, as a fraction of its width.
    float SnapshotAvatarPivot = 0;
    GalleryVisibilityType Visibility = GalleryVisibilityType::FriendsOnly;
    std::string PreviewImageId, PreviewImageUrl, CreatedAt, UpdatedAt;
    /// How many further spaces were bought.
    int CurrentSpaceCount = 0;
    std::vector<EmptyGalleryItemsBatch> EmptyGalleryItemsBatches;
    std::vector<StorageGalleryObject> Objects;
    std::vector<StorageGalleryNiche> Niches;
    std::vector<StorageGalleryFlexibleObject> FlexibleObjects;
    std::vector<StorageGalleryItem> Items;

    // These three are never written.
    /// The owner; null when the backend did not tell.
    std::shared_ptr<PlayerDto> Player;
    /// Shown when the owner has no picture.
    engine::SpritePtr AvatarSprite;
    float AvatarHeight = 0;

    /// A record without one takes the present moment.
    engine::DateTime VisitTime();
    void SetVisitTime(engine::DateTime moment) { _visitTime = DateTimeDto{moment}; }

    void Describe(engine::Fields& f);

private:
    std::optional<DateTimeDto> _visitTime;
};

using StorageGalleryDataPtr = std::shared_ptr<StorageGalleryData>;

} // namespace velmora
