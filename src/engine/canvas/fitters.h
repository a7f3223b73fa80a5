#pragma once

#include "engine/canvas/layout.h"

namespace velmora::engine {

/// Gives its rect the size that the object's text, layout or `LayoutElement` prefers. It grows from its pivot.
///
/// Fields: "width" (false), "height" (false).
class SizeFitter final : public LayoutController {
public:
    bool DrivesSize(int axis) const override { return axis == 0 ? _width : _height; }
    void Describe(Fields& f) override { f("width", _width)("height", _height); }

private:
    void Arrange() override;

    bool _width = false, _height = false;
};

enum class AspectMode {
    /// The largest such rect inside the parent.
    FitInParent,
    /// The smallest such rect that covers the parent.
    EnvelopeParent,
    WidthControlsHeight,
    HeightControlsWidth,
};

/// Keeps its rect at a ratio of width to height. A ratio that is not a positive number leaves the rect alone.
///
/// Fields: "mode" ("FitInParent"), "ratio" (1).
class AspectFitter final : public LayoutController {
public:
    float AspectRatio() const { return _ratio; }
    void SetAspectRatio(float ratio);
    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode);

    bool DrivesSize(int axis) const override;
    void Describe(Fields& f) override { f("mode", _mode)("ratio", _ratio); }

private:
    void Arrange() override;
    void OnParentChanged() override { QueueArrange(); }

    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 1;
};

/// Anchors its rect to the screen's safe area; its parent must cover the screen. With "bleed" it does the opposite, for
/// a backdrop: under a parent that covers the safe area, it covers the screen.
///
/// Fields: "bleed" (false), "horizontal" (true), "vertical" (true).
class SafeAreaFitter final : public Component {
public:
    void Describe(Fields& f) override { f("bleed", _bleed)("horizontal", _horizontal)("vertical", _vertical); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Fit();

    bool _bleed = false, _horizontal = true, _vertical = true;
};

} // namespace velmora::engine
