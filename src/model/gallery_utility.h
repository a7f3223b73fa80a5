#pragma once

#include "engine/base/ref.h"
#include "model/gallery_config.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {
class IGalleryItem;
}

/// The room's geometry, for everyone. x runs along the wall from the room's left end, y up from the wall's foot, and z
/// into the screen. Whatever reads the configuration throws `InvalidOperation` before `Init`.
namespace velmora::GalleryUtility {

inline constexpr std::string_view ConfigAssetName = "GalleryConfig";
inline constexpr float BoundEpsilon = 0.001f;
/// How far outside a slot's box a point still counts as inside.
inline const engine::Vector3 BoundExtents{BoundEpsilon, BoundEpsilon, 0};
inline const engine::Vector3 HalfViewport{0.5f, 0.5f, 0};
/// Where objects are parked while they are hidden.
inline const engine::Vector3 NotVisiblePosition{-1000, -1000, -1000};
/// How much larger than an object its highlight frame is.
inline const engine::Vector3 BoundsIncreaseObjectDoubled{0.2f, 0.2f, 0.2f};

/// Keeps a copy.
void Init(const GalleryConfig& galleryConfig);
const GalleryConfig& Config();

// clang-format off
inline float GridCellSize() { return Config().GridCellSize; }
inline int WallGridHeight() { return Config().WallGridHeight; }
inline float FloorWorldHeight() { return Config().FloorWoldHeight; }
inline engine::Vector2 FloorTiling() { return Config().FloorTiling; }
inline int WallSectionGridWidth() { return Config().WallSectionGridWidth; }
inline int WallMinimumEditableGridWidth() { return Config().WallMinimumEditableGridWidth; }
inline float WallAdditionWidth() { return Config().WallAdditionWidth; }
inline int WallHeightResolution() { return Config().WallHeightResolution; }
inline float NicheMinWidth() { return Config().NicheMinWidth; }
inline float NicheMaxWidth() { return Config().NicheMaxWidth; }
inline int FloorSlotGridHeight() { return Config().FloorSlotGridHeight; }
inline float HeightBoundsMin() { return Config().HeightBoundsMin; }
inline float SneakerSize() { return Config().SneakerSize; }
inline float SnapshotWorldWidth() { return Config().SnapshotWorldWidth; }
inline float CameraMovingMaxSpeed() { return Config().CameraMovingMaxSpeed; }
inline float CameraStartMovingThreshold() { return Config().CameraStartMovingThreshold; }
inline const std::string& ItemsLayerName() { return Config().ItemsLayerName; }
inline const std::string& ItemSlotLayerName() { return Config().ItemSlotLayerName; }
inline int JumpBackCheckPeriodInMilliSeconds() { return Config().JumpBackCheckPeriodInMilliSeconds; }
inline const std::string& ObjectsLayerName() { return Config().ObjectsLayerName; }
inline const std::string& AvatarLayerName() { return Config().AvatarLayerName; }

inline float GridCellSizeParam() { return 1 / GridCellSize(); }
inline float GridCellSizeHalf() { return GridCellSize() * 0.5f; }
inline float WallWorldHeight() { return GridCellSize() * static_cast<float>(WallGridHeight()); }
inline float WallWorldHeightHalf() { return WallWorldHeight() * 0.5f; }
inline float WallWorldHeightWithAddon() { return WallWorldHeight() + Config().WallWorldHeightAddon; }
inline float WallWorldHeightWithAddonHalf() { return WallWorldHeightWithAddon() * 0.5f; }
inline float WallHeightResolutionParam() { return 1 / static_cast<float>(WallHeightResolution()); }
inline float WorldWidthAdditions() { return WallAdditionWidth() * 2; }
inline float CameraStartMovingThresholdParam() { return CameraMovingMaxSpeed() / CameraStartMovingThreshold(); }
inline float SnapshotHalfWorldWidth() { return SnapshotWorldWidth() * 0.5f; }
// clang-format on

/// The host's data folder; it does not need `Init`.
const std::string& PersistentDataPath();

/// The world width of the room that is shown; 0 until one was built.
float GalleryWidth();
void SetupGalleryWidth(float width);
int EditableGridWidth();
void SetEditableGridWidth(int width);

engine::Vector3 GridToWorldPosition(engine::Vector2Int gridPosition);
/// These two round down, never to the nearest cell.
engine::Vector2Int WorldToGridPosition(engine::Vector3 worldPosition);
engine::Vector2Int WorldToGridBounds(engine::Vector3 worldSize);

/// Remembers the highest id in use.
void SetUniqueObjectId(int id);
/// A random number, whatever was remembered.
int GetUniqueObjectId();

/// Reads 3, 4, 6 or 8 hexadecimal digits, with or without "#"; anything else is opaque white.
engine::Color TryParseColor(std::string_view colorString);

/// Sorts `items` by their orders, equal ones staying as they stand and destroyed ones dropping out, and numbers them
/// from `sortingOrder`. Answers the next free order.
int SetupSortingOrders(std::vector<engine::Ref<IGalleryItem>>& items, int sortingOrder);
/// The same, and puts each item back on its own sorting layer.
int SetupSortingLayer(std::vector<engine::Ref<IGalleryItem>>& items, int sortingOrder);
/// -1, 0 or 1.
int SortItemsBySortingOrder(const IGalleryItem& x, const IGalleryItem& y);

} // namespace velmora::GalleryUtility
