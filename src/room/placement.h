#pragma once

#include "model/gallery_item_slot.h"
#include "model/gallery_utility.h"

/// The placement tests. They look at x and y only, count touching as overlapping, and allocate nothing. The room
/// reaches from 0 to `GalleryWidth` and up to the wall's height; only what stands on the floor may go below y = 0.
namespace velmora::GalleryUtility {

/// The target's position, moved so that its outer box lies in the room.
engine::Vector3 ValidatePositionInRoom(const IEditableTarget& target);
/// The position after a drag step, held in the room. An object that a wall has stopped follows the finger, which is at
/// `focus`, only once that has come back over it.
engine::Vector3 ValidateMovingInRoom(const IEditableTarget& target, engine::Vector3 delta, engine::Vector3 focus);

/// Marks each world box that leaves the room, and answers whether there is one.
bool CheckAndSetupIntersectionsWithRoom(const IEditableTarget& target);
/// Marks both boxes of every overlapping pair, and answers whether there is one.
bool CheckAndSetupIntersections(const IEditableTarget& target1, const IEditableTarget& target2);

bool HasIntersections(const IEditableTarget& target1, const IEditableTarget& target2);
bool HasIntersections(const IEditableTarget& target1, const engine::Bounds& bounds);
bool HasIntersections(const IGalleryItemSlot& target, const Bound2& bound);
bool HasIntersections(const IGalleryItemSlot& target, const engine::Bounds& bound);
bool HasIntersections(const Bound2& bound1, const engine::Bounds& bounds);
bool HasIntersections(const engine::Bounds& bound1, const engine::Bounds& bounds);

bool Contains(const IEditableTarget& target, engine::Vector3 point);
/// The slot's box is widened by `BoundExtents`.
bool Contains(const IGalleryItemSlot& target, engine::Vector3 point);
bool Contains(engine::Vector3 min, engine::Vector3 max, engine::Vector3 point);

} // namespace velmora::GalleryUtility
