#pragma once

#include "model/gallery_item_slot.h"
#include "model/gallery_layer.h"

#include <array>
#include <optional>

namespace velmora {

class IGalleryCameraController;
class UndoBulkExecutor;

/// Finds what lies under a point of the screen.
class EditorPicker {
public:
    struct Pick {
        /// Empty when nothing that was hit can be edited.
        engine::Ref<IGalleryItem> Item;
        engine::Vector3 Point{};
    };

    EditorPicker(IGalleryCameraController& cameraController, const IGalleryLayer& activeLayer);

    /// Nothing when nothing is hit. Of several objects, the one with the newest pending change wins, then an item over
    /// its container, then the one that is drawn in front.
    std::optional<Pick> PickObject(engine::Vector2 screenPoint, const UndoBulkExecutor& pending);
    engine::Ref<IGalleryItemSlot> GetGestureSlot(engine::Vector2 screenPoint) const;
    /// The slot of the item there, which may reach out of it.
    engine::Ref<IGalleryItemSlot> GetSlotOfItemAt(engine::Vector2 screenPoint);

    /// On the plane of the layer that is edited; nothing when that is not in front of the camera.
    std::optional<engine::Vector3> PointOnLayer(engine::Vector2 screenPoint) const;
    engine::Vector3 RaycastViewport(engine::Vector3 viewportPoint) const;
    engine::Vector3 RaycastHalfViewport() const;

private:
    engine::Ray RayThrough(engine::Vector2 screenPoint) const;
    std::span<const engine::RaycastHit> CastAll(engine::Vector2 screenPoint, engine::LayerMask layers);

    IGalleryCameraController& _cameraController;
    engine::Plane _activeLayerPlane;
    engine::LayerMask _itemsLayerMask, _objectsLayerMask, _slotLayerMask;
    std::array<engine::RaycastHit, 10> _raycastHits;
};

/// How far the editors' rays reach, in world units.
inline constexpr float EditorRayLength = 100;

} // namespace velmora
