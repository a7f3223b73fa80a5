/*
 * Adds a sprite or a plain rectangle to the draw list in the way that the image type asks for.
 * `Draw` settles the tint and the area, then either leaves the work to `DrawFilled` or adds a
 * rect, tiles or slices. Only plain rectangles and sliced sprites are snapped to pixels.
 */
#include "engine/canvas/image.h"

#include <numbers>

namespace velmora::engine {
namespace {

/// The largest rect of that shape inside `area`, lying where the pivot says.
Rect FitInside(const Rect& area, Vector2 shape, Vector2 pivot) {
    // The smaller scale fits both axes. A shape of 200 by 100 in an area of 100 by 100 becomes 100
    // by 50, and a pivot of 0.5 leaves 25 of the spare height below it.
    const Vector2 size = shape * std::min(area.Width / shape.x, area.Height / shape.y);
    const Vector2 min = area.Min() + (area.Size() - size) * pivot;
    return Rect::FromCorners(min, min + size);
}

/// Moves the edges of an upright rect onto whole pixels, so that panels and hairlines stay crisp.
Rect SnapToPixels(const Rect& area, const Affine& toPixels) {
    const Vector2 scale(toPixels.AxisX.x, toPixels.AxisY.y);
    // Under a rotation, skew or mirroring the edges cannot be rounded one by one, so the area is
    // returned unchanged.
    if (toPixels.AxisX.y != 0 || toPixels.AxisY.x != 0 || scale.x <= 0 || scale.y <= 0)
        return area;
    const Vector2 min = glm::round(toPixels(area.Min()));
    // At least one pixel remains, or a thin line could round away to nothing.
    const Vector2 max = glm::max(glm::round(toPixels(area.Max())), min + 1.0f);
    // Goes back to the object's space, because the draw list applies `toPixels` again.
    return Rect::FromCorners((min - toPixels.Origin) / scale, (max - toPixels.Origin) / scale);
}

/// The point on the edge of the unit square that lies this many turns clockwise from the top.
Vector2 EdgePoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vector2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the direction out to the square: an eighth of a turn
    // has equal components and gives the corner (1, 1).
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

VELMORA_COMPONENT(Image);

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", _sprite)("type", _type)("preserveAspect", _preserveAspect);
    f("pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier)("fillCenter", _fillCenter);
    f("fillMethod", _fillMethod)("fillAmount", _fillAmount)("clockwise", _clockwise);
}

void Image::Draw(const Painter& painter) {
    Rect area = painter.Area;
    if (area.Width <= 0 || area.Height <= 0)
        return;
    const engine::Color tint = Color() * painter.Tint;
    if (_sprite && _preserveAspect)
        area = FitInside(area, _sprite->Size(), RectTransform().Pivot());
    // Comes before the test for a missing sprite, because a plain rectangle can be filled too.
    if (_type == ImageType::Filled)
        return DrawFilled(painter, area, tint);
    if (!_sprite)
        return painter.List.AddRect(nullptr, painter.ToPixels, SnapToPixels(area, painter.ToPixels), {}, tint);

    // A sprite with 200 pixels per unit gives 100 / 200 = 0.5 canvas units per pixel. The lower
    // bound keeps a multiplier of zero out of the division.
    const float unitsPerPixel =
        Sprite::DefaultPixelsPerUnit / (_sprite->PixelsPerUnit() * std::max(_pixelsPerUnitMultiplier, 0.01f));
    if (_type == ImageType::Tiled)
        painter.List.AddTiled(*_sprite, painter.ToPixels, area, area.Min(), _sprite->Rect().Size() * unitsPerPixel,
                              tint);
    else if (_type != ImageType::Simple && _sprite->HasBorder())
        painter.List.AddSliced(*_sprite, painter.ToPixels, SnapToPixels(area, painter.ToPixels), unitsPerPixel, tint,
                               _fillCenter);
    else
        painter.List.AddRect(_sprite->Texture().get(), painter.ToPixels, area, _sprite->Uv(), tint);
}

void Image::DrawFilled(const Painter& painter, const Rect& area, engine::Color tint) const {
    const Texture* texture = _sprite ? _sprite->Texture().get() : nullptr;
    const Rect uv = _sprite ? _sprite->Uv() : Rect{};
    const int axis = _fillMethod == FillMethod::Vertical ? 1 : 0;
    // Position and texture coordinate come from the same point, so filling uncovers the picture
    // without squeezing it. Mirroring that point reverses a radial fill, or starts a straight one
    // from the opposite side.
    const auto vertex = [&](Vector2 point) {
        if (!_clockwise)
            point[axis] = 1 - point[axis];
        return Vertex{painter.ToPixels(area.Min() + area.Size() * point), uv.Min() + uv.Size() * point, tint};
    };
    // Clamped here as well, because the field bound in `Describe` does not pass through
    // `SetFillAmount`.
    const float amount = Clamp01(_fillAmount);

    if (_fillMethod != FillMethod::Radial) {
        Vector2 end(1);
        end[axis] = amount;
        return painter.List.AddQuad(texture, {vertex({0, 0}), vertex({end.x, 0}), vertex(end), vertex({0, end.y})});
    }
    // A fan about the centre, in eighths of a turn, so that each corner is the tip of a triangle.
    for (float from = 0; from < amount; from += 0.125f) {
        // The last triangle stops at the amount: for 0.3 they start at 0, 0.125 and 0.25, and the
        // third ends at 0.3.
        const Vertex triangle[] = {vertex(Vector2(0.5f)), vertex(EdgePoint(from)),
                                   vertex(EdgePoint(std::min(from + 0.125f, amount)))};
        painter.List.AddTriangles(texture, triangle);
    }
}

} // namespace velmora::engine
