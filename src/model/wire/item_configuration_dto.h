#pragma once

#include "model/gallery_types.h"
#include "model/wire/vector_dto.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Bound2;
class IGalleryItemSlot;

/// One slot of a container, in the container's own coordinates.
struct SlotDto {
    GalleryItemSlotType SlotType{};
    GalleryItemType Mask{};
    std::optional<Vector2Dto> Center, Size;
    bool IsHeightLimit = false;

    SlotDto() = default;
    explicit SlotDto(const IGalleryItemSlot& slot);

    void Describe(engine::Fields& f);
};

struct Bound2Dto {
    std::optional<Vector2Dto> Center, Size;
    bool IsSlotBound = false;

    Bound2Dto() = default;
    Bound2Dto(Vector2Dto center, Vector2Dto size) : Center(center), Size(size) {}
    explicit Bound2Dto(const Bound2& bound);
    explicit Bound2Dto(const engine::Bounds& bound) : Bound2Dto(bound.Center, bound.Size()) {}

    void Describe(engine::Fields& f);
};

/// An item's placement properties. They travel as JSON text inside other records. The backpack item, the item record
/// and the scene item share one object and change it in place.
struct GalleryItemConfigurationDto {
    std::optional<std::string> Version;
    GalleryItemType Type{};
    std::optional<Vector2Dto> Pivot;
    std::optional<std::vector<Bound2Dto>> Bounds;
    velmora::PlacementType PlacementType{};
    std::optional<std::vector<SlotDto>> Slots;
    std::optional<std::string> Color = "";
    std::optional<std::string> MaskImageUrl;
    int SortingOrder = 0;

    void AddSlot(const IGalleryItemSlot& slot);
    void AddBound(const Bound2& bound);
    void SetupPivot(engine::Vector3 pivot) { Pivot = Vector2Dto(pivot); }
    void SetupPlacementType(velmora::PlacementType placementType) { PlacementType = placementType; }

    void Describe(engine::Fields& f);
};

using GalleryItemConfigurationPtr = std::shared_ptr<GalleryItemConfigurationDto>;

} // namespace velmora
