/*
 * Checks a data-driven grid and an endless list, both of which keep views for a screenful of items
 * and not for the whole data. The tests change the data or scroll, step frames so that the layout
 * can follow, and then read the visible texts back from the canvas. Scene object counts taken
 * before and after show whether views were reused or piled up.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "support/canvas_test.h"
#include "ui/lists/data_items_manager.h"
#include "ui/lists/go_pool.h"
#include "ui/lists/infinity_scroll_view.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class VirtualListsTest : public CanvasTest {
protected:
    /// The texts of the cells that have views, in reading order.
    static std::vector<std::string> Cells() {
        // Screen Y grows upwards, so negating it sorts the top row first: rows at 600 and 500 get
        // the keys -600 and -500. X then orders the cells within a row. Two cells at exactly the
        // same place would collapse into one entry.
        std::map<std::pair<float, float>, std::string> byPlace;
        for (const engine::CanvasObject& seen : engine::ListCanvasObjects())
            if (seen.Text && seen.Object->Transform().Parent()->Owner().Name() == "NumberCell")
                byPlace[{-seen.ScreenRect.Y, seen.ScreenRect.X}] = *seen.Text;
        std::vector<std::string> texts;
        texts.reserve(byPlace.size());
        for (const auto& [place, text] : byPlace)
            texts.push_back(text);
        return texts;
    }

    void OpenExample() {
        Spawn(R"({"rect": {}, "components": {"Canvas": {}}, "children": [{"use": "views/lists/grid_example"}]})");
        Step(2);
    }
};

TEST_F(VirtualListsTest, TheGridFollowsItsData) {
    OpenExample();
    Get<engine::InputField>("RemoveIndex").SetText("0");
    Get<engine::InputField>("InsertIndex").SetText("2");
    for (const char* button : {"Remove", "Insert", "Add", "SwitchPool"})
        Tap(button);
    Step(2);
    // Removing index 0 leaves "1" to "9", the insertion lands at index 2 behind "1" and "2", and
    // the added item follows as index 10. The pool switch comes last and must leave the texts as
    // they are.
    EXPECT_THAT(Cells(), ElementsAre("1", "2", "New Data 2", "3", "4", "5", "6", "7", "8", "9", "New Data 10"));
    Screenshot("grid-example");

    auto& grid = Get<ScrollView_DataItemsManager>("Grid");
    // An insertion has to name an existing item, so an index equal to the count is refused with
    // false, as is a negative one.
    EXPECT_FALSE(grid.InsertDataAt(grid.DataCount(), {}) || grid.RemoveDataAt(-1));
    EXPECT_THROW(Get<GOPool>("FirstPool").Return(Named("NumberCell")), std::invalid_argument);
}

TEST_F(VirtualListsTest, AGridOfTenThousandKeepsAScreenfulOfViewsAlsoWhenPulledOrSqueezed) {
    OpenExample();
    std::vector<std::any> data;
    data.reserve(10'000);
    for (int i = 0; i < 10'000; ++i)
        data.emplace_back(std::to_string(i));
    auto& grid = Get<ScrollView_DataItemsManager>("Grid");
    grid.SetData(data);
    Step(2);
    const int objects = engine::SceneObjectCount();

    // The finger stays down after the pull, so the grid is read while it is still dragged past its
    // start; the touch ends two lines below.
    Pull({300, 700}, {300, 20});
    EXPECT_EQ(Cells().front(), "0");
    Touch(engine::TouchPhase::Ended, {300, 20});
    // Vertical position 0 is the end of the content, hence "9999" as the last cell.
    Get<engine::ScrollView>("Grid").SetVerticalPosition(0);
    Step(2);
    EXPECT_EQ(Cells().back(), "9999");
    EXPECT_LE(engine::SceneObjectCount(), objects + 8) << "one row more, at most";
    Screenshot("grid-end-of-ten-thousand");

    Named("Grid").RectTransform().SetSize({100, 300});
    // The new size has to go through the layout data before a position is asked for, or the answer
    // could still belong to the old width.
    grid.UpdateLayoutData();
    Step(2);
    EXPECT_EQ(grid.GetPositionForItemUI(1), engine::Vector3(144, -272, 0));
}

// Serves as a data source whose items are their own indexes, which makes a recycled view with
// stale content show up as a wrong number. Fills counts how often the list asks for a view to be
// filled.
struct Numbers final : InfinityScrollListAdapter {
    int Count = 10'000, Fills = 0;

    int CurrentListCount() const override { return Count; }
    void SetItemInfo(engine::SceneObject& item, int index) override {
        ++Fills;
        item.GetComponentInChildren<engine::Text>()->SetText(std::to_string(index));
    }
};

TEST_F(VirtualListsTest, TheEndlessListRecyclesItsViewsBothWaysAndJumps) {
    SpawnCanvas(R"({"use": "views/lists/endless_list"})");
    Numbers numbers;
    Get<InfinityScrollView>("List").SetupAdapter(numbers);
    // Finds the text whose rectangle crosses the height 640, and gives an empty string if there is
    // none.
    const auto textAtTop = [&] {
        for (const engine::CanvasObject& seen : engine::ListCanvasObjects())
            if (seen.Text && seen.ScreenRect.Contains({seen.ScreenRect.Center().x, 640}))
                return *seen.Text;
        return std::string();
    };

    // Index 5000 is far outside the shown rows, so the list jumps there and puts it at the top.
    numbers.ItemChanged(5000);
    Step();
    EXPECT_EQ(textAtTop(), "5000");
    const int objects = engine::SceneObjectCount();
    // Four rows of 160 and their spacing of 16 at a time.
    for (const float distance : {704.0f, 704.0f, -704.0f}) {
        engine::ScrollView& list = Get<engine::ScrollView>("List");
        for (int frame = 0; frame < 10; ++frame) {
            // Moves the content by a tenth of the distance per frame, 70.4 units, so views are
            // recycled gradually and not in one leap.
            list.Content().SetAnchoredPosition(list.Content().AnchoredPosition() + engine::Vector2(0, distance / 10));
            Step();
        }
    }
    // The moves add up to 704, which is four rows of 176: 5000 + 4 = 5004.
    EXPECT_EQ(textAtTop(), "5004");
    EXPECT_EQ(Cells().size(), 8u);
    EXPECT_EQ(engine::SceneObjectCount(), objects);
    Screenshot("endless-list-of-ten-thousand");

    numbers.Fills = 0;
    numbers.ItemChanged(5005);
    // Item 5005 already has a view, so that one view is refilled and the list does not jump.
    EXPECT_EQ(numbers.Fills, 1);

    numbers.Count = 3;
    // The count has shrunk from 10,000 to 3, so the list is set up again from index 0, and the
    // views left over must vanish.
    numbers.InitListData(0);
    Step();
    EXPECT_THAT(Cells(), ElementsAre("0", "1", "2"));
    numbers.ClearList();
    // Scrolling a cleared list must not bring views back.
    Flick({300, 100}, {300, 600});
    EXPECT_THAT(Cells(), ElementsAre());
}

} // namespace
} // namespace velmora
