/*
 * Finds the renderers that a camera sees, projects them to pixels and draws or lists them back to
 * front. Moves are only noted in `_moved`; Draw and List first bring the grid up to date, then
 * search it into `_found`, from which Project fills `_seen` in sorted order. Those two lists are
 * scratch space that each call refills. While a renderer waits in `_moved`, its `_movedIndex` is
 * its place there, otherwise it is -1.
 */
#include "engine/render/sprite_stage.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace velmora::engine {
namespace {

/// The point that `toPixels` takes to `pixel`; the origin when it squashes the plane to a line.
Vector2 Unproject(const Affine& toPixels, Vector2 pixel) {
    const glm::mat2 axes(toPixels.AxisX, toPixels.AxisY);
    return glm::determinant(axes) != 0 ? glm::inverse(axes) * (pixel - toPixels.Origin) : Vector2{};
}

} // namespace

void SpriteStage::NoteMoved(Renderer& renderer) {
    if (renderer._movedIndex >= 0)
        return;
    renderer._movedIndex = static_cast<int>(_moved.size());
    _moved.push_back(&renderer);
}

void SpriteStage::Remove(Renderer& renderer) {
    _grid.Remove(renderer._entry);
    if (renderer._movedIndex < 0)
        return;
    // The last entry fills the gap, so nothing has to be searched or shifted. A renderer that is
    // itself the last is written over itself, which is why its own index becomes -1 only after
    // this.
    _moved[renderer._movedIndex] = _moved.back();
    _moved.back()->_movedIndex = renderer._movedIndex;
    _moved.pop_back();
    renderer._movedIndex = -1;
}

void SpriteStage::Draw(const Projection& projection, LayerMask layers, DrawList& list) {
    const Vector2 size = list.TargetSize();
    IndexMoved();
    _found.clear();
    _grid.Find(projection.Corners(), _found);
    Project(projection, layers, size, true);

    using Role = Renderer::MaskRole;
    auto draw = [&](const Seen& seen) {
        seen.Source->Draw(list, seen.ToPixels, Unproject(seen.ToPixels, size / 2.0f));
    };
    auto isMask = [](const Seen& seen) { return seen.Source->Role() == Role::Mask; };

    int mask = -1;
    if (std::any_of(_seen.begin(), _seen.end(), isMask)) {
        list.BeginMask();
        for (const Seen& seen : _seen) {
            if (isMask(seen))
                draw(seen);
        }
        mask = list.EndSharedMask();
    }
    for (const Seen& seen : _seen) {
        const Role role = seen.Source->Role();
        // With no mask in view, a sprite that shows only inside masks has nowhere to show and is
        // skipped, while one that shows outside them is drawn whole.
        if (role == Role::Mask || (role == Role::InsideMasks && mask < 0))
            continue;
        if (role != Role::None && mask >= 0)
            list.UseMask(mask, role == Role::InsideMasks ? MaskTest::Inside : MaskTest::Outside);
        draw(seen);
        list.UseMask(-1, MaskTest::None);
    }
}

std::vector<DrawnSprite> SpriteStage::List(const Projection& projection, LayerMask layers, Vector2 targetSize) {
    IndexMoved();
    _found.clear();
    // Takes every renderer in the grid, and Project is told not to cull, so the result includes
    // sprites beside the target.
    _grid.FindAll(_found);
    Project(projection, layers, targetSize, false);

    std::vector<DrawnSprite> drawn;
    for (const Seen& seen : _seen) {
        if (seen.Source->Role() != Renderer::MaskRole::Mask)
            drawn.push_back({&seen.Source->Owner(), seen.ToPixels(seen.Source->LocalRect())});
    }
    return drawn;
}

void SpriteStage::IndexMoved() {
    for (Renderer* renderer : _moved) {
        _grid.Place(renderer->_entry, renderer->Bounds());
        // Without this the renderer's next move would be taken for one already noted, and the grid
        // would keep its old bounds.
        renderer->_movedIndex = -1;
    }
    _moved.clear();
}

void SpriteStage::Project(const Projection& projection, LayerMask layers, Vector2 targetSize, bool onTargetOnly) {
    const glm::mat3 toCamera = glm::mat3_cast(glm::conjugate(projection.Rotation));
    const Rect target = Rect::FromCorners({}, targetSize);
    _seen.clear();
    for (const Renderer* renderer : _found) {
        if (!layers.Contains(renderer->Owner().Layer()))
            continue;
        const Matrix& world = renderer->Transform().LocalToWorld();
        const Vector3 origin = toCamera * (Vector3(world[3]) - projection.Position);
        const Rect local = renderer->LocalRect();
        // The depth test is a negated range so that a NaN depth is skipped too.
        if (!(origin.z >= projection.Near && origin.z <= projection.Far) || local.Width == 0 || local.Height == 0)
            continue;

        // One depth serves the whole renderer, which is exact as long as it faces the camera.
        const Vector2 pixelsPerUnit = targetSize / (2.0f * projection.HalfSizeAt(origin.z));
        // On a target 800 pixels wide that shows 5 units to either side, a unit is 800 / (2 * 5) =
        // 80 pixels. The camera's axis falls on the target's centre.
        const Affine toPixels{Vector2(toCamera * Vector3(world[0])) * pixelsPerUnit,
                              Vector2(toCamera * Vector3(world[1])) * pixelsPerUnit,
                              Vector2(origin) * pixelsPerUnit + target.Center()};
        if (onTargetOnly && !toPixels(local).Overlaps(target))
            continue;
        // The layer counts before the order, and adding keeps negative orders right: layer 1 with
        // order -1 gives 4294967295, still above layer 0 with order 5.
        const int64_t order = (int64_t{renderer->_sortingLayer.Index} << 32) + renderer->_sortingOrder;
        _seen.push_back({renderer, toPixels, {order, renderer->_age}});
    }
    std::sort(_seen.begin(), _seen.end(), [](const Seen& a, const Seen& b) { return a.Rank < b.Rank; });
}

} // namespace velmora::engine
