#pragma once

#include "engine/canvas/canvas_component.h"

/// Layout is incremental: a change queues the layouts and fitters that it concerns, and they run in the frame's
/// `Layout` phase. Widths are settled first, and a height is always asked for a given width.
namespace velmora::engine {

/// What an object wishes for along one axis, in canvas units. A negative value is no wish.
struct LayoutSize {
    float Min = -1, Preferred = -1;
    /// Its share of the room that is left over.
    float Flexible = -1;
};

/// A component that has a say in its object's size. It calls `MarkLayoutDirty` when its answers change, also by being
/// enabled or disabled. It is asked often, so it keeps answers that are costly.
class ILayoutElement {
public:
    virtual LayoutSize MeasureWidth() = 0;
    virtual LayoutSize MeasureHeight(float width) = 0;
    /// Among the components of one object, the highest priority that has a wish decides.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// The joint wishes of the object's enabled components.
LayoutSize MeasureWidth(const SceneObject& object);
LayoutSize MeasureHeight(const SceneObject& object, float width);

/// The object's wishes changed: queues its own layouts and fitters, and the layouts around it.
void MarkLayoutDirty(const SceneObject& object);
/// Runs what is queued. It costs nothing when the queue is empty.
void UpdateLayouts();
/// Lays out `root` and everything below it inside the call, also while it is inactive.
void RebuildLayoutNow(const Transform& root);

/// A component that sizes its own rect or places its children. Once it is disabled, all stays where it was put.
class LayoutController : public CanvasComponent {
public:
    /// Whether it sets its own object's size along the axis (0 is x), which a layout around it then leaves alone.
    virtual bool DrivesSize(int /*axis*/) const { return false; }
    virtual bool PlacesChildren() const { return false; }
    virtual void ForgetMeasures() {}
    void Contribute(CanvasNode&) override {}

    void QueueArrange();

protected:
    virtual void Arrange() = 0;
    bool IsArranging() const { return _arranging; }

    void OnEnable() override { MarkLayoutDirty(Owner()); }
    void OnDisable() override { MarkLayoutDirty(Owner()); }
    void OnRectChanged() override { QueueArrange(); }

private:
    friend class LayoutQueue;

    bool _queued = false, _arranging = false;
};

} // namespace velmora::engine
