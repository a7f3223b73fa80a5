/*
 * Joins the wishes of an object's components into one size per axis, and runs the queue that
 * arranges layouts and fitters. `MarkLayoutDirty` makes controllers forget their kept measures and
 * queues them, climbing through parents that place their children. The queue works in rounds:
 * arranging a parent can resize its children, and what that queues is taken up in the next round.
 * Rounds run in the `Layout` phase, on `UpdateLayouts`, or within `RebuildLayoutNow`.
 */
#include "engine/canvas/layout.h"

#include "engine/async/frame_loop.h"
#include "engine/base/global.h"
#include "engine/canvas/layout_element.h"
#include "engine/log/log.h"

#include <algorithm>
#include <climits>

namespace velmora::engine {
namespace {

/// Each round settles one more level of nesting; only layouts that contradict each other come near this.
constexpr int MostRounds = 32;

/// Passing no width asks for the width.
LayoutSize Measure(const SceneObject& object, std::optional<float> width) {
    constexpr float LayoutSize::*Wishes[] = {&LayoutSize::Min, &LayoutSize::Preferred, &LayoutSize::Flexible};
    int priorities[] = {INT_MIN, INT_MIN, INT_MIN};
    LayoutSize joint;
    float limit = -1;
    for (const auto& component : std::span(object.Components()).subspan(1)) {
        auto* element = component->IsEnabled() ? dynamic_cast<ILayoutElement*>(component.get()) : nullptr;
        if (!element)
            continue;
        const LayoutSize size = width ? element->MeasureHeight(*width) : element->MeasureWidth();
        for (int i = 0; i < 3; ++i) {
            // Each of the three wishes is settled on its own, so a `LayoutElement` that sets only
            // a width leaves the minimum to a layout group beside it. On equal priority the later
            // component wins.
            if (size.*Wishes[i] >= 0 && element->LayoutPriority() >= priorities[i]) {
                joint.*Wishes[i] = size.*Wishes[i];
                priorities[i] = element->LayoutPriority();
            }
        }
        if (const auto* authored = width ? nullptr : dynamic_cast<LayoutElement*>(component.get()))
            limit = authored->MaxWidth();
    }
    if (limit >= 0)
        joint.Preferred = std::min(joint.Preferred, limit);
    // A preferred size that was authored holds over the minimum of what is inside.
    if (priorities[1] > priorities[0] && joint.Preferred >= 0)
        joint.Min = std::min(joint.Min, joint.Preferred);
    // A minimum above the cap wins: a group's Min 350 and Preferred 500 under a `maxWidth` of 300
    // end as 350 for both. Without any wish, both stay at -1.
    joint.Preferred = std::max(joint.Preferred, joint.Min);
    return joint;
}

LayoutController* AsController(Component& component) {
    return component.IsEnabled() ? dynamic_cast<LayoutController*>(&component) : nullptr;
}

bool PlacesChildren(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (const LayoutController* controller = AsController(*component); controller && controller->PlacesChildren())
            return true;
    return false;
}

void Invalidate(Component& component) {
    if (LayoutController* controller = AsController(component)) {
        controller->ForgetMeasures();
        controller->QueueArrange();
    }
}

} // namespace

class LayoutQueue final : public Object {
public:
    LayoutQueue() { PhaseEvent(Phase::Layout).Add(this, &LayoutQueue::Run); }

    void Add(LayoutController& controller) {
        const bool wanted = controller.Owner().IsLive() || (_forced && controller.Transform().IsWithin(*_forced));
        // A controller cannot queue itself while it arranges, or the rects that it sets could call
        // it back again and again. `_queued` keeps it from waiting twice.
        if (wanted && !controller._arranging && !std::exchange(controller._queued, true))
            _waiting.push_back({controller});
    }

    void Run() {
        // A call from inside a round returns here, and the loop that is already running picks up
        // what was added.
        if (_waiting.empty() || std::exchange(_running, true))
            return;
        for (int round = 0; round < MostRounds && !_waiting.empty(); ++round)
            RunRound();
        _running = false;
    }

    void Rebuild(const Transform& root) {
        // While `_forced` is set, `Add` also takes controllers below it that are not live. The
        // outer value comes back afterwards, so that calls can nest.
        const Transform* outer = std::exchange(_forced, &root);
        for (Component* component : root.Owner().ComponentsInChildren())
            Invalidate(*component);
        Run();
        _forced = outer;
    }

private:
    struct Entry {
        Ref<LayoutController> Controller;
        int Rank = 0;
    };

    /// Parents come before their children, and an object's fitters before its layout, so that most run only once.
    void RunRound() {
        // Whatever is queued from here on lands in the emptied `_waiting` and runs a round later.
        _round.swap(_waiting);
        std::erase_if(_round, [](const Entry& entry) { return !entry.Controller; });
        for (Entry& entry : _round) {
            // Twice the depth, plus one for a layout: at the root a fitter gets 0 and a layout 1,
            // on a child 2 and 3.
            entry.Rank = entry.Controller->PlacesChildren();
            for (const Transform* above = entry.Controller->Transform().Parent(); above; above = above->Parent())
                entry.Rank += 2;
        }
        std::sort(_round.begin(), _round.end(), [](const Entry& a, const Entry& b) { return a.Rank < b.Rank; });
        for (const Entry& entry : _round) {
            LayoutController* controller = entry.Controller.Get();
            // An earlier `Arrange` of the same round may have destroyed it.
            if (!controller)
                continue;
            // Cleared for a disabled controller too, which could otherwise never be queued again.
            controller->_queued = false;
            controller->_arranging = true;
            if (controller->IsEnabled())
                RunGuarded([controller] { controller->Arrange(); });
            controller->_arranging = false;
        }
        _round.clear();
    }

    std::vector<Entry> _waiting, _round;
    const Transform* _forced = nullptr;
    bool _running = false;
};

void LayoutController::QueueArrange() {
    Global<LayoutQueue>().Add(*this);
}

LayoutSize MeasureWidth(const SceneObject& object) {
    return Measure(object, std::nullopt);
}

LayoutSize MeasureHeight(const SceneObject& object, float width) {
    return Measure(object, width);
}

void MarkLayoutDirty(const SceneObject& object) {
    for (const auto& component : object.Components())
        Invalidate(*component);
    // The climb ends at the first parent without an enabled layout, as nothing there places this
    // object by its wishes.
    if (const Transform* parent = object.Transform().Parent(); parent && PlacesChildren(parent->Owner()))
        MarkLayoutDirty(parent->Owner());
}

void UpdateLayouts() {
    Global<LayoutQueue>().Run();
}

void RebuildLayoutNow(const Transform& root) {
    Global<LayoutQueue>().Rebuild(root);
}

} // namespace velmora::engine
