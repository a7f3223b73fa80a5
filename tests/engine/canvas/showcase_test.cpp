/*
 * Walks through the showcase scene as a player would: scroll the grid, type into the search field,
 * open the dialog from a cell, close it, and change the screen size in between. The steps build on
 * each other, so their order matters, and the picture taken at the start is the measure for the
 * dimmed one later.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/canvas_test.h"

namespace velmora::engine {
namespace {

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const CanvasObject& object : ListCanvasObjects())
        if (object.Text)
            texts.push_back(*object.Text);
    return texts;
}

TEST_F(CanvasTest, TheShowcaseIsScrolledTypedInAndOpensItsDialog) {
    LoadScene("Showcase");
    SceneObject& modal = Named("Canvas").Transform().FindChild("Modal")->Owner();
    for (int i = 0; i < 30; ++i)
        Instantiate<Button>("canvas/cell", &Named("Cells").Transform())->ClickEvent.Add(this, [&] {
            modal.SetActive(true);
        });
    Step();
    const Picture opening = Capture();

    const Vector2 middle = ScreenRect("Grid").Center();
    Flick(middle, middle + Vector2(0, 150));
    StepSeconds(4);
    const float scrolled = Get<ScrollView>("Grid").NormalizedPosition().y;
    EXPECT_LT(scrolled, 0.8f);

    // The tap gives the field the focus, without which the queued text would have no receiver.
    Tap("Search");
    Global<Input>().QueueText("Court low");
    Step();
    EXPECT_THAT(ShownTexts(), testing::Contains("Court low"));
    Screenshot("showcase");

    // Brings the first cells back into view for the tap, and gives the blocked flick below a known
    // position to compare with.
    Get<ScrollView>("Grid").SetVerticalPosition(1);
    Tap("Cell");
    ASSERT_TRUE(modal.IsActiveSelf());
    Flick(middle, middle + Vector2(0, 150));
    EXPECT_NEAR(Get<ScrollView>("Grid").NormalizedPosition().y, 1, 1e-4) << "the dialog shields what lies behind it";
    const Picture dialog = Capture();
    EXPECT_LT(dialog.At(20, 400).R, opening.At(20, 400).R);
    Screenshot("showcase_dialog");

    SetScreenSize(720, 1280);
    Step();
    Screenshot("showcase_portrait");

    Get<Button>("Stay").ClickEvent.Add(this, [&] { modal.SetActive(false); });
    Tap("Stay");
    // The inner rectangle runs from x 130 to 130 + 2140 = 2270, which is the limit the grid has to
    // respect.
    SetScreenSize(2400, 1080, Rect{130, 40, 2140, 1040});
    Step();
    EXPECT_FALSE(modal.IsActiveSelf());
    EXPECT_LE(ScreenRect("Grid").Max().x, 2270);
    Screenshot("showcase_wide");
}

} // namespace
} // namespace velmora::engine
