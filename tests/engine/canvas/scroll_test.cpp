/*
 * Touch gestures are played against scrolling lists, a scrollbar and a paged view, and the outcome
 * is read back as screen rectangles, normalized positions and events. The fixture builds each
 * scene from JSON, and its handlers collect clicks and page changes in fields that the tests
 * compare afterwards. Coordinates count from the lower left, so a list at its top has the
 * normalized position 1 and an offset equal to its range. Pull leaves the finger down until a
 * later Touch ends it, while Flick lifts it.
 */
#include "engine/base/screen.h"
#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/scrollbar.h"
#include "engine/canvas/toggle.h"
#include "support/canvas_test.h"

namespace velmora::engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class CountingGraphic final : public Graphic {
public:
    void Draw(const Painter&) override { ++Drawn; }

    int Drawn = 0;
};

class ScrollTest : public CanvasTest {
protected:
    /// A viewport of 400x400 in the screen's corner, with rows that are 100 high.
    ScrollView& SpawnList(int rows) {
        // Rows hangs from the top edge by its pivot and grows downwards. The bar stands beside the
        // viewport, at x 400 to 420, so touches meant for one do not land on the other.
        SpawnCanvas(R"({"name": "List", "rect": {"anchor": 0, "size": 400},
            "components": {"RectMask": {}, "ScrollView": {"content": "#Rows", "scrollbar": "#Bar"}}, "children": [
                {"name": "Rows", "rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1]},
                 "components": {"ColumnLayout": {}, "SizeFitter": {"height": true}}}]},
            {"name": "Bar", "rect": {"anchor": 0, "position": [400, 0], "size": [20, 400]},
             "components": {"Scrollbar": {"handle": "#Handle"}}, "children": [{"name": "Handle", "rect": {}}]})");
        AddRows(rows);
        Step();
        return Get<ScrollView>("List");
    }

    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject& row = SceneObject::CreateRect("Row", &Named("Rows").Transform());
            row.AddComponent<CountingGraphic>();
            row.AddComponent<Button>().ClickEvent.Add(this, [this] { ++Clicks; });
        }
    }

    // The fields are spliced into the ScrollSnap object, so they have to be JSON members without
    // braces around them.
    ScrollSnap& SpawnSnap(const std::string& fields) {
        SpawnCanvas(R"({"name": "Snap", "rect": {"anchor": 0, "size": 400},
            "components": {"ScrollView": {"content": "#Pages"}, "ScrollSnap": {)" +
                    fields + R"(}}, "children": [
                {"name": "Pages", "rect": {}, "components": {"RowLayout": {}}, "children": [
                    {"name": "A", "rect": {"size": 80}}, {"name": "B", "rect": {"size": 80}}, {"name": "C", "rect": {"size": 80}}]}]},
            {"name": "Next", "rect": {"anchor": 1, "size": 100}, "components": {"Button": {}}},
            {"name": "Dots", "rect": {"size": 0}, "children": [{"rect": {}, "components": {"Toggle": {}}},
                                                             {"name": "Dot", "rect": {}, "components": {"Toggle": {}}}]})");
        ScrollSnap& snap = Get<ScrollSnap>("Snap");
        snap.PageChangedEvent.Add(this, [this](int page) { Pages.push_back(page); });
        return snap;
    }

    int Clicks = 0;
    std::vector<int> Pages;
};

TEST_F(ScrollTest, AFlickGlidesOnUntilItIsCaughtWithoutAClick) {
    ScrollView& list = SpawnList(100);
    Flick({200, 50}, {200, 350});
    // The offset starts at the range and falls as the content moves up, so the difference is the
    // distance travelled.
    const float released = list.Range().y - list.Offset().y;
    EXPECT_NEAR(released, 300, 35);
    Step(15);
    const float caught = list.Offset().y;
    EXPECT_GT(list.Range().y - caught, released + 250);

    // This tap meets a gliding list, so it stops the glide and its click is swallowed. The same
    // tap on the resting list counts.
    Tap({200, 200});
    Step(10);
    EXPECT_EQ(list.Offset().y, caught);
    EXPECT_EQ(Clicks, 0);
    Tap({200, 200});
    EXPECT_EQ(Clicks, 1);

    Pull({200, 50}, {200, 350});
    Step(15);
    Touch(Ended, {200, 350});
    EXPECT_EQ(list.Velocity().y, 0) << "the finger had stopped";
}

TEST_F(ScrollTest, ShortContentLeavesTheRangeBothWaysAndComesToRest) {
    ScrollView& list = SpawnList(2);
    float position = 0;
    list.ValueChangedEvent.Add(this, [&](Vector2 value) { position = value.y; });
    // Two rows fill 200 of the 400 units, so there is nothing to scroll, yet the content gives way
    // past 0 and past 1 before it springs back.
    Flick({200, 100}, {200, 200});
    EXPECT_LT(position, -0.01f);
    StepSeconds(1);
    Flick({200, 200}, {200, 100});
    EXPECT_GT(position, 1.01f);
    StepSeconds(1);
    EXPECT_EQ(position, 1);
    EXPECT_THAT(ScreenRect("Rows"), IsRect(0, 200, 400, 200));
    EXPECT_FALSE(SceneObject::Find("Handle"));

    TakePictureChanged();
    Step(5);
    EXPECT_FALSE(TakePictureChanged());
}

TEST_F(ScrollTest, DisablingEndsTheDragAndThePositionCanStillBeSet) {
    ScrollView& list = SpawnList(5);
    Pull({200, 100}, {200, 200});
    list.SetEnabled(false);
    AddRows(5);
    // No frame is stepped after the rows were added, so the new height of 10 x 100 has to count at
    // once for the lower edge to land on 0.
    list.SetVerticalPosition(0);
    EXPECT_THAT(ScreenRect("Rows"), IsRect(0, 0, 400, 1000));

    list.SetEnabled(true);
    Touch(Moved, {200, 100});
    Touch(Ended, {200, 100});
    Step(10);
    EXPECT_THAT(ScreenRect("Rows"), IsRect(0, 0, 400, 1000));
}

TEST_F(ScrollTest, TheScrollbarAndTheContentFollowEachOther) {
    ScrollView& list = SpawnList(8);
    Scrollbar& bar = Get<Scrollbar>("Bar");
    EXPECT_THAT(ScreenRect("Handle"), IsRect(400, 200, 20, 200));
    // Half of the 800 units of rows is in view, so the handle fills half of the bar and has 200
    // units of travel, of which this drag uses 100.
    Flick({410, 390}, {410, 290});
    EXPECT_NEAR(list.NormalizedPosition().y, 0.5f, 1e-4);
    bar.SetValue(-2);
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-4);
    // The list stood at its end, 400 below the top. Twelve rows make a range of 800, so the same
    // place now reads 1 - 400 / 800 = 0.5.
    AddRows(4);
    Step();
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4);
}

TEST_F(ScrollTest, RowsOutOfViewAreNotDrawn) {
    SpawnList(300).SetOffset(1, 15000);
    Draw();
    int drawn = 0;
    for (const Ref<CountingGraphic>& row : Named("Rows").GetComponentsInChildren<CountingGraphic>())
        drawn += row->Drawn > 0;
    EXPECT_EQ(drawn, 6) << "four in view and one on each side";
}

TEST_F(ScrollTest, ADragGoesToTheViewThatScrollsThatWay) {
    ScrollView& list = SpawnList(10);
    Spawn(R"({"name": "Strip", "rect": {"size": 100},
        "components": {"ScrollView": {"content": "#Tabs", "horizontal": true, "vertical": false}},
        "children": [{"name": "Tabs", "rect": {"anchor": 0, "size": [2000, 100]}}]})",
          &list.Content())
        .Transform()
        .SetAsFirstSibling();
    Pull({300, 350}, {100, 340});
    EXPECT_TRUE(Get<ScrollView>("Strip").IsDragging());
    Touch(Cancelled, {});
    // This pull starts on the strip too, but goes 80 up and 10 sideways, so the outer list has to
    // take it.
    Pull({300, 310}, {290, 390});
    EXPECT_TRUE(list.IsDragging());
}

TEST_F(ScrollTest, ASnapRestsOnWholePages) {
    ScrollSnap& snap = SpawnSnap(R"("next": "#Next", "pagination": "#Dots")");
    Flick({300, 200}, {240, 200}, 4);
    StepSeconds(1);
    EXPECT_THAT(ScreenRect("B"), IsRect(0, 0, 400, 400));
    EXPECT_TRUE(Get<Toggle>("Dot").IsOn());

    Flick({300, 200}, {240, 200}, 40);
    StepSeconds(1);
    EXPECT_THAT(ScreenRect("B"), IsRect(0, 0, 400, 400)) << "a slow, short drag turns no page";

    // From page 1 of three pages the first tap reaches the last one and the second changes
    // nothing, so Pages gains a single 2.
    Tap("Next");
    Tap("Next");
    StepSeconds(1);
    EXPECT_NEAR(snap.View().NormalizedPosition().x, 1, 1e-4);
    EXPECT_THAT(Pages, ElementsAre(1, 2));

    // B is a page already, so adding it again must not count twice. Without C, the current page 2
    // has to fall back to 1.
    snap.AddPage(Named("B"));
    Named("C").Destroy();
    Step(2);
    EXPECT_EQ(snap.PageCount(), 2);
    EXPECT_EQ(snap.CurrentPage(), 1);
    EXPECT_THAT(ScreenRect("B"), IsRect(0, 0, 400, 400));
}

TEST_F(ScrollTest, AVerticalSnapCountsFromTheBottom) {
    ScrollSnap& snap = SpawnSnap(R"("vertical": true, "step": 100)");
    // C is last in the row and therefore lowest, which makes it page 0. With a step the pages keep
    // their size of 80 and rest in the middle: (400 - 80) / 2 = 160.
    EXPECT_THAT(ScreenRect("C"), IsRect(160, 160, 80, 80));

    snap.Owner().SetActive(false);
    snap.SetStartingPage(2);
    snap.Owner().SetActive(true);
    Step();
    EXPECT_THAT(ScreenRect("A"), IsRect(160, 160, 80, 80));
    EXPECT_NEAR(snap.View().NormalizedPosition().y, 1, 1e-4);

    Pull({200, 100}, {200, 300});
    EXPECT_THAT(Pages, ElementsAre(2, 1, 0));
}

} // namespace
} // namespace velmora::engine
