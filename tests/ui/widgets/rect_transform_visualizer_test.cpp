/*
 * Checks where the visualizer places its three marker objects for a rectangle whose anchors span
 * part of its parent.
 */
#include "support/engine_test.h"

namespace velmora {
namespace {

using RectTransformVisualizerTest = EngineTest;

TEST_F(RectTransformVisualizerTest, PutsItsMarkersOnTheAnchors) {
    const auto& parent = Spawn(R"({"rect": {"size": [400, 200]}, "children": [
        {"name": "Span", "rect": {"size": 1}}, {"name": "Anchor", "rect": {"size": 1}}, {"name": "At", "rect": {"size": 1}},
        {"rect": {"anchors": [0.5, 0, 1, 0.5], "pivot": [0, 1], "position": [7, 9]}, "components": {
            "RectTransformVisualizer": {"_anchorRect": "#Span", "_anchor": "#Anchor", "_anchoredPosition": "#At"}}}]})");
    Step();

    engine::Transform& markers = parent.Transform();
    // Around the centre of the 400 by 200 parent, the anchors cover x from 0 to 200 and y from
    // -100 to 0: centre (100, -50), size (200, 100). The pivot (0, 1) picks the top left corner of
    // that span, which is (0, 0), and the position adds (7, 9).
    EXPECT_EQ(markers.Child(0).LocalPosition(), engine::Vector3(100, -50, 0));
    EXPECT_EQ(markers.Child(0).AsRect()->Size(), engine::Vector2(200, 100));
    EXPECT_EQ(markers.Child(1).LocalPosition(), engine::Vector3(0));
    EXPECT_EQ(markers.Child(2).LocalPosition(), engine::Vector3(7, 9, 0));
}

} // namespace
} // namespace velmora
