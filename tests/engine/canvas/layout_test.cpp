/*
 * Checks the places that layout components give to children, and that these follow when a size, a
 * child or a wish changes. Trees are spawned from JSON, altered through their components, stepped
 * a frame and measured on the screen; one test rebuilds an inactive tree at once instead.
 * WrappingBlock is a leaf whose height depends on its width and which counts how often that height
 * is asked for.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/fitters.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout.h"
#include "support/canvas_test.h"

namespace velmora::engine {
namespace {

/// Wraps like a text: it covers a fixed area.
class WrappingBlock final : public Component, public ILayoutElement {
public:
    LayoutSize MeasureWidth() override { return {0, 1000}; }
    LayoutSize MeasureHeight(float width) override {
        ++Measured;
        return {-1, Area / width};
    }

    float Area = 20000;
    int Measured = 0;
};
VELMORA_COMPONENT(WrappingBlock);

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ARowSharesItsRoomByTheChildrensWishes) {
    SpawnCanvas(R"({"name": "Row", "rect": {"anchor": 0, "size": [500, 100]},
        "components": {"RowLayout": {"padding": 10, "spacing": 20}}, "children": [
            {"name": "Icon", "rect": {"size": 40}},
            {"name": "Ignored", "rect": {}, "components": {"LayoutElement": {"ignore": true}}},
            {"name": "Label", "rect": {}, "components": {"LayoutElement": {"width": 200, "minWidth": 50, "height": 500}}},
            {"name": "Spacer", "rect": {}, "components": {"LayoutElement": {"flexibleWidth": 1, "flexibleHeight": 1}}}]})");
    // Of 500, padding takes 20 and the two gaps 40. Icon and Label get the 40 and 200 they want,
    // and Spacer the remaining 200. Label's height of 500 is cut to the 80 inside the padding.
    EXPECT_THAT(ScreenRect("Icon"), IsRect(10, 30, 40, 40));
    EXPECT_THAT(ScreenRect("Ignored"), IsRect(0, 0, 500, 100));
    EXPECT_THAT(ScreenRect("Label"), IsRect(70, 10, 200, 80));
    EXPECT_THAT(ScreenRect("Spacer"), IsRect(290, 10, 200, 80));

    Named("Row").RectTransform().SetSize({200, 100});
    Step();
    // Now 140 are left for the children: Icon keeps 40 and Label shrinks to 100, above its minimum
    // of 50.
    EXPECT_THAT(ScreenRect("Label"), IsRect(70, 10, 100, 80));

    Named("Icon").RectTransform().SetSize({10, 10});
    Named("Spacer").Destroy();
    Step();
    // One gap went with Spacer: 180 - 20 - 10 = 150.
    EXPECT_THAT(ScreenRect("Label"), IsRect(40, 10, 150, 80));
}

TEST_F(LayoutTest, HeightsFollowWidthsAndOnlyWhatChangedIsMeasuredAgain) {
    const std::string row = R"(, "rect": {}, "components": {"ColumnLayout": {"padding": [100, 0, 0, 0]}},
        "children": [{"rect": {}, "components": {"WrappingBlock": {}}}]})";
    SpawnCanvas(R"({"name": "List", "rect": {"anchor": [0, 1], "size": [500, 0]},
        "components": {"ColumnLayout": {}, "SizeFitter": {"height": true}},
        "children": [{"name": "First")" +
                row + R"(, {"name": "Second")" + row + "]}");
    // Padding narrows a block to 400, so it is 20000 / 400 = 50 high, and two of them make 100.
    EXPECT_THAT(ScreenRect("List"), IsRect(0, 620, 500, 100));

    WrappingBlock& first = *Named("First").GetComponentInChildren<WrappingBlock>();
    WrappingBlock& second = *Named("Second").GetComponentInChildren<WrappingBlock>();
    second.Measured = 0;
    first.Area *= 2;
    // Area is a plain field, so the layout has to be told of the change.
    MarkLayoutDirty(first.Owner());
    Step();
    EXPECT_THAT(ScreenRect("Second"), IsRect(0, 570, 500, 50));
    // Second kept its width and moved down as a whole, so its height is not asked for again.
    EXPECT_EQ(second.Measured, 0);

    first.Measured = 0;
    Step(3);
    EXPECT_EQ(first.Measured, 0);
}

TEST_F(LayoutTest, AGridTakesOverCellsAndGrowsByRows) {
    SpawnCanvas(R"({"name": "Grid", "rect": {"anchor": [0, 1], "size": [350, 0]},
        "components": {"GridLayout": {"cell": [100, 50], "spacing": 20}, "SizeFitter": {"height": true}},
        "children": [{"rect": {}}, {"rect": {}}, {"rect": {}}]})");
    // Three cells and two gaps take 340 of the 350, so the first row is full.
    EXPECT_THAT(ScreenRect("Grid"), IsRect(0, 670, 350, 50));

    Spawn(R"({"name": "Returned", "rect": {"inset": 7, "pivot": [1, 0]}, "scale": 3})")
        .Transform()
        .SetParent(&Named("Grid").Transform());
    Step();
    // The fourth child starts a second row, and the cell overrules its own inset, pivot and scale.
    EXPECT_THAT(ScreenRect("Returned"), IsRect(0, 600, 100, 50));
    EXPECT_THAT(ScreenRect("Grid"), IsRect(0, 600, 350, 120));
}

TEST_F(LayoutTest, AnInactiveObjectIsRebuiltAtOnceAndKeepsItsSizeWhenReleased) {
    SceneObject& tab = Spawn(R"({"active": false, "rect": {"size": 10},
        "components": {"RowLayout": {"padding": 20}, "SizeFitter": {"width": true}},
        "children": [{"rect": {}, "components": {"LayoutElement": {"width": 100}}}]})");
    LayoutElement& label = *tab.GetComponentInChildren<LayoutElement>();
    RebuildLayoutNow(tab.Transform());
    // The label's 100 and the padding of 20 on both sides.
    EXPECT_EQ(tab.RectTransform().Size().x, 140);

    tab.SetActive(true);
    tab.RequireComponent<SizeFitter>().SetEnabled(false);
    tab.RequireComponent<RowLayout>().SetEnabled(false);
    // With the row and the fitter still on, the tab would grow to 340.
    label.SetPreferredWidth(300);
    Step();
    EXPECT_EQ(tab.RectTransform().Size().x, 140);
    EXPECT_EQ(label.RectTransform().Size().x, 100);
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
    SpawnCanvas(R"({"name": "Frame", "rect": {"anchor": 0, "size": [400, 100]},
        "children": [{"name": "Picture", "rect": {}, "components": {"AspectFitter": {"ratio": 2}}}]})");
    EXPECT_THAT(ScreenRect("Picture"), IsRect(100, 0, 200, 100));
    Named("Frame").RectTransform().SetSize({100, 100});
    Step();
    EXPECT_THAT(ScreenRect("Picture"), IsRect(0, 25, 100, 50));
    Get<AspectFitter>("Picture").SetMode(AspectMode::EnvelopeParent);
    Step();
    // A ratio that is not a number must leave the ratio of 2 in force.
    Get<AspectFitter>("Picture").SetAspectRatio(NAN);
    Step();
    EXPECT_THAT(ScreenRect("Picture"), IsRect(-50, 0, 200, 100));
}

} // namespace
} // namespace velmora::engine
