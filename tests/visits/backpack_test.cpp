/*
 * Plays a visitor who browses the backpack by touch while the test backend answers, fails or holds
 * back chosen requests. The fixture writes its own seed from the demo data, and the backend built
 * on it keeps its state for the whole test, even across a new Start. The tests read the window by
 * the names on its cells and compare those lists before and after an action. For late answers they
 * hold a request, change the window or leave the gallery, release the request and wait for the
 * number of running transfers to fall.
 */
#include "engine/files/files.h"
#include "engine/serial/json.h"
#include "support/demo_folder.h"
#include "support/module_test.h"
#include "support/test_backend.h"

#include <map>
#include <optional>

namespace velmora {
namespace {

/// Sam's first visit, before he has a gallery. Of his 45 sneakers two are alike, which makes 44 stacks; his two shelves
/// and his bench are new to him.
class BackpackVisitTest : public ModuleTest {
protected:
    using Texts = std::vector<std::string>;

    // Made on first use and then kept, so the seed is written once per test and what the backend
    // has stored is still there after another Start.
    test::TestBackend& Backend() {
        if (!_backend)
            _backend.emplace(WriteSeed());
        return *_backend;
    }

    void Edit() { EditOwnGallery(Backend(), "sam"); }

    /// Edits, asks for the second tab's items while the rule holds them, leaves the gallery without saving, and then
    /// lets them go and waits until their answer has come. The sneakers are at hand, so their tab lets the window close
    /// while the other tab's items are still asked for.
    void LeaveWhileItHolds(test::TestBackend::Rule& held) {
        Edit();
        OpenBackpack();
        // The rule holds nothing until now, so the window could open and load its sneakers
        // unhindered.
        held.Stall();
        Tap(FindAll("SubtypeTab").at(1));
        StepUntil([&] { return held.Hits() > 0; }, "the held request");
        TapTab("SubtypeTab", 0);
        CloseBackpack();
        Tap("EditorBack");
        Tap("ExitDiscard");
        WaitForEvent("ExitGallery");

        // Read before the release: a fall below this number is the sign that the held answer has
        // come in.
        const uint32_t transfers = Stats().transfers;
        held.Release();
        StepUntil([&] { return Stats().transfers < transfers; }, "the late answer");
        Settle();
    }

    /// The names on the cells of the page, from the top.
    Texts Page() {
        Texts page;
        for (const SeenObject& text : FindAll("Face/Description"))
            page.push_back(*text.Text);
        return page;
    }
    /// Drags the grid on until the page turns, or until it is clear that it will not.
    void Pull(int direction) {
        // A drag runs between 15% and 90% of the grid's height: for a grid at y 100 that is 400
        // high, between 160 and 460. A positive direction drags upwards, towards the next page.
        const SeenObject grid = Find("BackpackGrid");
        const float x = grid.Center().X, top = grid.Rect.y + grid.Rect.height * 0.15f,
                    bottom = grid.Rect.y + grid.Rect.height * 0.9f;
        const Texts before = Page();
        // Six drags without a change count as no further page. Pages are told apart by their names
        // alone, so a turn to a page with the same names would go unnoticed.
        for (int drag = 0; drag < 6 && Page() == before; ++drag) {
            Drag({x, direction > 0 ? bottom : top}, {x, direction > 0 ? top : bottom});
            StepSeconds(0.5f);
        }
    }
    void TapTab(const char* kind, size_t index) {
        // at() throws when there are fewer tabs than the index needs, so a missing tab fails the
        // test here.
        Tap(FindAll(kind).at(index));
        Settle();
    }
    Texts Tabs(const char* kind) {
        Texts titles;
        for (const SeenObject& label : FindAll(std::string(kind) + "/Label"))
            titles.push_back(*label.Text);
        return titles;
    }

private:
    // Replaces Sam's sneakers in a copy of the demo seed with sneakers taken from Mika's, and
    // leaves the demo folder itself as it is.
    std::filesystem::path WriteSeed() {
        engine::Json seed = engine::Json::Parse(engine::ReadTextFile(test::DemoFolder() / "seed.json"));
        auto& players = seed.Find("players")->Items();
        const auto player = [&](std::string_view id) -> engine::Json& {
            return *std::ranges::find_if(players, [&](const engine::Json& p) { return p["id"].AsText() == id; });
        };
        std::vector<engine::Json> sneakers;
        std::map<std::string, int> kinds;
        // Each sneaker is taken by value, so the new id below does not change Mika's own record.
        for (engine::Json sneaker : player("mika")["sneakers"].Items()) {
            // The number of earlier sneakers of this template, counting those that were skipped.
            // For "court-chalk" 0 and 1 pass and 2 is skipped; for other templates only 0 passes.
            // That gives one stack of two and otherwise single sneakers.
            const int alike = kinds[sneaker["templateId"].AsText()]++;
            const bool pair = sneaker["templateId"].AsText() == "court-chalk";
            if (sneaker["isNFT"].AsBool() || alike > (pair ? 1 : 0) || sneakers.size() == 45)
                continue;
            // The prefix keeps the ids of Sam's copies apart from those of the sneakers that Mika
            // still has.
            sneaker.Set("id", "sam-" + sneaker["id"].AsText());
            sneakers.push_back(std::move(sneaker));
        }
        player("sam").Set("sneakers", engine::Json::MakeArray(std::move(sneakers)));
        engine::ReplaceFile(_seed.Path() / "seed.json", seed.Write());
        // The target is made absolute because a relative one would be looked up from the folder
        // that holds the link.
        std::filesystem::create_directory_symlink(std::filesystem::absolute(test::DemoFolder() / "pictures"),
                                                  _seed.Path() / "pictures");
        return _seed.Path();
    }

    // Declared before the backend and so destroyed after it: the folder outlasts the backend that
    // was started on it.
    TemporaryFolder _seed;
    std::optional<test::TestBackend> _backend;
};

TEST_F(BackpackVisitTest, BrowsesByTouch) {
    Edit();
    OpenBackpack();
    Screenshot("backpack-sneakers");
    EXPECT_EQ(Tabs("CategoryTab"), (Texts{"Sneakers", "NFT Sneakers"}));
    const Texts first = Page();
    // The 44 stacks fill pages of 21, 21 and 2 cells.
    ASSERT_EQ(first.size(), 21u);
    EXPECT_EQ(Find("CounterPin/Counter").Text, "2");

    Pull(+1);
    const Texts second = Page();
    EXPECT_EQ(second.size(), 21u);
    EXPECT_NE(second, first);
    Pull(+1);
    EXPECT_EQ(Page().size(), 2u);
    Pull(+1);
    EXPECT_EQ(Page().size(), 2u) << "There is no page after the last";
    Pull(-1);
    EXPECT_EQ(Page(), second);
    EXPECT_TRUE(ShowsText(second.back())) << "The page before opens at its bottom";
    Tap("BackpackTop");
    Settle();
    EXPECT_TRUE(ShowsText(second.front()));
    Pull(-1);
    EXPECT_EQ(Page(), first);
    Tap("BackpackTop");
    Settle();

    Tap("CounterPin");
    Settle();
    Screenshot("backpack-stack");
    // The opened stack shows its two sneakers one by one, under the same name.
    EXPECT_EQ(Page(), (Texts{first.front(), first.front()}));
    EXPECT_FALSE(IsShown("CategoryTab"));
    Tap("BackpackBack");
    Settle();
    EXPECT_EQ(Page(), first);
    EXPECT_TRUE(IsShown("CategoryTab"));

    // The seed gives Sam no NFT sneakers, so this category is empty.
    TapTab("CategoryTab", 1);
    EXPECT_TRUE(ShowsText("You have no items here"));
    Screenshot("backpack-empty-category");

    TapTab("SubtypeTab", 1);
    EXPECT_EQ(Tabs("CategoryTab"), (Texts{"Shelves", "Cabinets & stands"}));
    EXPECT_EQ(Page(), (Texts{"Long Ledge\nOak"}));
    TapTab("CategoryTab", 1);
    EXPECT_EQ(Page(), (Texts{"Bench\nOak"}));
    Screenshot("backpack-furniture");
    TapTab("SubtypeTab", 2);
    EXPECT_EQ(Tabs("CategoryTab"), (Texts{"Frames", "Prints"}));
    EXPECT_EQ(Page(), (Texts{"Portrait Frame\nOak"}));
    CloseBackpack();

    OpenBackpack();
    EXPECT_EQ(Page(), (Texts{"Portrait Frame\nOak"})) << "It opens where it was left";
    // Each subtype remembers its own category: the furniture returns to the bench, and the
    // sneakers to the empty NFT category, which is why the first category has to be tapped before
    // the first page shows again.
    TapTab("SubtypeTab", 1);
    EXPECT_EQ(Page(), (Texts{"Bench\nOak"}));
    TapTab("SubtypeTab", 0);
    EXPECT_TRUE(ShowsText("You have no items here"));
    TapTab("CategoryTab", 0);
    EXPECT_EQ(Page(), first);
    // The first cell is the stack of two, so the second is tapped, which holds a single sneaker
    // and goes straight into the hand.
    Tap(FindText(first[1]));
    WaitUntilShown("BackpackDrop");
}

TEST_F(BackpackVisitTest, WhatHasBeenShownIsNoLongerNew) {
    const auto unseen = [&] { return Backend().StoredOf("unseen", "sam"); };
    Edit();
    EXPECT_TRUE(IsShown("NewItemsPin"));
    OpenBackpack();
    TapTab("SubtypeTab", 1);
    // Both shelves are seen through their one cell, while the bench, in the category that was not
    // opened, stays new.
    StepUntil([&] { return unseen() == R"([{"id":"sam-bench-oak-1"}])"; }, "the shelves to be seen");
    CloseBackpack();

    // The backend keeps the list of unseen items over the new start, so the pin in the next visit
    // depends on what was stored.
    Start();
    Edit();
    EXPECT_TRUE(IsShown("NewItemsPin")) << "The bench is still new";
    OpenBackpack();
    TapTab("SubtypeTab", 1);
    TapTab("CategoryTab", 1);
    StepUntil([&] { return unseen() == "[]"; }, "the bench to be seen");
    CloseBackpack();

    Start();
    Edit();
    EXPECT_FALSE(IsShown("NewItemsPin"));
}

TEST_F(BackpackVisitTest, EveryFailedRequestLeavesAWayOutAndATryAgain) {
    struct Case {
        const char* Request;
        /// The subtype whose tab leads to it; 0 is the one that opens.
        size_t Subtype;
    };
    for (const Case& failing :
         {Case{"avatar_item_categories", 0}, Case{"users/me/sneakers", 0}, Case{"GET unseen_avatar_items", 1},
          Case{"shelf/avatar_items", 1}, Case{"avatar_item_templates", 1}}) {
        SCOPED_TRACE(failing.Request);
        Start();
        Edit();
        // The rule is set once the gallery is open, so the failure meets the backpack's requests
        // and not those made on the way in.
        auto& rule = Backend().On(failing.Request).Answer(500);
        Tap("EditorInventory");
        // The sneakers must arrive before the other tab is tapped, so that the failure belongs to
        // that tab and not to the opening.
        if (failing.Subtype != 0) {
            WaitUntilShown("BackpackCell");
            Tap(FindAll("SubtypeTab").at(failing.Subtype));
        }
        FindText("We couldn’t load your items");
        Settle();
        // Shows that the message came with this request really being made.
        EXPECT_GT(rule.Hits(), 0);
        EXPECT_FALSE(IsShown("BackpackLoader"));
        EXPECT_FALSE(IsShown("SubtypesLoader"));
        if (failing.Subtype != 0)
            Screenshot("backpack-failed");
        CloseBackpack();
        EXPECT_GT(Log.TakeErrors(), 0);

        Backend().Heal();
        // The window is opened again within the same visit, so a failed answer must not have been
        // kept as the result.
        Tap("EditorInventory");
        WaitUntilShown("BackpackCell");
        if (failing.Subtype != 0) {
            TapTab("SubtypeTab", failing.Subtype);
            EXPECT_EQ(Page(), (Texts{"Long Ledge\nOak"}));
        }
        CloseBackpack();
    }
}

TEST_F(BackpackVisitTest, FitsANotchedScreenAndComesBackAfterATurn) {
    Start(kNotched);
    Edit();
    OpenBackpack();
    Screenshot("backpack-notched");
    // The safe area's right edge is its left edge plus its width; nothing that can be tapped or
    // read may reach past it.
    const float safeRight = kNotched.SafeArea.x + kNotched.SafeArea.width;
    for (const char* name : {"BackpackClose", "SubtypeTab", "CategoryTab", "BackpackCell"})
        for (const SeenObject& object : FindAll(name))
            EXPECT_LE(object.Rect.x + object.Rect.width, safeRight) << name;
    Tap("CounterPin");
    Settle();
    Screenshot("backpack-notched-stack");

    Resize(kPortrait);
    WaitUntilHidden("BackpackClose");
    Settle();
    Screenshot("backpack-portrait");
    Resize(kNotched);
    WaitUntilShown("BackpackCell");
    Settle();
    // A stack was open before the turns. The 21 cells and the category tabs show that the window
    // comes back on its page and not inside the stack.
    EXPECT_EQ(Page().size(), 21u);
    EXPECT_TRUE(IsShown("CategoryTab"));
}

TEST_F(BackpackVisitTest, ATurnWhileItemsLoadDropsTheirLateAnswer) {
    Edit();
    OpenBackpack();
    auto& slow = Backend().On("shelf/avatar_items").Stall();
    Tap(FindAll("SubtypeTab").at(1));
    StepUntil([&] { return slow.Hits() > 0; }, "the request for the shelves");
    Tap("BackpackClose");
    StepSeconds(0.5f);
    EXPECT_TRUE(IsShown("BackpackLoader")) << "It waits for what it has asked for";

    Resize(kPortrait);
    WaitUntilHidden("BackpackClose");
    const uint32_t transfers = Stats().transfers;
    // Showing new items posts a mark, so an unchanged count tells that the late answer was not put
    // on screen.
    const int seenMarks = Backend().Count("POST unseen_avatar_items");
    slow.Release();
    StepUntil([&] { return Stats().transfers < transfers; }, "the late answer");
    Settle();
    EXPECT_EQ(Backend().Count("POST unseen_avatar_items"), seenMarks) << "Nothing was shown";
    Resize(kLandscape);
    // The furniture tab was chosen before the turn, so the shelves must appear without another
    // tap.
    FindText("Long Ledge\nOak");
    Settle();
    EXPECT_EQ(Page(), (Texts{"Long Ledge\nOak"}));
    EXPECT_FALSE(IsShown("BackpackLoader"));
    CloseBackpack();
}

TEST_F(BackpackVisitTest, APageThatOutlivesItsVisitEndsQuietly) {
    LeaveWhileItHolds(Backend().On("shelf/avatar_items"));
    EXPECT_TRUE(Log.Errors().empty()) << Log.Errors().front();

    Edit();
    OpenBackpack();
    TapTab("SubtypeTab", 1);
    EXPECT_EQ(Page(), (Texts{"Long Ledge\nOak"}));
}

TEST_F(BackpackVisitTest, TemplatesThatCameAfterTheirVisitAreNotTheNextOnes) {
    constexpr const char* kTemplates = "GET avatars/api/avatar_item_templates";
    // Once limits the rule to the first request, so the next visit's own request for the templates
    // is not held.
    LeaveWhileItHolds(Backend().On(kTemplates).Once());

    Edit();
    OpenBackpack();
    TapTab("SubtypeTab", 1);
    EXPECT_EQ(Page(), (Texts{"Long Ledge\nOak"}));
    // One request from the visit that was left and one from the next. Had the late list been kept,
    // the count would have stayed at 1.
    EXPECT_EQ(Backend().Count(kTemplates), 2) << "the next visit took the list that came after the first one's end";
}

TEST_F(BackpackVisitTest, ARequestThatATabHasReplacedFailsUnseen) {
    Edit();
    OpenBackpack();
    // Only the first request is held and failed, so the same tab can load when it is tapped again
    // at the end.
    auto& slow = Backend().On("shelf/avatar_items").Once().Stall().Answer(500);
    Tap(FindAll("SubtypeTab").at(1));
    StepUntil([&] { return slow.Hits() > 0; }, "the request for the shelves");
    TapTab("SubtypeTab", 0);
    // Taken before the failure arrives, to show afterwards that the sneakers on screen were left
    // alone.
    const Texts shown = Page();

    const uint32_t transfers = Stats().transfers;
    slow.Release();
    StepUntil([&] { return Stats().transfers < transfers; }, "the failed page");
    Settle();
    EXPECT_EQ(Log.TakeErrors(), 1) << "Only the backend's failure is told";
    EXPECT_FALSE(ShowsText("We couldn’t load your items"));
    EXPECT_EQ(Page(), shown);

    TapTab("SubtypeTab", 1);
    EXPECT_EQ(Page(), (Texts{"Long Ledge\nOak"}));
}

TEST_F(BackpackVisitTest, OpeningItAHundredTimesLeavesNothingBehind) {
    Edit();
    const auto openAndClose = [&] {
        Tap("EditorInventory");
        WaitUntilShown("CounterPin");
        CloseBackpack();
    };
    // The first opening comes before the measurement, so whatever is made once and then kept does
    // not count. The 99 openings after it must leave all four numbers as they were.
    openAndClose();
    Settle();
    const velmora_stats first = Stats();
    for (int time = 2; time <= 100; ++time)
        openAndClose();
    // Lets the last closing run out, so that tasks and tweens still finishing are not taken for
    // leftovers.
    Settle();
    const velmora_stats last = Stats();
    EXPECT_EQ(last.objects, first.objects);
    EXPECT_EQ(last.textures, first.textures);
    EXPECT_EQ(last.tasks, first.tasks);
    EXPECT_EQ(last.tweens, first.tweens);
}

} // namespace
} // namespace velmora
