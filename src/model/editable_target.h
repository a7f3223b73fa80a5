#pragma once

#include "core/ownership/base_actor.h"
#include "engine/base/ref.h"
#include "model/bound2.h"
#include "model/gallery_types.h"

#include <string>
#include <string_view>

namespace velmora::engine {
class SceneObject;
}

namespace velmora {

class IGalleryLayer;

/// Something in the room as the editor sees it: to be moved, scaled, turned and sorted.
/// The model's interfaces pass handles by value, because a call may change the list that a handle came from.
class IEditableTarget : public virtual IActor {
public:
    virtual const std::string& Id() const = 0;
    /// The child that placement animations move; it may be missing.
    virtual engine::Ref<engine::SceneObject> AnimatedRoot() const = 0;
    /// From the object's origin to the point by which it is placed.
    virtual engine::Vector3 Pivot() const = 0;
    virtual engine::Ref<IGalleryLayer> GalleryLayer() const = 0;
    /// Relative to the object's position.
    virtual const Bound2List& Bounds() const = 0;
    /// As of the last `RecalculateWorldBounds`.
    virtual const Bound2List& WorldBounds() const = 0;
    virtual engine::Bounds ColliderBound() const = 0;
    /// The world box that has to stay inside the room.
    virtual engine::Bounds OuterBound() const = 0;
    virtual bool IsEditable() const = 0;
    virtual EditableTargetType EditableType() const = 0;
    virtual velmora::PlacementType PlacementType() const = 0;
    /// These three are in the world; the rotation is the sprite's.
    virtual engine::Vector3 Position() const = 0;
    virtual engine::Vector3 Scale() const = 0;
    virtual engine::Quaternion Rotation() const = 0;
    virtual TargetAnimationType AnimationType() const = 0;
    virtual void SetAnimationType(TargetAnimationType type) = 0;
    virtual const std::string& TemplateId() const = 0;
    /// The object's own layer, wherever the editor has put it for the moment.
    virtual GallerySortingLayer SortingLayer() const = 0;
    virtual int SortingOrder() const = 0;

    /// `excludeObject`, which may be empty, is left out of whatever stands in the object's slots.
    virtual void SetupSortingLayer(std::string_view sortingLayer, engine::Ref<IEditableTarget> excludeObject) = 0;
    /// Numbers the object's renderers from `orderId`, and answers the next free order.
    virtual int SetupSortingOrder(int orderId) = 0;
    virtual void ResetSortingLayer(engine::Ref<IEditableTarget> excludeObject) = 0;
    virtual void RecalculateWorldBounds() = 0;
    /// Puts the origin there when `isAbsolute`, otherwise the pivot.
    virtual void SetPosition(engine::Vector3 position, bool isAbsolute) = 0;
    virtual void SetLossyScale(engine::Vector3 scale) = 0;
    virtual void SetLossyScale(float scale) = 0;
    virtual void SetRotation(engine::Quaternion rotation) = 0;
};

using EditableTargetList = std::vector<engine::Ref<IEditableTarget>>;

} // namespace velmora
