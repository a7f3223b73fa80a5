#pragma once

#include "engine/canvas/layout.h"

#include <optional>
#include <vector>

namespace velmora::engine {

/// Places the active children of its object, overwriting their anchors, and wishes for the size that they need.
///
/// Fields: "padding" (0; [left, bottom, right, top] or one number), "align" (where the children lie when there is room
/// to spare: [0, 1] is the top left, [0.5, 0.5] the centre).
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    Vector4 Padding() const { return _padding; }
    void SetPadding(Vector4 padding) { ChangeLayout(_padding, padding); }

    LayoutSize MeasureWidth() final;
    LayoutSize MeasureHeight(float width) final;
    bool PlacesChildren() const final { return true; }
    void ForgetMeasures() final;
    void Describe(Fields& f) override { f("padding", _padding)("align", _align); }
    void Contribute(CanvasNode& node) override { node.List = &Transform(); }

protected:
    explicit LayoutGroup(Vector2 align) : _align(align) {}

    // These leave the padding out.
    virtual LayoutSize MeasureInnerWidth() = 0;
    virtual LayoutSize MeasureInnerHeight(float innerWidth) = 0;
    Vector2 InnerSize() const;

    /// The children that take part; valid until the next call.
    const std::vector<engine::RectTransform*>& CollectChildren();
    /// How far from the top left to start so that `spare` room is left as the alignment says.
    float AlignedStart(int axis, float spare) const { return spare * (axis == 0 ? _align.x : 1 - _align.y); }
    /// `corner` is the child's top left, rightward and downward from the top left inside the padding.
    void Place(engine::RectTransform& child, Vector2 corner, Vector2 size) const;

    template <class T>
    void ChangeLayout(T& member, T value) {
        if (std::exchange(member, value) != value)
            MarkLayoutDirty(Owner());
    }

private:
    void OnChildrenChanged() final { MarkLayoutDirty(Owner()); }
    void OnChildResized() final;

    Vector4 _padding{};
    Vector2 _align;
    std::vector<engine::RectTransform*> _children;
    std::optional<LayoutSize> _width, _height;
    float _heightMeasuredAt = 0;
};

} // namespace velmora::engine
