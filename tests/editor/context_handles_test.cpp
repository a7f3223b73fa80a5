/*
 * Checks how the free-move handle turns focus points into move events: small steps are held back
 * and summed until they are long enough to report.
 */
#include "core/gestures/gesture_hub.h"
#include "editor/handles/context_handles.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using ContextHandlesTest = EngineTest;

TEST_F(ContextHandlesTest, SmallMovesAddUpUntilTheyReachTheThreshold) {
    VelmoraGestureRecognizer hub;
    ContextHandleMoveFree handle(hub);
    std::vector<engine::Vector3> deltas;
    handle.MoveEvent.Add(&hub, [&](engine::Vector3 delta) { deltas.push_back(delta); });
    const auto drag = [&](std::initializer_list<engine::Vector2> points) {
        deltas.clear();
        // Puts the focus back to the origin before Start, so that every drag is measured from
        // there.
        hub.SetWorldFocus({});
        handle.Start();
        for (const engine::Vector2 point : points) {
            hub.SetWorldFocus({point, 0});
            handle.Update();
        }
        return deltas;
    };

    using Deltas = std::vector<engine::Vector3>;
    // Steps of 0.004 add up to 0.012 before one event comes; the last 0.004 stays unreported.
    EXPECT_EQ(drag({{0.004f, 0}, {0.008f, 0}, {0.012f, 0}, {0.016f, 0}}), (Deltas{{0.012f, 0, 0}}));
    EXPECT_EQ(drag({{0, 0.01f}}), (Deltas{{0, 0.01f, 0}}));
    // Neither axis reaches 0.01, but the length does.
    EXPECT_EQ(drag({{0.008f, 0.006f}}), (Deltas{{0.008f, 0.006f, 0}}));
    hub.Dispose();
}

} // namespace
} // namespace velmora
