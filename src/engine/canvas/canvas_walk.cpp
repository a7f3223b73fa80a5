/*
 * Walks the object tree of one canvas in drawing order to draw it, find the object under a point,
 * or list what is shown. `Walker` does the descent: it reads each object's node from its
 * components, adds the inherited tint and touch blocking, and composes the transform to pixels.
 * The three subclasses act in `Enter` and undo their state in `Leave`. Later visits lie on top of
 * earlier ones, which both the drawing and the hit test rely on.
 */
#include "engine/canvas/canvas_walk.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/masks.h"
#include "engine/log/log.h"

namespace velmora::engine {
namespace {

/// How far, in canvas units, a shadow or a badge may reach beyond a list's row and still be sure to be drawn.
constexpr float RowOverhang = 64;
constexpr Quaternion Unturned{1, 0, 0, 0};

/// Nothing for an object whose canvas is switched off.
std::optional<CanvasNode> ReadNode(const SceneObject& object) {
    CanvasNode node;
    // Starts at the second component, so the object must have at least one. Disabled components
    // contribute nothing, but a disabled canvas drops the object with all below it.
    for (const auto& component : std::span(object.Components()).subspan(1)) {
        if (!component->IsEnabled()) {
            if (dynamic_cast<Canvas*>(component.get()))
                return std::nullopt;
        } else if (auto* contributor = dynamic_cast<CanvasComponent*>(component.get())) {
            contributor->Contribute(node);
        }
    }
    return node;
}

// Applies `inner` first, then `outer`. The axes are directions and are only turned and scaled,
// while the origin is also moved: a scale of 2 with origin (10, 0) around an inner origin of (3,
// 0) gives origin (16, 0).
Affine Compose(const Affine& outer, const Affine& inner) {
    const auto turn = [&](Vector2 v) { return outer.AxisX * v.x + outer.AxisY * v.y; };
    return {turn(inner.AxisX), turn(inner.AxisY), outer(inner.Origin)};
}

/// Nothing when `affine` flattens the plane.
std::optional<Affine> Invert(const Affine& affine) {
    const float determinant = affine.AxisX.x * affine.AxisY.y - affine.AxisX.y * affine.AxisY.x;
    // Rejects zero as well as infinite, NaN and denormal values, by which the division would yield
    // nothing usable.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Affine inverse{Vector2(affine.AxisY.y, -affine.AxisX.y) / determinant,
                   Vector2(-affine.AxisY.x, affine.AxisX.x) / determinant};
    // Relies on the inverse's origin still being zero, so that the call only turns and scales. For
    // scale 2 and origin (10, 0) the result is scale 0.5 and origin (-5, 0), which takes (16, 0)
    // back to (3, 0).
    inverse.Origin = -inverse(affine.Origin);
    return inverse;
}

// Built from the local values: reading world matrices would make each later move of an ancestor visit every object.
Affine ToParent(const Transform& transform) {
    const Vector3 scale = transform.LocalScale();
    const Quaternion rotation = transform.LocalRotation();
    // The common case needs no quaternion products.
    if (rotation == Unturned)
        return {{scale.x, 0}, {0, scale.y}, transform.LocalPosition()};
    return {rotation * Vector3(scale.x, 0, 0), rotation * Vector3(0, scale.y, 0), transform.LocalPosition()};
}

/// `view` is in the space of the row's parent.
bool IsOutOfView(Transform& row, const Rect& view) {
    const RectTransform* rect = row.AsRect();
    if (!rect)
        return false;
    const Rect& area = rect->Rect();
    const Vector3 place = row.LocalPosition(), scale = row.LocalScale();
    // For a row at y -300 whose area starts at -50 and is 100 high, the box spans -350 to -250, so
    // a view starting at -64 skips it.
    const Rect box{place.x + area.X * scale.x, place.y + area.Y * scale.y, area.Width * scale.x, area.Height * scale.y};
    // Errs towards keeping a row. One without a size may have children that show, a negative scale
    // gives the box a negative size, and a turned row does not fill this box.
    return !box.Overlaps(view) && box.Width > 0 && box.Height > 0 && row.LocalRotation() == Unturned;
}

/// Visits the active objects of one canvas in drawing order.
class Walker {
public:
    void Walk(const Canvas& canvas) {
        CanvasNode above;
        // A canvas that is drawn apart is walked from its own object, so what it inherits is
        // gathered here. Only tint and touch blocking carry over, not the clips, masks or zoom of
        // its ancestors. A disabled canvas further up hides this one.
        for (const Transform* parent = canvas.Transform().Parent(); parent; parent = parent->Parent()) {
            const std::optional<CanvasNode> node = ReadNode(parent->Owner());
            if (!node)
                return;
            above.Tint = above.Tint * node->Tint;
            above.IgnoresTouches |= node->IgnoresTouches;
        }
        _canvas = &canvas;
        Descend(canvas.Transform(), Affine::FromMatrix(canvas.Transform().LocalToWorld()), above);
    }

protected:
    struct Visit {
        SceneObject& Object;
        /// With what it inherits.
        CanvasNode Node{};
        // `Enter` may change this, and the children are then placed by the changed value.
        Affine ToPixels{};
        Rect Area{};
    };

    ~Walker() = default;

    /// False skips all below the object, and `Leave`.
    virtual bool Enter(Visit& visit) = 0;
    virtual void Leave(const Visit&) {}
    /// The pixels outside of which a list's rows may be skipped.
    virtual std::optional<Rect> AreaOfInterest() const = 0;

private:
    void Descend(Transform& transform, const Affine& toPixels, const CanvasNode& parent) {
        const std::optional<CanvasNode> node = ReadNode(transform.Owner());
        // A nested canvas that is drawn apart gets its own walk and would otherwise appear twice.
        // The canvas being walked is itself drawn apart, hence the comparison.
        if (!node || (node->Canvas && node->Canvas != _canvas && node->Canvas->IsDrawnApart()))
            return;
        const RectTransform* rect = transform.AsRect();
        Visit visit{transform.Owner(), *node, toPixels, rect ? rect->Rect() : Rect{}};
        visit.Node.Tint = node->Tint * parent.Tint;
        visit.Node.IgnoresTouches |= parent.IgnoresTouches;
        // The list may be a descendant of the object that names it, so the pointer travels down
        // until the walk reaches that object. Only its direct children are tested as rows.
        if (!node->List)
            visit.Node.List = parent.List;
        if (!Enter(visit))
            return;

        const std::optional<Rect> view = visit.Node.List == &transform ? RowsOfInterest(visit) : std::nullopt;
        for (Transform* child : transform.Children())
            if (!(view && IsOutOfView(*child, *view)) && child->Owner().IsActiveSelf())
                Descend(*child, Compose(visit.ToPixels, ToParent(*child)), visit.Node);
        // Reached only if `Enter` returned true, so an `Enter` that returns false must not leave
        // anything pushed or counted.
        Leave(visit);
    }

    std::optional<Rect> RowsOfInterest(const Visit& list) const {
        const std::optional<Rect> pixels = AreaOfInterest();
        const std::optional<Affine> toLocal = Invert(list.ToPixels);
        // The negative inset widens the area: a view from 0 to 1000 becomes -64 to 1064. Without
        // an area or an inverse no row is skipped.
        return pixels && toLocal ? std::optional(Inset((*toLocal)(*pixels), Vector4(-RowOverhang))) : std::nullopt;
    }

    const Canvas* _canvas = nullptr;
};

class DrawWalker final : public Walker {
public:
    explicit DrawWalker(DrawList& list) : _list(list) {}

private:
    bool Enter(Visit& visit) override {
        const CanvasNode& node = visit.Node;
        // The tint is multiplied downwards, so nothing below an invisible object could show
        // either.
        if (node.Tint.A <= 0 || !Invert(visit.ToPixels))
            return false;
        // Scales about the centre by moving the origin to centre * (1 - zoom). With the centre at
        // (50, 20) and a zoom of 1.2 the shift is (-10, -4), and the centre maps to 60 - 10 = 50
        // and 24 - 4 = 20. The children zoom along.
        if (node.Zoom != 1)
            visit.ToPixels =
                Compose(visit.ToPixels, {{node.Zoom, 0}, {0, node.Zoom}, visit.Area.Center() * (1 - node.Zoom)});
        if (node.Clip) {
            const Rect clip = visit.ToPixels(node.Clip->Area());
            // Checked before pushing, because returning false skips the `PopClip` in `Leave`.
            if (!clip.Overlaps(_list.VisibleArea()))
                return false;
            _list.PushClip(clip, node.Clip->Radius() * glm::length(visit.ToPixels.AxisX));
        }
        if (node.Graphic && (!node.Mask || node.Mask->ShowsGraphic()))
            Draw(visit, node.Tint);
        // The graphic is drawn again as the mask's shape, in white so that a faded tint does not
        // weaken the mask. The mask stays in force for the children until `Leave` pops it.
        if (node.Graphic && node.Mask) {
            _list.BeginMask();
            Draw(visit, Color::White());
            _list.EndMask();
        }
        return true;
    }

    void Leave(const Visit& visit) override {
        // Popped in the reverse order of `Enter`, where the clip was pushed before the mask.
        if (visit.Node.Graphic && visit.Node.Mask)
            _list.PopMask();
        if (visit.Node.Clip)
            _list.PopClip();
    }

    std::optional<Rect> AreaOfInterest() const override { return _list.VisibleArea(); }

    void Draw(const Visit& visit, Color tint) {
        // An exception that escaped from here would skip `Leave` for the open objects and leave
        // their clips and masks on the list.
        RunGuarded([&] { visit.Node.Graphic->Draw({_list, visit.ToPixels, visit.Area, tint}); });
    }

    DrawList& _list;
};

class HitWalker final : public Walker {
public:
    explicit HitWalker(Vector2 point) : _point(point) {}

    SceneObject* Topmost = nullptr;

private:
    bool Enter(Visit& visit) override {
        const CanvasNode& node = visit.Node;
        const std::optional<Affine> toLocal = Invert(visit.ToPixels);
        if (node.IgnoresTouches || !toLocal)
            return false;
        // Testing in the object's own space makes the check hold for turned and scaled rects too.
        const Vector2 point = (*toLocal)(_point);
        // A mask limits touches to its rect, whatever the shape of its image.
        if ((node.Clip && !node.Clip->Area().Contains(point)) || (node.Mask && !visit.Area.Contains(point)))
            return false;
        // Later objects lie on top, so each hit replaces the one before. A miss does not end the
        // descent, as children may reach beyond their parent's rect. Padding of 10 on the left and
        // right widens 0 to 100 into -10 to 110.
        if (node.TakesTouches && Inset(visit.Area, -node.TouchPadding).Contains(point))
            Topmost = &visit.Object;
        return true;
    }

    // An area without size; the row overhang widens it, so rows near the point are still tested.
    std::optional<Rect> AreaOfInterest() const override { return Rect::FromCorners(_point, _point); }

    Vector2 _point;
};

class ListWalker final : public Walker {
public:
    explicit ListWalker(std::vector<CanvasObject>& objects) : _objects(objects) {}

private:
    bool Enter(Visit& visit) override {
        const CanvasNode& node = visit.Node;
        // An object that is fully transparent can still be listed because it takes touches, but
        // then without text.
        const bool drawn = node.Graphic && node.Graphic->Alpha() * node.Tint.A > 0;
        if (drawn || (node.TakesTouches && !node.IgnoresTouches)) {
            const Affine& toPixels = visit.ToPixels;
            // `_clips` covers the clips and masks of the ancestors. The zero axis parts mean that
            // the rect is neither turned nor skewed on the screen.
            const bool hides = drawn && _clips == 0 && !node.Mask && node.Zoom == 1 && node.Tint.A >= 1 &&
                               toPixels.AxisX.y == 0 && toPixels.AxisY.x == 0 && node.Graphic->HidesItsRect();
            _objects.push_back(
                {&visit.Object, toPixels(visit.Area), drawn ? node.Graphic->ShownText() : std::nullopt, hides});
        }
        // Raised after the object was recorded, so that it counts for the objects below, and
        // lowered again in `Leave` on the same condition.
        if (node.Clip || node.Mask)
            ++_clips;
        return true;
    }

    void Leave(const Visit& visit) override {
        if (visit.Node.Clip || visit.Node.Mask)
            --_clips;
    }

    // No area means that no row is skipped, so rows that are scrolled out of view are listed as
    // well.
    std::optional<Rect> AreaOfInterest() const override { return std::nullopt; }

    std::vector<CanvasObject>& _objects;
    /// Of the clips and masks around the object.
    int _clips = 0;
};

} // namespace

void DrawCanvas(const Canvas& canvas, DrawList& list) {
    DrawWalker(list).Walk(canvas);
}

SceneObject* HitCanvas(const Canvas& canvas, Vector2 point) {
    // The result stays null when nothing under the point takes touches.
    HitWalker walker(point);
    walker.Walk(canvas);
    return walker.Topmost;
}

// Appends without clearing, so that several canvases can be gathered into one list, back to front.
void ListCanvas(const Canvas& canvas, std::vector<CanvasObject>& objects) {
    ListWalker(objects).Walk(canvas);
}

} // namespace velmora::engine
