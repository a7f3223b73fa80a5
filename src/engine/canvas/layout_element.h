#pragma once

#include "engine/canvas/layout.h"

namespace velmora::engine {

/// Authored wishes, which hold over those of the object's other components.
///
/// Fields, each unset by default: "width" and "height" (preferred), "minWidth", "minHeight", "maxWidth" (caps the
/// preferred width, so that text wraps there), "flexibleWidth" and "flexibleHeight" (shares of the room that is left),
/// and "ignore" (false; true makes the layout around it leave the object alone).
class LayoutElement final : public Component, public ILayoutElement {
public:
    bool IgnoresLayout() const { return _ignore; }
    float MaxWidth() const { return _maxWidth; }
    void SetPreferredWidth(float width);

    LayoutSize MeasureWidth() override { return _width; }
    LayoutSize MeasureHeight(float) override { return _height; }
    int LayoutPriority() const override { return 1; }
    void Describe(Fields& f) override;

private:
    void OnEnable() override { MarkLayoutDirty(Owner()); }
    void OnDisable() override { MarkLayoutDirty(Owner()); }

    LayoutSize _width, _height;
    float _maxWidth = -1;
    bool _ignore = false;
};

} // namespace velmora::engine
