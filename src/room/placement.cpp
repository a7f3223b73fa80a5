/*
 * Tests boxes against each other and against the room, in x and y only, and corrects positions
 * that would leave the room. The public overloads reduce their arguments to Box and share one
 * overlap test. The CheckAndSetup functions also mark the boxes that collide, whereas the
 * HasIntersections functions only answer.
 */
#include "room/placement.h"

#include <algorithm>

namespace velmora::GalleryUtility {

using engine::Vector2;
using engine::Vector3;

namespace {

// The converting constructors are implicit on purpose of use: Bound2 and engine::Bounds can be
// passed straight to Overlap, and their depth is dropped.
struct Box {
    Vector2 Min, Max;

    Box(Vector2 min, Vector2 max) : Min(min), Max(max) {}
    Box(const Bound2& bound) : Min(bound.Min()), Max(bound.Max()) {}
    Box(const engine::Bounds& bounds) : Min(bounds.Min()), Max(bounds.Max()) {}

    bool Contains(Vector2 p) const { return Min.x <= p.x && p.x <= Max.x && Min.y <= p.y && p.y <= Max.y; }
};

bool Overlap(const Box& a, const Box& b) {
    // Touching edges count as overlap: 0 to 2 meets 2 to 4. This also lets a box of no size serve
    // as a point.
    return !(a.Max.x < b.Min.x || a.Min.x > b.Max.x || a.Max.y < b.Min.y || a.Min.y > b.Max.y);
}

bool AnyOverlaps(const Bound2List& bounds, const Box& box) {
    // An empty list gives false, so an item without boxes collides with nothing.
    return std::any_of(bounds.begin(), bounds.end(), [&](const Bound2Ptr& bound) { return Overlap(*bound, box); });
}

Box RoomFor(const IEditableTarget& target) {
    // An item that may stand on the floor can go down to HeightBoundsMin, even if it has other
    // placements too; the rest stop at 0.
    const float lowest = HasAny(target.PlacementType(), PlacementType::Floor) ? HeightBoundsMin() : 0;
    return {{0, lowest}, {GalleryWidth(), WallWorldHeight()}};
}

/// A box that sticks out at both ends gets both corrections.
Vector3 HoldInRoom(Vector3 position, const Box& outer, const Box& room) {
    for (const int axis : {0, 1}) {
        // The correction is a shift, so the position need not be the centre of the box. In a room
        // from 0 to 10, a box from 8 to 12 moves position 9 to 7.
        position[axis] += std::max(room.Min[axis] - outer.Min[axis], 0.0f);
        position[axis] -= std::max(outer.Max[axis] - room.Max[axis], 0.0f);
    }
    return position;
}

} // namespace

Vector3 ValidatePositionInRoom(const IEditableTarget& target) {
    return HoldInRoom(target.Position(), target.OuterBound(), RoomFor(target));
}

Vector3 ValidateMovingInRoom(const IEditableTarget& target, Vector3 delta, Vector3 focus) {
    engine::Bounds outer = target.OuterBound();
    Vector3 position = target.Position();
    // On each axis the item moves only while its box hasn't wholly passed the focus in the
    // direction of travel. With the focus at 5 and a delta of 1, a box from 3 to 5 moves, but one
    // from 6 to 8 waits until the focus has gone beyond 6.
    for (const int axis : {0, 1})
        if (delta[axis] < 0 ? outer.Max()[axis] > focus[axis] : outer.Min()[axis] < focus[axis])
            position[axis] += delta[axis];
    outer.Center += delta;
    return HoldInRoom(position, outer, RoomFor(target));
}

bool CheckAndSetupIntersectionsWithRoom(const IEditableTarget& target) {
    const Box room = RoomFor(target);
    bool found = false;
    // Goes through all the boxes instead of stopping at the first, since each one outside needs
    // its own mark. Marks are only set here, so old ones must be cleared beforehand. Two opposite
    // corners inside are enough, as the boxes are upright.
    for (const Bound2Ptr& bound : target.WorldBounds())
        if (!room.Contains(bound->Min()) || !room.Contains(bound->Max()))
            found = bound->HasIntersections = true;
    return found;
}

// Marks both partners of every overlapping pair, hence no early exit. A target with boxes that is
// compared with itself would be marked, because each box overlaps itself.
bool CheckAndSetupIntersections(const IEditableTarget& target1, const IEditableTarget& target2) {
    bool found = false;
    for (const Bound2Ptr& a : target1.WorldBounds())
        for (const Bound2Ptr& b : target2.WorldBounds())
            if (Overlap(*a, *b))
                found = a->HasIntersections = b->HasIntersections = true;
    return found;
}

// Leaves the marks alone and stops at the first hit, so it can be asked without changing either
// target.
bool HasIntersections(const IEditableTarget& target1, const IEditableTarget& target2) {
    const Bound2List& bounds = target1.WorldBounds();
    return std::any_of(bounds.begin(), bounds.end(),
                       [&](const Bound2Ptr& bound) { return AnyOverlaps(target2.WorldBounds(), *bound); });
}

bool HasIntersections(const IEditableTarget& target1, const engine::Bounds& bounds) {
    return AnyOverlaps(target1.WorldBounds(), bounds);
}

bool HasIntersections(const IGalleryItemSlot& target, const Bound2& bound) {
    return Overlap(target.Bounds(), bound);
}

bool HasIntersections(const IGalleryItemSlot& target, const engine::Bounds& bound) {
    return Overlap(target.Bounds(), bound);
}

bool HasIntersections(const Bound2& bound1, const engine::Bounds& bounds) {
    return Overlap(bound1, bounds);
}

bool HasIntersections(const engine::Bounds& bound1, const engine::Bounds& bounds) {
    return Overlap(bound1, bounds);
}

bool Contains(const IEditableTarget& target, Vector3 point) {
    // The point becomes a box of no size, so one lying on an edge is inside.
    return AnyOverlaps(target.WorldBounds(), {point, point});
}

bool Contains(const IGalleryItemSlot& target, Vector3 point) {
    const engine::Bounds bounds = target.Bounds();
    // Unlike a target's boxes, a slot's box has both corners shifted by BoundExtents before the
    // test.
    return Contains(bounds.Min() - BoundExtents, bounds.Max() + BoundExtents, point);
}

bool Contains(Vector3 min, Vector3 max, Vector3 point) {
    return Box(min, max).Contains(point);
}

} // namespace velmora::GalleryUtility
