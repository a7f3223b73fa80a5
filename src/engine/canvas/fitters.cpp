/*
 * Derives a rect's size or anchors from its content, from a ratio of width to height, or from the
 * screen's safe area. The first two are layout controllers: they work in `Arrange` and use
 * `DrivesSize` to tell which axes they set. The third stands outside that scheme and refits itself
 * when it is enabled and whenever the screen changes.
 */
#include "engine/canvas/fitters.h"

#include "engine/base/platform.h"
#include "engine/base/screen.h"

namespace velmora::engine {
namespace {

/// Leaves the other axis untouched, also by rounding.
void SetLength(RectTransform& rect, int axis, float length) {
    const RectTransform* parent = rect.Parent() ? rect.Parent()->AsRect() : nullptr;
    Vector2 delta = rect.SizeDelta();
    // The size delta is what a rect has beyond the stretch between its anchors. For a length of
    // 300 in a parent of 400 with anchors at 0 and 0.5, it is 300 - 200 = 100.
    delta[axis] = length - (parent ? parent->Size()[axis] * (rect.AnchorMax() - rect.AnchorMin())[axis] : 0);
    rect.SetSizeDelta(delta);
}

} // namespace

VELMORA_COMPONENT(SizeFitter);
VELMORA_COMPONENT(AspectFitter);
VELMORA_COMPONENT(SafeAreaFitter);

void SizeFitter::Arrange() {
    engine::RectTransform& rect = RectTransform();
    if (_width)
        SetLength(rect, 0, std::max(MeasureWidth(Owner()).Preferred, 0.0f));
    // Must follow the width, because the height is measured for the width that the rect has now.
    if (_height)
        SetLength(rect, 1, std::max(MeasureHeight(Owner(), rect.Size().x).Preferred, 0.0f));
}

void AspectFitter::SetAspectRatio(float ratio) {
    _ratio = ratio;
    QueueArrange();
}

void AspectFitter::SetMode(AspectMode mode) {
    _mode = mode;
    // Unlike the ratio, the mode changes what `DrivesSize` answers, so the owner's layout is
    // marked dirty.
    MarkLayoutDirty(Owner());
}

bool AspectFitter::DrivesSize(int axis) const {
    // The controlling axis is left to others; the two parent modes drive both axes.
    return _mode != (axis == 0 ? AspectMode::WidthControlsHeight : AspectMode::HeightControlsWidth);
}

void AspectFitter::Arrange() {
    engine::RectTransform& rect = RectTransform();
    // `isnormal` also turns away zero, infinity and NaN, which would spoil the divisions below.
    if (!std::isnormal(_ratio) || _ratio < 0)
        return;
    if (_mode == AspectMode::WidthControlsHeight)
        return SetLength(rect, 1, rect.Size().x / _ratio);
    if (_mode == AspectMode::HeightControlsWidth)
        return SetLength(rect, 0, rect.Size().y * _ratio);

    const engine::RectTransform* parent = rect.Parent() ? rect.Parent()->AsRect() : nullptr;
    if (!parent)
        return;
    const Vector2 room = parent->Size();
    // In a room of 400 by 200 with ratio 1, 400 < 200 is false. Fitting then lets the height
    // decide, for 200 by 200; enveloping lets the width decide, for 400 by 400.
    const bool widthDecides = (room.x < room.y * _ratio) == (_mode == AspectMode::FitInParent);
    const Vector2 size = widthDecides ? Vector2(room.x, room.x / _ratio) : Vector2(room.y * _ratio, room.y);
    // Being stretched over the parent, it hears of the parent's next change of size.
    rect.SetLayout(Vector2(0), Vector2(1), rect.Pivot(), Vector2(0), size - room);
}

void SafeAreaFitter::OnEnable() {
    HostEvents().ScreenChangedEvent.Add(this, &SafeAreaFitter::Fit);
    Fit();
}

void SafeAreaFitter::OnDisable() {
    HostEvents().ScreenChangedEvent.Remove(this, &SafeAreaFitter::Fit);
}

void SafeAreaFitter::Fit() {
    const Screen& screen = CurrentScreen();
    const Rect whole = Rect::FromCorners({}, screen.Size());
    const Rect& parent = _bleed ? screen.SafeArea : whole;
    const Rect& own = _bleed ? whole : screen.SafeArea;
    engine::RectTransform& rect = RectTransform();
    Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that is switched off, or on which the parent has no size to divide by, keeps its
        // anchors.
        if ((axis == 0 ? _horizontal : _vertical) && parent.Size()[axis] > 0) {
            // On a screen 1000 high that is safe from 50 to 950, the anchors become 0.05 and 0.95.
            // With bleed they lie outside the parent, at -50 / 900 and 950 / 900.
            min[axis] = (own.Min() - parent.Min())[axis] / parent.Size()[axis];
            max[axis] = (own.Max() - parent.Min())[axis] / parent.Size()[axis];
        }
    }
    rect.SetLayout(min, max, rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta());
}

} // namespace velmora::engine
