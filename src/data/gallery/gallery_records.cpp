/*
 * Translates between gallery records and the module's own data, in both directions.
 * FillFromInstance takes in an instance with a fallback configuration, while BodyOfRoom and
 * StarterRecord produce records. Properties are written as JSON text the moment a record is made,
 * so changes to an item must be finished by then. Body comes last for a room: it derives IsEmpty
 * and the version, whatever the caller put there.
 */
#include "data/gallery/gallery_records.h"

#include "data/gallery/gallery_item_type_converter.h"
#include "data/gallery/kept_records.h"
#include "engine/base/platform.h"
#include "engine/text/parse.h"
#include "model/built_gallery.h"
#include "model/gallery_utility.h"
#include "model/storage_gallery_data.h"

namespace velmora::GalleryRecords {
namespace {

GalleryConfigurationDto ReadConfiguration(const std::string& text) {
    try {
        // Text that reads as null gives an empty optional, which falls through to the defaults
        // without a log entry here.
        if (const auto configuration = engine::ReadJson<std::optional<GalleryConfigurationDto>>(text))
            return *configuration;
    } catch (const engine::JsonError& error) {
        engine::LogError("Gallery loading error. {}", error.what());
    }
    return {.IsEmpty = true, .SectionsCount = 1, .AvatarPosition = 1, .SnapshotAvatarPivot = 0.5f};
}

/// The record of something that stands in no slot, unturned and unscaled.
GalleryItemApiDtoPtr Upright(GalleryItemApiDto record) {
    record.ParentId = "";
    record.Rotation = Vector3Dto();
    record.Scale = 1;
    record.Type = GalleryItemTypeConverter::DtoItemTypeBase;
    return std::make_shared<GalleryItemApiDto>(std::move(record));
}

GalleryItemApiDtoPtr RecordOf(const GalleryStyle& style) {
    return Upright({
        .ItemId = style.Id,
        .ImageUrl = style.ImageUrl,
        .CategoryId = style.CategoryId,
        .TemplateId = style.TemplateId,
        .Position = Vector3Dto(),
        .Properties = engine::WriteJson(style.GalleryItemProperties),
        .IsNft = style.IsNft,
    });
}

GalleryItemApiDtoPtr RecordOf(const IGalleryItem& item) {
    // A record has a single scale, taken from x: an item at 1.5 on each axis is stored as 1.5.
    return std::make_shared<GalleryItemApiDto>(GalleryItemApiDto{
        .ItemId = item.Id(),
        .ParentId = item.ParentId(),
        .ImageUrl = item.ImageUrl(),
        .CategoryId = item.CategoryId(),
        .TemplateId = item.TemplateId(),
        .Position = item.Position(),
        .Rotation = engine::ToEulerDegrees(item.Rotation()),
        .Scale = item.Scale().x,
        .Type = GalleryItemTypeConverter::GetTypeName(item.ItemType()),
        .Properties = engine::WriteJson(item.Properties()),
        .IsNft = item.IsNft(),
    });
}

} // namespace

void FillFromInstance(StorageGalleryData& data, const GalleryInstanceApiDto& instance) {
    const GalleryConfigurationDto configuration = ReadConfiguration(instance.Configuration);
    data.Id = instance.Id;
    data.OwnerId = instance.OwnerId;
    data.IsEmpty = configuration.IsEmpty;
    data.SectionsCount = configuration.SectionsCount;
    data.AvatarPosition = configuration.AvatarPosition;
    data.SnapshotAvatarPivot = configuration.SnapshotAvatarPivot;
    data.PreviewImageId = instance.PreviewImageId;
    data.PreviewImageUrl = instance.PreviewImageUrl;
    data.CreatedAt = instance.CreatedAt;
    data.UpdatedAt = instance.UpdatedAt;
    // A count that is absent or does not parse becomes 0 and does not fail the load.
    data.CurrentSpaceCount = engine::ParseInteger<int>(instance.CurrentSpaceCount.value_or("")).value_or(0);
}

GalleryInstanceApiData BodyOfRoom(IBuiltGallery& room, const KeptRecords& kept, int sortingOrderMin) {
    GalleryItemList items = room.GetAllGalleryItems();
    // The numbering has to come before the loop, because RecordOf turns the properties into text
    // and a later number would not reach it.
    GalleryUtility::SetupSortingOrders(items, sortingOrderMin);

    std::vector<GalleryItemApiDtoPtr> records;
    for (const engine::Ref<IGalleryItem>& item : items)
        records.push_back(RecordOf(*item));

    // Collects the kinds the room has a style for. With a wall style in place, a kept WallStyle
    // record is passed over, while a kept FloorStyle one can still be saved if the room has no
    // floor style.
    std::vector<GalleryItemType> styles;
    const auto addStyle = [&](const auto& style, GalleryItemType kind) {
        if (style) {
            records.push_back(RecordOf(*style));
            styles.push_back(kind);
        }
    };
    addStyle(room.CurrentWallStyle(), GalleryItemType::WallStyle);
    addStyle(room.CurrentFloorStyle(), GalleryItemType::FloorStyle);
    addStyle(room.CurrentBackground(), GalleryItemType::BackgroundStyle);
    // Must follow the room's own records, whose ids decide what is superseded, and precede Body: a
    // room with nothing in it but one kept record is then saved as not empty.
    kept.AppendTo(records, items, styles);

    const engine::Ref<IGallery> gallery = room.Gallery();
    return Body(std::move(records), {.SectionsCount = gallery->SectionsCount(),
                                     .AvatarPosition = gallery->AvatarPosition(),
                                     .SnapshotAvatarPivot = gallery->SnapshotAvatarPivot()});
}

GalleryInstanceApiData Body(std::vector<GalleryItemApiDtoPtr> records, GalleryConfigurationDto configuration) {
    // Has to be read before `records` is moved from below.
    configuration.IsEmpty = records.empty();
    configuration.Version = engine::Host().Version;
    return {.Items = std::move(records), .Configuration = engine::WriteJson(configuration)};
}

GalleryItemApiDtoPtr StarterRecord(const AvatarItemDto& item, const EmptyGalleryItem& place, int sortingOrder) {
    const auto properties = engine::ReadJson<GalleryItemConfigurationPtr>(item.Properties);
    if (!properties || item.Variants.empty())
        throw std::invalid_argument("The starter item " + item.Id + " has no properties or no picture.");
    // The properties were parsed afresh from the text, so the number goes into this record alone
    // and leaves the catalogue item as it was.
    properties->SortingOrder = sortingOrder;

    return Upright({
        .ItemId = item.Id,
        .ImageUrl = item.Variants.front().ImageUrl,
        .CategoryId = item.CategoryId,
        .TemplateId = item.TemplateId,
        .Position = place.Position,
        .Properties = engine::WriteJson(properties),
        .IsNft = item.IsNft,
    });
}

} // namespace velmora::GalleryRecords
